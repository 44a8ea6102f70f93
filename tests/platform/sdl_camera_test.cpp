// The map's camera and taps in the game's battle run in a window on SDL's dummy video driver,
// driven by synthetic SDL mouse and finger events as a player's hand would make them: a drag
// pans by the dragged distance, a pinch zooms about its centre within the limits, a tap with a
// little jitter reaches a fighter on the last level, and a longer drag gives no tap.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/application.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/level/battle_level_creator.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "platform/sdl/sdl_window.h"
#include "tests/platform/platform_fixture.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kUnitsPerPixel = 16.0f / kWidth;
constexpr SDL_TouchID kScreen = 3;

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kScreen;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x / kWidth;
    e.tfinger.y = y / kHeight;
    SDL_PushEvent(&e);
}

engine::SceneObject& Holder() { return *game::NamesHolder::Instance()->cameraHolder; }
engine::Vector2 Camera() { return Holder().transform().position().XY(); }
void LookAt(engine::Vector2 p) {
    Holder().transform().SetPosition({p.x, p.y, Holder().transform().position().z});
}
// The world point the camera shows at a window point (origin top left, as SDL counts): the
// middle of a mouse's pixel, or exactly there for a finger.
engine::Vector2 WorldAtWindow(float x, float y, bool mouse = true) {
    const float half = mouse ? 0.5f : 0;
    return engine::Camera::MainView().ScreenToWorldPoint({x + half, kHeight - (y + half)}, 0).XY();
}

// Runs the steps of a script at their frames counted from the battle's readiness, then closes
// the window. Events pushed in a step reach the game in the next frame.
class Script : public engine::Component {
public:
    std::map<int, std::function<void()>> steps;
    bool* finished = nullptr;
    void Update() override {
        const game::BattleLevelCreator* creator = game::BattleLevelCreator::Instance();
        if (frame_ < 0) {
            if (creator->CreationIsPending() || !game::BattleData::Instance()->battleIsActive) return;
            frame_ = 0;
        }
        if (auto it = steps.find(frame_); it != steps.end()) it->second();
        if (frame_ > steps.rbegin()->first) {
            *finished = true;
            engine::Application::Quit();
        }
        ++frame_;
    }

private:
    int frame_ = -1;
};

