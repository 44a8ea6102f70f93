/*
 * Checks the signs that point from the edge of the screen to bugs, bases and containers out of
 * view. The fixture sets up a battle with no bugs of its own and moves the camera or the object,
 * and a frame must then run before the sign's place, picture or visibility is read. An owner's
 * sign is a separate scene object reached through its SignToObject component, so it can be hidden,
 * destroyed or left behind independently of its owner. The last test goes from the shown signs to
 * the state text and to tap orders, which share one numbering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"
#include "game/field/container.h"
#include "game/field/container2.h"
#include "game/level/battle_end.h"
#include "game/level/battle_fixture.h"
#include "game/level/battle_state_json.h"
#include "game/ui/battle/bot_production_panel.h"
#include "game/ui/battle/input_control_and_camera_movement.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/battle/sign_script.h"
#include "game/ui/battle/sign_to_base.h"
#include "game/ui/battle/sign_to_object.h"

namespace {

// A level 0 battle without its bugs; the camera's middle at kCamera.
class OffScreenSigns : public game_test::BattleFixture {
protected:
    // Off the origin on both axes, so a distance measured from the world's origin instead of the
    // camera gives a different result.
    static constexpr engine::Vector2 kCamera{5, -3};

    // The level's own bugs are cleared so that the signs counted and numbered later come from the
    // bugs a test adds itself.
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        ClearBugs();
        PutCamera(kCamera);
    }
    // Moves the camera's holder in x and y and keeps its z, so the depth of the view is untouched.
    void PutCamera(engine::Vector2 at) {
        engine::SceneObject* holder = Names().cameraHolder.Get();
        holder->transform().SetPosition({at.x, at.y, holder->transform().position().z});
    }
    game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(1.0f / 60);
    }
    // Null means either that the owner has no sign component or that its sign object does not
    // exist. Bases are looked up the same way, though their component is a SignToBase.
    static engine::SceneObject* SignOf(const engine::Component& owner) {
        auto* sign = owner.GetComponent<game::SignToObject>();
        return sign ? sign->signObject.Get() : nullptr;
    }
    static float Alpha(const engine::SceneObject& sign) {
        auto* arrow = sign.GetComponent<game::SignScript>()->spriteObject.Get();
        return arrow->GetComponent<engine::SpriteRenderer>()->color().a;
    }
    // A discovered bug, held still, this far from the middle of the screen.
    game::MainBugScript& BugAt(engine::Vector2 offset) {
        // The offset counts from kCamera and not from where the camera is now, so it is the
        // distance from the screen's middle only until a test moves the camera.
        game::MainBugScript* bug = AddHeldBug(10, {kCamera.x + offset.x, kCamera.y + offset.y, 0});
        EXPECT_TRUE(bug);
        return *bug;
    }
};

// The sign shows when the object is more than 9 x zoom away in x or more than 15 x zoom in y. At
// zoom 2 the limits are 18 and 30: 17.5 across is hidden and 18.5 shown, 29 down is hidden and 31
// up shown. The offset (8, -14) lies about 16.1 from the middle and is still hidden, so each axis
// is tested by itself and not the straight distance.
TEST_F(OffScreenSigns, ShownBeyondNineAcrossAndFifteenUpOrDownTimesTheZoom) {
    struct Case {
        float zoom;
        engine::Vector2 offset;
        bool shown;
    } cases[] = {
        {1, {9.5f, 0}, true},    {1, {8.5f, 0}, false}, {1, {-9.5f, 0}, true},  {1, {0, 15.5f}, true},
        {1, {0, -14.5f}, false}, {1, {8, -14}, false},  {2, {17.5f, 0}, false}, {2, {18.5f, 0}, true},
        {2, {0, -29}, false},    {2, {0, 31}, true},
    };
    game::MainBugScript& bug = BugAt({0, 0});
    // The bug is in the middle of the view here, yet its sign object must already exist: out of
    // need it is switched off, not missing. The cases then reuse that one object, turning it on
    // and off.
    Frames(1);
    ASSERT_TRUE(SignOf(bug));
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + " at " + std::to_string(c.offset.x) + ", " +
                     std::to_string(c.offset.y));
        Battle().SetZoom(c.zoom);
        bug.transform().SetPosition({kCamera.x + c.offset.x, kCamera.y + c.offset.y, 0});
        Frames(1);
        EXPECT_EQ(SignOf(bug)->activeSelf(), c.shown);
        EXPECT_EQ(bug.GetComponent<game::SignToObject>()->thisObjectSignIsShown, c.shown);
    }
}

TEST_F(OffScreenSigns, BaseSignsLieOnTheEllipseAndKeepClearOfTheProductionPanel) {
    struct Case {
        engine::Vector2 baseFromCamera;
        bool panelShown;
        float zoom;
        engine::Vector2 signFromCamera;
    } cases[] = {
        {{0, -40}, true, 1, {0, -6.3f}},   {{0, -40}, false, 1, {0, -12.6f}},
        {{0, -40}, false, 2, {0, -25.2f}}, {{0, 40}, true, 1, {0, 10.15f}},
        {{-40, 0}, true, 1, {-7, 0}},      {{30, 30}, false, 1, {4.9497f, 7.1771f}},
    };
    game::BaseScript& base = Base(0);
    ASSERT_TRUE(base.baseIsDiscovered);
    auto* panel = Names().battleScreenBotProductionPanel->GetComponent<game::BotProductionPanel>();
    const engine::Vector3 at = base.transform().position();
    for (const Case& c : cases) {
        SCOPED_TRACE("base at " + std::to_string(c.baseFromCamera.x) + ", " +
                     std::to_string(c.baseFromCamera.y));
        // The base stays where the level put it and the camera moves instead: base minus the
        // wanted offset puts the base at that offset from the camera.
        const engine::Vector2 camera{at.x - c.baseFromCamera.x, at.y - c.baseFromCamera.y};
        PutCamera(camera);
        Battle().SetZoom(c.zoom);
        // Only the flag is set, without opening the panel; the sign's place follows from it in the
        // next frame.
        panel->panelIsShown = c.panelShown;
        Frames(1);
        engine::SceneObject* sign = SignOf(base);
        ASSERT_TRUE(sign && sign->activeSelf());
        const engine::Vector3 p = sign->transform().position();
        EXPECT_NEAR(p.x - camera.x, c.signFromCamera.x, 1e-3f);
        EXPECT_NEAR(p.y - camera.y, c.signFromCamera.y, 1e-3f);
        EXPECT_FLOAT_EQ(p.z, game::ZPositions::signToBaseZ);
        // The scale grows with the zoom, so the sign keeps its size on the screen while the view
        // widens.
        EXPECT_FLOAT_EQ(sign->transform().localScale().x, c.zoom);
    }
}

// The expected values fit 20 / distance held between 0.5 and 1: 20 / 30 is 2/3, 20 / 40 is 0.5,
// and at 60 the lower limit holds. A straight line from 20 to 40 would give 0.75 at 30, so that
// case tells the two apart.
TEST_F(OffScreenSigns, FullyOpaqueUpToTwentyUnitsAndHalfFromFortyTurnedTowardTheBug) {
    struct Case {
        float distance, alpha;
    } cases[] = {{12, 1}, {20, 1}, {30, 2.0f / 3}, {40, 0.5f}, {60, 0.5f}};
    game::MainBugScript& bug = BugAt({12, 0});
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.distance));
        bug.transform().SetPosition({kCamera.x + c.distance, kCamera.y, 0});
        // The arrow turns from where the sign stood the frame before.
        Frames(2);
        engine::SceneObject* sign = SignOf(bug);
        EXPECT_NEAR(Alpha(*sign), c.alpha, 1e-5f);
        EXPECT_FLOAT_EQ(sign->transform().position().z, game::ZPositions::signToBugsZ);
        // Pointing right: 90 degrees clockwise from up.
        const float turn = sign->GetComponent<game::SignScript>()->spriteObject->transform().localEulerZ();
        // The same turn may be stored as -90 or as 270. Adding 720 before the remainder brings
        // both to 270: -90 + 720 = 630, and 630 - 360 = 270.
        EXPECT_NEAR(std::fmod(turn + 720.0f, 360.0f), 270, 1e-3f);
    }
}

TEST_F(OffScreenSigns, ABaseBuiltOffScreenSwitchesItsPictureInTheNextFrameAndAnUndiscoveredOneKeepsIt) {
    game::PrefabsAndTextures& catalogue = *game::PrefabsAndTextures::Instance();
    game::BaseScript& base = Base(1);
    base.baseIsDiscovered = true;
    // Forty units to the side is well beyond the limit of 9, so the base's sign has to be shown.
    PutCamera({base.transform().position().x + 40, base.transform().position().y});
    Frames(1);
    auto* sign = base.GetComponent<game::SignToBase>();
    engine::SpriteRenderer* picture = sign->signSpriteRenderer.Get();
    ASSERT_TRUE(picture && SignOf(base)->activeSelf());
    EXPECT_EQ(picture->sprite(), catalogue.GetSpriteForNonBuiltBaseSign());
    EXPECT_FALSE(sign->signIsBlue);
    // The name of the base on its face.
    engine::SceneObject* text = SignOf(base)->GetComponent<game::SignScript>()->textObject.Get();
    EXPECT_EQ(text->GetComponent<engine::TextField>()->text(), base.baseName);

    base.baseIsBought = base.baseIsBuilt = true;
    base.baseCurrentHP = base.baseMaxHp;
    Frames(1);
    EXPECT_EQ(picture->sprite(), catalogue.GetSpriteForBuiltBaseSign());
    EXPECT_TRUE(sign->signIsBlue);

    // Both flags drop before the same frame. A sign that still followed the base would go back to
    // the picture for an unbuilt one; an undiscovered base leaves the last picture in place.
    base.baseIsDiscovered = false;
    base.baseIsBuilt = false;
    Frames(1);
    EXPECT_EQ(picture->sprite(), catalogue.GetSpriteForBuiltBaseSign());
}

TEST_F(OffScreenSigns, ASignGoesWhenItsObjectNeedsItNoMoreAndStaysOverAFinishedBattle) {
    game::MainBugScript& dying = BugAt({20, 0});
    game::MainBugScript& removed = BugAt({-20, 0});
    Frames(1);
    // These references turn false once their object is destroyed, which is how the sign's end is
    // seen below; a plain pointer would be left dangling.
    engine::Ref<engine::SceneObject> dyingSign = SignOf(dying), removedSign = SignOf(removed);
    ASSERT_TRUE(dyingSign && removedSign);
    // Two ways for a bug to go: one dies and the other has its object destroyed outright. In both
    // cases the sign must be gone after one frame.
    dying.TurnTisBugToDeadBug();
    world->Destroy(&removed.gameObject());
    Frames(1);
    EXPECT_FALSE(dyingSign);
    EXPECT_FALSE(removedSign);

    // A plain container opened by a tap, and the locked kind's face as its lock stands.
    const engine::Vector3 crateAt{kCamera.x, kCamera.y + 25, game::ZPositions::oreZ};
    auto* crate = world->Instantiate(*game::PrefabsAndTextures::Instance()->GetContainerPrefab(), crateAt)
                      ->GetComponent<game::Container>();
    auto* box = world->Instantiate(*game::PrefabsAndTextures::Instance()->GetContainerPrefab2(), crateAt)
                    ->GetComponent<game::Container2>();
    // Starting and current health are set alike, so the damage of 10 below uses up exactly all of
    // it. The face then changes from the clock to the closed container within that call, with no
    // frame between.
    box->containerStartingHealth = box->containerCurrentHealth = 10;
    Frames(1);
    engine::Ref<engine::SceneObject> crateSign = SignOf(*crate);
    ASSERT_TRUE(crateSign && crateSign->activeSelf());
    auto* boxSign = box->GetComponent<game::SignToObject>();
    EXPECT_EQ(boxSign->signSpriteRenderer2->sprite(), game::PrefabsAndTextures::Instance()->GetClockSprite());
    box->GetDamage(10);
    EXPECT_EQ(boxSign->signSpriteRenderer2->sprite(),
              game::PrefabsAndTextures::Instance()->GetContainerSpriteClosed2());
    // Both pictures of a container's sign fade together.
    EXPECT_FLOAT_EQ(boxSign->signSpriteRenderer2->color().a, boxSign->signSpriteRenderer->color().a);
    crate->ClickOnContainer();
    Frames(1);
    EXPECT_FALSE(crateSign);

    // Over the frozen battlefield the bases' signs stand still where they were.
    game::BaseScript& base = Base(0);
    PutCamera({base.transform().position().x, base.transform().position().y + 40});
    Frames(1);
    engine::Ref<engine::SceneObject> baseSign = SignOf(base);
    ASSERT_TRUE(baseSign && baseSign->activeSelf());
    const engine::Vector3 before = baseSign->transform().position();
    // The game over takes the base's behaviour off its object: hold the object.
    engine::SceneObject& baseObject = base.gameObject();
    game::EndLostBattleOnce();
    // This offset differs from the one before the defeat, so a sign that still followed the camera
    // would have moved by the comparison below.
    PutCamera({baseObject.transform().position().x + 20, baseObject.transform().position().y + 40});
    Frames(2);
    // The component that steered the sign is gone from the base, but the sign object itself
    // remains and has nothing left to move it.
    EXPECT_FALSE(baseObject.GetComponent<game::SignToObject>());
    ASSERT_TRUE(baseSign);
    EXPECT_EQ(baseSign->transform().position(), before);
}

TEST_F(OffScreenSigns, SignsAreInTheStateFileAndTappedByTheirNumberAndATapDuringAGlideDoesNothing) {
    BugAt({0, 20});
    BugAt({20, 0});
    Frames(1);
    const std::vector<game::SignScript*> shown = game::ShownSigns();
    ASSERT_EQ(shown.size(), 2u);
    const std::string state = game::BattleStateJson(std::nullopt);
    EXPECT_NE(state.find(R"({"target":"bug",)"), std::string::npos)
        << state.substr(state.find("\"signs\""), 400);

    engine::InputSystem input(*world);
    std::string error;
    // Signs are numbered from zero, so with two shown the numbers 0 and 1 are valid and 2 is
    // refused.
    auto orders = game::ParsePlayerOrders("0 tap-sign 0\n0 tap-sign 1\n0 tap-sign 2\n", "o.txt", error);
    ASSERT_TRUE(orders) << error;
    game::RecordingEventSink events;
    game::PlayerOrders player(std::move(*orders), input);
    // One call carries out all three orders with no frame between, so the second tap arrives while
    // the glide to the first target is still under way.
    player.CarryOutDueOrders(Battle().timeSinceRoundStart);
    // Both taps reach their signs; the first starts the glide and the second, during it, changes
    // nothing.
    ASSERT_EQ(events.OfType("orderDone").size(), 2u);
    auto* camera = Names().LandMeshObject->GetComponent<game::InputControlAndCameraMovement>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->IsMovingToTarget());
    // The target is still that of sign 0; a second tap that took effect would have put the other
    // bug here.
    EXPECT_EQ(camera->targetObject.Get(), shown[0]->targetObject.Get());
    auto refused = events.OfType("orderRefused");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*refused[0]->Find("reason")), "no sign 2 shown");
}

}  // namespace
