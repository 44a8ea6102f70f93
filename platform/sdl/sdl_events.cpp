/*
 * Turns SDL's event queue into engine input. Pump drains the queue through Handle, which converts
 * positions with the caller's viewport and sends input on through Push, the one gate to the
 * engine. Focus and Pause stand before that gate and compare each report with the last one, so
 * overlapping window and application events collapse into single changes. What the window must do
 * itself travels back in SdlEventResult instead, past the gate.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include "engine/application.h"
#include "engine/input/input.h"

namespace platform::sdl {
namespace {

// Keypad digits and Enter fold into the same codes as their main keys. Other keys give NONE, which
// Handle does not send.
engine::KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return engine::KeyCode::ESCAPE;
        case SDLK_AC_BACK: return engine::KeyCode::BACK;
        case SDLK_1:
        case SDLK_KP_1: return engine::KeyCode::ALPHA1;
        case SDLK_2:
        case SDLK_KP_2: return engine::KeyCode::ALPHA2;
        case SDLK_3:
        case SDLK_KP_3: return engine::KeyCode::ALPHA3;
        case SDLK_SPACE: return engine::KeyCode::SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::KeyCode::RETURN;
        case SDLK_F11: return engine::KeyCode::F11;
        default: return engine::KeyCode::NONE;
    }
}

// Mouse positions are whole window points, so half a point is added to aim at the middle before
// scaling. With a 540 x 960 window on 1080 x 1920 pixels, the top left point (0, 0) becomes (1,
// 1919). A window side of zero scales by 1 rather than dividing by zero.
engine::Vector2 MousePixels(int x, int y, const SdlViewport& v) {
    float sx = v.windowWidth > 0 ? static_cast<float>(v.pixelWidth) / static_cast<float>(v.windowWidth) : 1;
    float sy =
        v.windowHeight > 0 ? static_cast<float>(v.pixelHeight) / static_cast<float>(v.windowHeight) : 1;
    return {(static_cast<float>(x) + 0.5f) * sx,
            static_cast<float>(v.pixelHeight) - (static_cast<float>(y) + 0.5f) * sy};
}

// SDL gives finger positions as fractions of the window, so the window's size in points plays no
// part: y = 0.25 on 960 pixels becomes 720 from the bottom.
engine::Vector2 FingerPixels(float x, float y, const SdlViewport& v) {
    return {x * static_cast<float>(v.pixelWidth), (1.0f - y) * static_cast<float>(v.pixelHeight)};
}

}  // namespace

void SdlEvents::Push(const engine::InputEvent& event) {
    if (delivers_) input_.Push(event);
}

void SdlEvents::Focus(bool hasFocus) {
    // An empty focus_ equals neither true nor false, so the first report passes whichever it is.
    if (focus_ == hasFocus) return;
    focus_ = hasFocus;
    Push(engine::InputEvent::Focus(hasFocus));
}

void SdlEvents::Pause(bool paused) {
    if (paused_ == paused) return;
    // The state is stored even when Push drops the event, so a repeat of it after delivery is
    // turned back on sends nothing.
    paused_ = paused;
    Push(engine::InputEvent::Pause(paused));
}

SdlEventResult SdlEvents::Handle(const SDL_Event& e, const SdlViewport& v) {
    using engine::InputEvent;
    SdlEventResult r;
    switch (e.type) {
        case SDL_QUIT:
            r.quit = true;
            engine::Application::Quit();
            break;
        // Touches that SDL makes from the mouse (when its hint is turned on from outside, as the
        // environment can) would count the mouse twice.
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Push(InputEvent::PointerDown(e.tfinger.fingerId, FingerPixels(e.tfinger.x, e.tfinger.y, v)));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Push(InputEvent::PointerMove(e.tfinger.fingerId, FingerPixels(e.tfinger.x, e.tfinger.y, v)));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Push(InputEvent::PointerUp(e.tfinger.fingerId, FingerPixels(e.tfinger.x, e.tfinger.y, v)));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The mouse is pointer 0 and only its left button presses.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Push(InputEvent::PointerDown(0, MousePixels(e.button.x, e.button.y, v), true));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Push(InputEvent::PointerMove(0, MousePixels(e.motion.x, e.motion.y, v), true));
            break;
        case SDL_MOUSEBUTTONUP:
            // The input ignores a release with no press it saw (one pressed outside the window).
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Push(InputEvent::PointerUp(0, MousePixels(e.button.x, e.button.y, v), true));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = e.wheel.preciseY;
            // A flipped wheel reports its amounts with the sign reversed; negating gives one
            // direction on all settings.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            Push(InputEvent::Wheel(notches, MousePixels(e.wheel.mouseX, e.wheel.mouseY, v)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats go before the F11 test, so holding F11 toggles fullscreen once.
            if (e.key.repeat) break;
            engine::KeyCode key = KeyOf(e.key.keysym.sym);
            if (key == engine::KeyCode::F11 && e.type == SDL_KEYDOWN) r.toggleFullscreen = true;
            if (key != engine::KeyCode::NONE) Push(InputEvent::Key(key, e.type == SDL_KEYDOWN));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Focus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
                case SDL_WINDOWEVENT_RESTORED: Pause(false); break;
                case SDL_WINDOWEVENT_HIDDEN:
                    if (hiddenMeansBackground_) {
                        Focus(false);
                        Pause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    // Only the pause is undone here; focus stays lost until SDL reports it gained
                    // or the application returns to the foreground.
                    if (hiddenMeansBackground_) Pause(false);
                    break;
                // A window moved to a display of another density keeps its size in points but
                // not in pixels.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: r.resized = true; break;
                default: break;
            }
            break;
        // Phones: going to the background loses focus and pauses; coming back undoes both. SDL
        // reports the same through window events too.
        case SDL_APP_WILLENTERBACKGROUND:
            Focus(false);
            Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            // The reverse of the order on leaving: the engine is running again before it hears
            // that it has focus.
            Pause(false);
            Focus(true);
            break;
        default: break;
    }
    return r;
}

SdlEventResult SdlEvents::Pump(const SdlViewport& v) {
    SdlEventResult all;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SdlEventResult r = Handle(e, v);
        // Flags are gathered with "or", so a resize followed by a mouse move in the same pump is
        // still reported.
        all.quit |= r.quit;
        all.toggleFullscreen |= r.toggleFullscreen;
        all.resized |= r.resized;
    }
    return all;
}

}  // namespace platform::sdl
