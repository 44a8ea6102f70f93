// The top panel's speed and pause buttons clicked with the mouse, and the battle keys, through the
// SDL backend on the dummy video driver: each changes the global time scale as a finger would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/names_holder.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "game/ui/battle/speed_buttons_group.h"
#include "game/ui/battle/top_panel.h"
#include "platform/sdl/sdl_window.h"
#include "tests/scratch_profile.h"

namespace {

// A left click at the window pixel (origin top left) that shows the area's centre.
void ClickOn(const engine::TouchArea* area) {
    engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    engine::CameraView view = engine::Camera::MainView();
    engine::Vector2 screen = view.WorldToScreenPoint(centre);
    const int x = static_cast<int>(std::floor(screen.x));
    const int y = view.pixelHeight - 1 - static_cast<int>(std::floor(screen.y));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void Press(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
}

// Every other frame: writes down the time scale the last step left, then takes the next step.
class Player : public engine::Component {
public:
    std::vector<float>* scales = nullptr;
    void Update() override {
        if (++frame_ % 2) return;
        const int step = frame_ / 2;
        if (step > 1) scales->push_back(engine::Time::timeScale());
        game::NamesHolder* names = game::NamesHolder::Instance();
        auto* top = names->battleScreenTopMenuPanel->GetComponent<game::TopPanel>();
        game::SpeedButtonsGroup* speeds = game::SpeedButtonsGroup::ExistingInstance();
        switch (step) {
            case 1: ClickOn(speeds->speedSpriteArray[2]->GetComponent<engine::TouchArea>()); break;
            case 2: ClickOn(top->pauseButton.Get()); break;
            case 3: Press(SDLK_SPACE); break;
            case 4: Press(SDLK_2); break;
            case 5: Press(SDLK_ESCAPE); break;
            case 6: Press(SDLK_AC_BACK); break;
            case 7: ClickOn(speeds->speedSpriteArray[0]->GetComponent<engine::TouchArea>()); break;
            default: break;
        }
    }

private:
    int frame_ = 0;
};

TEST(SdlTopPanelTest, ClicksAndKeysChangeTheGameSpeed) {
    test_support::ScratchProfile profile("sdl_top_panel_profile");
    platform::sdl::WindowOptions options;
    options.title = "top panel test";
    options.maxFrames = 17;
    std::vector<float> scales;
    std::ostringstream err;
    bool ready = false;
    int code = platform::sdl::RunWindow(
        options,
        [&](engine::World& world) {
            game::BuildGameScene(world, game::FirstScreen::BATTLE);
            ready = game::CreateLevelAndRunUntilReady(world, 0, 0) > 0;
            world.CreateObject("player")->AddComponent<Player>()->scales = &scales;
        },
        err);
    engine::Time::SetTimeScale(1);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_TRUE(ready);
    // x3 clicked, pause clicked, Space resumes, 2, Escape pauses, Back resumes, x1 clicked.
    EXPECT_EQ(scales, (std::vector<float>{3, 0, 3, 2, 0, 2, 1}));
}

}  // namespace
