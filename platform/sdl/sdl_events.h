#pragma once
// SDL events to engine input events. Touch fingers and the mouse each count once: mouse events
// that SDL makes from touches, and touches it makes from the mouse, are dropped. Positions go to
// drawable pixels, origin bottom left. Focus and pause reach the engine once per change, however
// many of SDL's window and application events report it.
#include <optional>

union SDL_Event;

namespace engine {
class InputSystem;
struct InputEvent;
}  // namespace engine

namespace platform::sdl {

struct SdlViewport {
    int windowWidth = 540, windowHeight = 960;  // window coordinates (points) of mouse events
    int pixelWidth = 540, pixelHeight = 960;    // drawable pixels
};

struct SdlEventResult {
    bool quit = false;
    bool toggleFullscreen = false;
    bool resized = false;  // the drawable may have another size in pixels
};

class SdlEvents {
public:
    explicit SdlEvents(engine::InputSystem& input) : input_(input) {}
    // Translates one event; what the window itself must do is returned.
    SdlEventResult Handle(const SDL_Event& event, const SdlViewport& viewport);
    // Polls and handles every pending SDL event.
    SdlEventResult Pump(const SdlViewport& viewport);
    // While off, nothing reaches the engine's input (a replay drives it); quitting, resizes and
    // F11 are still reported.
    void SetDeliversInput(bool delivers) { delivers_ = delivers; }
    // Whether a hidden window counts as the game going to the background (focus lost, paused)
    // and its showing again as coming back. On in the browser, where the window is hidden when
    // its page is (another tab, another app) and then gets no frames; off on desktops, where
    // SDL reports a window hidden and shown in passing too.
    void SetHiddenMeansBackground(bool on) { hiddenMeansBackground_ = on; }

private:
    void Focus(bool hasFocus);
    void Pause(bool paused);
    void Push(const engine::InputEvent& event);

    engine::InputSystem& input_;
    // What the engine was last told. A game starts running, not paused; whether it has the
    // focus is not known until SDL says, so the first report of focus always goes through (and
    // restoring a window from maximised, which SDL also reports as restored, unpauses nothing).
    std::optional<bool> focus_;
    bool paused_ = false;
    bool delivers_ = true;
    bool hiddenMeansBackground_ = false;
};

}  // namespace platform::sdl
