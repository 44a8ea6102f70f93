// The components on text fields: the fixed translated text, the sharp size and the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/screen.h"
#include "engine/render/text_field.h"
#include "game/text/sharp_text_on_start.h"
#include "game/text/text_controller111.h"
#include "game/text/text_fixture.h"
#include "game/text/text_outline.h"
#include "game/ui/battle/camera_aspect_script.h"

namespace {

using game::TextController111;
using text_test::Line;

// Drives the text components through real scene objects: a label is built inactive, given a
// component and its settings, then activated, after which the engine's text field is read back.
// The translated text depends on the profile's language and the loaded translations, the sharp
// size on the screen and the camera, and the outline on the field as it stands at activation.
// Screen size is state outside the test's world, so it is put back after a test. Settings have to
// be in place before activation, because that is when the components act.
class TextHelpers : public text_test::TextWorld {
protected:
    // The size set through engine::Screen is static and would otherwise carry over into later
    // tests that compute a font size from it.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        TextWorld::TearDown();
    }
    // An inactive object with a text field; the test adds what it needs and activates it.
    engine::SceneObject* Label(const std::string& text) {
        // Deactivating comes before adding components, so that nothing meant for enabling runs
        // while codes, sizes or colours are still unset.
        engine::SceneObject* object = world.CreateObject("label");
        object->SetActive(false);
        object->AddComponent<engine::TextField>()->SetText(text);
        return object;
    }
};

TEST_F(TextHelpers, TheFixedTextShowsInTheLanguageOfEachEnableInItsCase) {
    translations->LoadFromText(Line("score", {{10, "Score"}, {11, "Счёт"}, {25, "Skor için"}}));
    struct Case {
        TextController111::TextType type;
        int languageID;
        const char* shown;
    };
    // The same id gives different capitals by language. In Turkish (25) "için" becomes "İÇİN" with
    // a dotted capital; a conversion blind to the language would give "IÇIN" and fail the last
    // case.
    const Case cases[] = {
        {TextController111::TextType::common, 10, "Score"},
        {TextController111::TextType::allUpperCase, 10, "SCORE"},
        {TextController111::TextType::allLowerCase, 10, "score"},
        {TextController111::TextType::allUpperCase, 11, "СЧЁТ"},
        {TextController111::TextType::allUpperCase, 25, "SKOR İÇİN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The language has to be set before the object is activated, since enabling is when the
        // controller looks the text up.
        profile->languageID = c.languageID;
        // The starting text differs from the expected ones, so a controller that wrote nothing
        // would fail the comparison.
        engine::SceneObject* object = Label("before");
        auto* controller = object->AddComponent<TextController111>();
        controller->textCode = "score";
        controller->textType = c.type;
        object->SetActive(true);
        EXPECT_EQ(object->GetComponent<engine::TextField>()->text(), c.shown);
    }
}

TEST_F(TextHelpers, TheFixedTextFollowsALanguageChangeOnTheNextEnableOrRefresh) {
    translations->LoadFromText(Line("score", {{10, "Score"}, {11, "Счёт"}}) +
                               Line("energy", {{10, "Energy"}, {11, "Энергия"}}));
    profile->languageID = 10;
    engine::SceneObject* object = Label("");
    auto* controller = object->AddComponent<TextController111>();
    controller->textCode = "score";
    object->SetActive(true);
    // The field stays the same object through the changes below, so one pointer serves for every
    // reading.
    const engine::TextField* field = object->GetComponent<engine::TextField>();
    EXPECT_EQ(field->text(), "Score");

    profile->languageID = 11;
    EXPECT_EQ(field->text(), "Score");  // nothing tells an enabled text
    // Switching the object off and on enables the controller again, and it then looks "score" up
    // in language 11.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(field->text(), "Счёт");

    profile->languageID = 10;
    // Refresh repeats the lookup on an object that stays active. SetTextCode goes one step
    // further: it takes the new id and shows its text with no Refresh after it.
    controller->Refresh();
    EXPECT_EQ(field->text(), "Score");
    controller->SetTextCode("energy");
    EXPECT_EQ(field->text(), "Energy");
}

TEST_F(TextHelpers, SharpTextMatchesTheScreensPixelsAndKeepsItsWorldSize) {
    engine::SceneObject* object = Label("Level 1");
    auto* sharp = object->AddComponent<game::SharpTextOnStart>();
    sharp->textMesh = object->GetComponent<engine::TextField>();
    sharp->sizeInUnits = 10;
    object->SetActive(true);
    // 1920 pixels high showing twice 14.22 units at zoom 1.
    sharp->ChangeValuesFor(1920, 14.22f);
    const engine::TextField* field = object->GetComponent<engine::TextField>();
    // 1920 / (2 * 14.22) is about 67.5 pixels a unit, and the sharpness is a tenth of that, 6.75.
    // Times 10 units it gives 67.5, rounded to font size 68; the character size is its inverse, 1
    // / 6.75 = 0.148, which cancels the larger font in the world.
    EXPECT_NEAR(sharp->Sharpness(), 6.75f, 0.01f);
    EXPECT_EQ(field->fontSize, 68);
    EXPECT_NEAR(field->characterSize, 0.148f, 0.001f);

    // From the screen itself: twice the pixels, twice the font, the same height in the world.
    sharp->sizeInUnits = 3;
    // Zero marks the first pass, which stores the height; the second pass is then measured against
    // it.
    float emHeight = 0;
    // Both sizes have the same 9:16 shape, so the pixel count is what differs. At 1920 pixels 3 *
    // 6.75 = 20.25 gives 20, and at 960 half of that, 10.1, gives 10.
    for (const auto& [width, height, fontSize] : {std::tuple{540, 960, 10}, std::tuple{1080, 1920, 20}}) {
        engine::Screen::SetSize(width, height);
        sharp->ChangeValues();
        EXPECT_EQ(field->fontSize, fontSize) << height;
        if (emHeight == 0) emHeight = field->EmHeight();
        EXPECT_NEAR(field->EmHeight(), emHeight, 0.01f) << height;
    }
    profile->languageID = 20;  // Japanese is set smaller
    sharp->ChangeValues();
    // The screen is still 1080 by 1920 and the size still 3 units, so the drop from 20 to 14 comes
    // from the language alone.
    EXPECT_EQ(field->fontSize, 14);
}

TEST_F(TextHelpers, SharpTextTakesTheCamerasSizeAtZoomOne) {
    engine::Screen::SetSize(1080, 1920);
    auto* camera = world.CreateObject("camera")->AddComponent<game::CameraAspectScript>();
    // Zooming before the text is activated would change the font if the current zoom entered the
    // sum. The expected 20 is the size the previous test gets for the same screen and units.
    // ChangeValues is not called here, so activation itself has to size the text.
    camera->ChangeCameraZoom(2);
    engine::SceneObject* object = Label("Level 1");
    auto* sharp = object->AddComponent<game::SharpTextOnStart>();
    sharp->textMesh = object->GetComponent<engine::TextField>();
    sharp->sizeInUnits = 3;
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<engine::TextField>()->fontSize, 20);
}

