#pragma once
// The game in a window: portrait 540 x 960 by default, resizable, high-DPI aware, F11 for
// fullscreen. Runs until the window is closed or the game asks to quit.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
    // Print the frame times and draw calls to err when the window closes.
    bool printFrameStats = false;
    // When set, filled with the figures of every frame (benchmarks read them).
    struct FrameStats* frameStats = nullptr;
    // Runs once after the last frame, while the world is still whole (a recording's end, the
    // state file of the run).
    std::function<void(engine::World&)> beforeClose;
    // When set, the frames come from here instead of the player and the clock: called before
    // each frame, it pushes that frame's input into the engine, sets the screen size and the
    // frame's length, and returns false when there are no more frames (the window then closes).
    // The player's pointer, keys and focus then reach the game no more; closing the window and
    // F11 still work.
    std::function<bool(engine::World&, float& frameSeconds)> driveFrames;
};

// What each frame cost. Frame time is the wall time from one frame to the next, as the player
// sees it (with vsync, the display's interval at best). Work time is the wall time from taking
// the frame's events to handing the picture over, waits for the display included. CPU time is
// the processor time the game's thread spent on that: logic, draw list, submitting, and what the
// graphics driver does on the calling thread (a software rasteriser's worker threads, which a
// phone's GPU stands in for, are not counted).
struct FrameStats {
    std::vector<double> frameMs;
    std::vector<double> workMs;
    std::vector<double> cpuMs;
    std::vector<std::size_t> drawCalls;
    std::vector<std::size_t> textureChanges;

    // The p-th percentile (0 to 100) of a series, nearest rank; 0 for an empty one.
    static double Percentile(std::vector<double> values, double p);
    // "frames 600: frame time median 16.70 ms, 90th 16.90 ms, 99th 17.40 ms; work time median
    // 3.10 ms, 90th 4.00 ms; draw calls median 12, max 15; texture changes median 11".
    std::string Summary() const;
};

// Exit code of the window run: 0 after a normal end, 3 (with one line on err) when no window
// can be opened. buildScene fills the world once the window and devices exist.
int RunWindow(const WindowOptions& options, const std::function<void(engine::World&)>& buildScene,
              std::ostream& err);

}  // namespace platform::sdl
