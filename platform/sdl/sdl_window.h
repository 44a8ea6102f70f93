#pragma once
// The game in a window: portrait 540 x 960 by default, resizable, high-DPI aware, F11 for
// fullscreen. Runs until the window is closed or the game asks to quit.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace engine {
class World;
}

namespace platform::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Tavrenhold";
    // Stop after this many frames (tests and smoke runs); negative runs until closed.
    std::int64_t maxFrames = -1;
};

// Exit code of the window run: 0 after a normal end, 3 (with one line on err) when no window
// can be opened. buildScene fills the world once the window and devices exist.
int RunWindow(const WindowOptions& options, const std::function<void(engine::World&)>& buildScene,
              std::ostream& err);

}  // namespace platform::sdl