TEST_F(TextHelpers, AnOutlineIsEightCopiesBehindTheTextAtTheirShifts) {
    engine::SceneObject* object = Label("Score");
    // A position away from the origin tells local shifts from world positions: the copies' local
    // positions must be the bare shifts, without the 1 and 2.
    object->transform().SetLocalPosition({1, 2, -5});
    auto* field = object->GetComponent<engine::TextField>();
    // These values are set before activation because the copies are made then and have to carry
    // them.
    field->fontSize = 50;
    field->characterSize = 0.2f;
    field->anchor = engine::TextAnchor::UPPER_LEFT;
    field->alignment = engine::TextAlignment::LEFT;
    field->lineSpacing = 1.5f;
    field->sortingOrder = 3;
    auto* outline = object->AddComponent<game::TextOutline>();
    outline->shift = 0.05f;
    outline->outlineColor = {1, 0, 0, 1};
    object->SetActive(true);

    // The copies are the label's children, which lets them move with it. Their order matters too,
    // as the list of shifts is compared in sequence.
    const std::vector<engine::SceneObject*>& copies = object->transform().children();
    ASSERT_EQ(copies.size(), 8u);
    std::vector<std::pair<float, float>> shifts;
    for (const engine::SceneObject* copy : copies) {
        const engine::Vector3 at = copy->transform().localPosition();
        shifts.emplace_back(at.x, at.y);
        // Text and copies share sorting order 3, so the greater z is what places a copy behind.
        EXPECT_GT(copy->transform().position().z, object->transform().position().z);
        EXPECT_TRUE(copy->activeInHierarchy());
        const auto* text = copy->GetComponent<engine::TextField>();
        // An assertion rather than an expectation, as the lines below dereference the pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "Score");
        EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(text->fontSize, 50);
        EXPECT_FLOAT_EQ(text->characterSize, 0.2f);
        EXPECT_EQ(text->anchor, engine::TextAnchor::UPPER_LEFT);
        EXPECT_EQ(text->alignment, engine::TextAlignment::LEFT);
        EXPECT_FLOAT_EQ(text->lineSpacing, 1.5f);
        EXPECT_EQ(text->sortingOrder, 3);
    }
    const float s = 0.05f;
    // The shifts run clockwise from the right. Diagonal copies move by the full shift on both
    // axes, so they lie about 0.071 away, not 0.05. Comparing floats exactly works because the
    // values are plain 0, s and -s with no arithmetic on them.
    std::vector<std::pair<float, float>> expected{{s, 0},  {s, -s}, {0, -s}, {-s, -s},
                                                  {-s, 0}, {-s, s}, {0, s},  {s, s}};
    EXPECT_EQ(shifts, expected);

    // The copies took the text at activation and do not follow the field afterwards.
    field->SetText("Changed");
    EXPECT_EQ(copies[0]->GetComponent<engine::TextField>()->text(), "Score");
}

}  // namespace
