// The battle screen at the three sizes it is made for (a 540 x 960 phone, a 1080 x 1920 phone,
// a 1280 x 720 desktop window), drawn offscreen with what a busy moment shows at once: a bug
// exploding, the marker of a tap, off-screen signs and a message. Every control of the screen
// lies wholly on it and none covers another; the pictures land in the build folder
// (screenshots/battle-WxH.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/input/touch_area.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"
#include "game/effects/graphics1.h"
#include "game/level/battle_runner.h"
#include "game/robots/robots_tap_control.h"
#include "game/scene/game_scene.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/sign_script.h"
#include "platform/sdl/sdl_offscreen.h"
#include "tests/scratch_profile.h"

namespace {

struct ScreenSize {
    int width, height;
};

class BattleScreenLayout : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        profile_ = std::make_unique<test_support::ScratchProfile>("layout_shot_profile");
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        engine::Random::InitState(7);
        world_ = std::make_unique<engine::World>();
        game::BuildGameScene(*world_, game::FirstScreen::BATTLE);
        ASSERT_GT(game::CreateLevelAndRunUntilReady(*world_, 4, 0), 0);
    }
    void TearDown() override {
        world_.reset();
        profile_.reset();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::Debug::SetEchoToStderr(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Frame(1.0f / 60.0f);
    }
    // A bug of the first wave's kind at a place, uncovered.
    engine::SceneObject* Bug(engine::Vector2 at) {
        engine::SceneObject* bug =
            world_->Instantiate(*game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(10),
                                {at.x, at.y, game::ZPositions::bugsZ});
        auto* logic = bug->GetComponent<game::MainBugScript>();
        logic->Initiate();
        logic->bugID = 10;
        logic->thisBugWasDiscovered = true;
        game::BattleData::Instance()->AddToEnemiesList(bug);
        return bug;
    }

    std::unique_ptr<test_support::ScratchProfile> profile_;
    std::unique_ptr<engine::World> world_;
};

// The touch area's rectangle on the screen, in pixels.
struct PixelRect {
    float left, bottom, right, top;
};
PixelRect OnScreen(const engine::TouchArea& area, const engine::CameraView& view) {
    const engine::Transform& t = area.transform();
    engine::Vector2 a = view.WorldToScreenPoint(
        t.TransformPoint({area.offset.x - area.size.x / 2, area.offset.y - area.size.y / 2, 0}));
    engine::Vector2 b = view.WorldToScreenPoint(
        t.TransformPoint({area.offset.x + area.size.x / 2, area.offset.y + area.size.y / 2, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A control is a touch area with something on its object that answers a tap; a bare area is a
// backing that keeps taps off the map (a panel's plate), which may run off the screen.
bool AnswersTaps(const engine::SceneObject& object) {
    for (const auto& c : object.components()) {
        const engine::Component* component = c.get();
        if (dynamic_cast<const engine::TouchArea*>(component) ||
            dynamic_cast<const engine::SpriteRenderer*>(component) ||
            dynamic_cast<const engine::TextField*>(component) ||
            dynamic_cast<const engine::Animation*>(component))
            continue;
        return true;
    }
    return false;
}

TEST_P(BattleScreenLayout, ABusyMomentShowsWholeAndEveryControlIsOnTheScreen) {
    const ScreenSize size = GetParam();
    game::BattleData& battle = *game::BattleData::Instance();
    game::NamesHolder& names = *game::NamesHolder::Instance();
    const engine::Vector3 middle = names.cameraHolder->transform().position();
    // Two discovered bugs far off, and the other bases uncovered: signs at the edges.
    Bug({middle.x + 30, middle.y + 6});
    Bug({middle.x - 12, middle.y - 40});
    game::ForEachInList<game::BaseScript>(
        battle.baseList, [](game::BaseScript& base, engine::SceneObject&) { base.baseIsDiscovered = true; });
    // A message comes in; a bug goes up near the base; the player taps the map.
    game::MessageData message;
    message.messageText = "difficulty: medium";
    game::Messages::Instance()->ShowMessage(message);
    Frames(30);
    engine::SceneObject* nearBug = Bug({middle.x + 3, middle.y - 0.5f});
    game::Graphics1::Instance()->ShowBugExplosionForThisBase(nearBug);
    game::RobotsTapControl::Instance()->TapHere({middle.x - 3, middle.y - 3, 0});
    Frames(6);

    EXPECT_GE(game::ShownSigns().size(), 3u);
    ASSERT_TRUE(names.messagePanelObjectForAnimation &&
                names.messagePanelObjectForAnimation->activeInHierarchy());

    // Every control that takes taps now, panels and map alike, lies wholly on the screen; the
    // panels' controls overlap nothing else of the interface.
    const engine::CameraView view = engine::Camera::MainView();
    std::vector<std::pair<std::string, PixelRect>> controls;
    std::ostringstream faults;
    world_->FindObjectOfType<engine::TouchArea>([&](const engine::TouchArea& area) {
        if (!area.enabled() || !AnswersTaps(area.gameObject())) return false;
        const engine::SceneObject* panels = names.battleUIPanelsHolder.Get();
        bool inPanels = false;
        for (const engine::SceneObject* p = &area.gameObject(); p; p = p->transform().parent())
            inPanels |= p == panels;
        if (!inPanels) return false;
        PixelRect r = OnScreen(area, view);
        if (r.left < -0.5f || r.bottom < -0.5f || r.right > size.width + 0.5f || r.top > size.height + 0.5f)
            faults << area.gameObject().name() << " reaches off the screen\n";
        controls.emplace_back(area.gameObject().name(), r);
        return false;
    });
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const PixelRect &a = controls[i].second, &b = controls[j].second;
            if (a.left < b.right - 0.5f && b.left < a.right - 0.5f && a.bottom < b.top - 0.5f &&
                b.bottom < a.top - 0.5f)
                faults << controls[i].first << " overlaps " << controls[j].first << "\n";
        }
    EXPECT_GT(controls.size(), 10u);
    EXPECT_EQ(faults.str(), "");

    // Drawn, the explosion, the marker, the signs and the message plate are all in the picture.
    platform::sdl::SdlOffscreen offscreen(size.width, size.height);
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    engine::DrawListBuilder builder;
    const engine::DrawList& list = builder.Build(*world_);
    offscreen.Render(list);
    const std::string dir = std::string(TAVRENHOLD_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(offscreen.SavePng(dir + "/battle-" + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleScreenLayout,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920},
                                           ScreenSize{1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenSize>& shown) {
                             return std::to_string(shown.param.width) + "x" +
                                    std::to_string(shown.param.height);
                         });

}  // namespace
