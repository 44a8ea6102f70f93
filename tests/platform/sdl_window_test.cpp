// The window run on SDL's dummy video driver: the size the game sees follows the window when it
// is resized and when F11 makes it fullscreen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/screen.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "platform/sdl/sdl_window.h"

namespace {

constexpr const char* kTitle = "window size test";

SDL_Window* TheWindow() {
    // Window ids count up from 1 for as long as the video subsystem lives.
    for (Uint32 id = 1; id < 1000; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w && std::string(SDL_GetWindowTitle(w)) == kTitle) return w;
    }
    return nullptr;
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Resizes the window in frame 3 and presses F11 in frame 6; writes down the screen size of every
// frame, and the size of the display.
class WindowChanger : public engine::Component {
public:
    std::vector<std::string>* sizes = nullptr;
    std::string* display = nullptr;
    void Update() override {
        sizes->push_back(Size(engine::Screen::width(), engine::Screen::height()));
        ++frame_;
        if (frame_ == 1) {
            SDL_DisplayMode mode{};
            if (SDL_GetDesktopDisplayMode(0, &mode) == 0) *display = Size(mode.w, mode.h);
        }
        if (frame_ == 3) {
            if (SDL_Window* w = TheWindow()) SDL_SetWindowSize(w, 300, 500);
        }
        if (frame_ == 6) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&e);
        }
    }

private:
    int frame_ = 0;
};

TEST(SdlWindowTest, TheScreenFollowsAResizeAndFullscreen) {
    platform::sdl::WindowOptions options;
    options.title = kTitle;
    options.maxFrames = 9;
    std::vector<std::string> sizes;
    std::string full;
    std::ostringstream err;
    int code = platform::sdl::RunWindow(
        options,
        [&sizes, &full](engine::World& world) {
            auto* changer = world.CreateObject("changer")->AddComponent<WindowChanger>();
            changer->sizes = &sizes;
            changer->display = &full;
        },
        err);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_EQ(sizes.size(), 9u);
    // Each change is seen from the next frame on; fullscreen fills the dummy display.
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(sizes, (std::vector<std::string>{"540x960", "540x960", "540x960", "300x500", "300x500",
                                               "300x500", full, full, full}));
}

}  // namespace