TEST(SdlCamera, DragsPanPinchesZoomAboutTheirCentreAndOnlyAStillPressTaps) {
    platform_test::ScratchDir home("sdl_camera");
    // SDL's per-user folder, where the window run keeps the profile: a scratch one.
    platform_test::ScopedEnv xdg("XDG_DATA_HOME", home.dir().string());
    engine::Debug::SetEchoToStderr(false);
    game::RecordingEventSink events;

    struct Seen {
        engine::Vector2 before, afterDrag;
        float zoomAfterPinch = 0;
        engine::Vector2 underBefore, underAfter;
        std::size_t tapsAfterJitter = 0, tapsAfterDrag = 0;
        long long robotsTold = -1;
        engine::Vector2 beforeLongDrag, afterLongDrag;
    } seen;
    bool finished = false;

    platform::sdl::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.title = "camera test";
    options.maxFrames = 1200;
    std::ostringstream err;
    const int code = platform::sdl::RunWindow(
        options,
        [&](engine::World& world) {
            game::BuildGameScene(world, game::FirstScreen::BATTLE);
            game::StartNewBattle(4, 0);
            auto* script = world.CreateObject("script")->AddComponent<Script>();
            script->finished = &finished;
            auto& s = script->steps;
            const engine::Vector2 emptyLand{-40, 40};
            // A mouse drag of 100 px to the right and 60 px down the window.
            s[0] = [=, &seen] {
                LookAt(emptyLand);
                seen.before = Camera();
                PushMouse(SDL_MOUSEBUTTONDOWN, 270, 400);
            };
            for (int i = 1; i <= 10; ++i)
                s[i] = [i] { PushMouse(SDL_MOUSEMOTION, 270 + 10 * i, 400 + 6 * i); };
            s[11] = [] { PushMouse(SDL_MOUSEBUTTONUP, 370, 460); };
            s[13] = [&seen] { seen.afterDrag = Camera(); };
            // Two fingers spread from 100 to 300 px apart about a point off the centre: the zoom
            // would go to 1/3, and stops at 0.5.
            s[14] = [=, &seen] {
                game::GameData::Instance()->tutorialWasNotShownBefore = false;
                LookAt(emptyLand);
                seen.underBefore = WorldAtWindow(200, 500, false);
                PushFinger(SDL_FINGERDOWN, 1, 150, 500);
                PushFinger(SDL_FINGERDOWN, 2, 250, 500);
            };
            for (int i = 1; i <= 10; ++i)
                s[14 + i] = [i] {
                    PushFinger(SDL_FINGERMOTION, 1, 150.0f - 10 * i, 500);
                    PushFinger(SDL_FINGERMOTION, 2, 250.0f + 10 * i, 500);
                };
            s[25] = [] {
                PushFinger(SDL_FINGERUP, 1, 50, 500);
                PushFinger(SDL_FINGERUP, 2, 350, 500);
            };
            s[27] = [&seen] {
                seen.zoomAfterPinch = game::BattleData::Instance()->Zoom();
                seen.underAfter = WorldAtWindow(200, 500, false);
                game::BattleData::Instance()->SetZoom(1);
            };
            // A fighter 3 units from a press that strays 3 px before it lifts: a tap.
            s[28] = [=] {
                LookAt(emptyLand);
                game::BaseScript* base = game::FindFirstInList<game::BaseScript>(
                    game::BattleData::Instance()->baseList,
                    [](const game::BaseScript& b, const engine::SceneObject&) { return b.baseID == 0; });
                base->PlaceRobotOfThisType(2);
            };
            s[29] = [] {
                engine::SceneObject& fighter = *game::BattleData::Instance()->GetListOfRobotObjects().back();
                const engine::Vector2 p = WorldAtWindow(270, 600);
                fighter.transform().SetPosition({p.x + 3, p.y, fighter.transform().position().z});
                PushMouse(SDL_MOUSEBUTTONDOWN, 270, 600);
            };
            s[30] = [] { PushMouse(SDL_MOUSEMOTION, 273, 600); };
            s[31] = [] { PushMouse(SDL_MOUSEBUTTONUP, 273, 600); };
            s[33] = [&] {
                auto taps = events.OfType("tapCommand");
                seen.tapsAfterJitter = taps.size();
                if (!taps.empty()) seen.robotsTold = taps.back()->IntOr("robots", -1);
                seen.beforeLongDrag = Camera();
                PushMouse(SDL_MOUSEBUTTONDOWN, 270, 600);
            };
            s[34] = [] { PushMouse(SDL_MOUSEMOTION, 285, 600); };
            s[35] = [] { PushMouse(SDL_MOUSEMOTION, 300, 600); };
            s[36] = [] { PushMouse(SDL_MOUSEBUTTONUP, 300, 600); };
            s[38] = [&] {
                seen.tapsAfterDrag = events.OfType("tapCommand").size();
                seen.afterLongDrag = Camera();
            };
        },
        err);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Debug::SetEchoToStderr(true);
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_TRUE(finished) << "the battle did not get ready within the frames";

    // The map follows the mouse: right and down on the window moves the camera left and up.
    EXPECT_NEAR(seen.afterDrag.x - seen.before.x, -100 * kUnitsPerPixel, 1e-3f);
    EXPECT_NEAR(seen.afterDrag.y - seen.before.y, 60 * kUnitsPerPixel, 1e-3f);

    EXPECT_FLOAT_EQ(seen.zoomAfterPinch, 0.5f);
    EXPECT_NEAR(seen.underAfter.x, seen.underBefore.x, 1e-3f);
    EXPECT_NEAR(seen.underAfter.y, seen.underBefore.y, 1e-3f);

    EXPECT_EQ(seen.tapsAfterJitter, 1u);
    EXPECT_EQ(seen.robotsTold, 1);
    EXPECT_EQ(seen.tapsAfterDrag, 1u) << "a drag of 30 px is no tap";
    EXPECT_NEAR(seen.afterLongDrag.x - seen.beforeLongDrag.x, -30 * kUnitsPerPixel, 1e-3f);
}

}  // namespace
