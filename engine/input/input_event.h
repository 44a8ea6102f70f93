#pragma once
// What a backend reports to the input model, already in engine terms: pointer positions in
// screen pixels with the origin at the bottom left.
#include <cstdint>

#include "engine/math.h"

namespace engine {

enum class KeyCode { NONE, ESCAPE, BACK, ALPHA1, ALPHA2, ALPHA3, SPACE, RETURN, F11 };

struct InputEvent {
    enum class Type {
        POINTER_DOWN,
        POINTER_MOVE,
        POINTER_UP,
        POINTER_CANCEL,
        WHEEL,
        KEY_DOWN,
        KEY_UP,
        FOCUS,
        PAUSE
    };
    Type type = Type::POINTER_MOVE;
    // Identifies one finger (or the mouse) from down to up; backends pick any stable number.
    std::int64_t pointer = 0;
    bool isMouse = false;
    Vector2 position{};  // pixels
    float wheel = 0;     // notches, positive away from the user
    KeyCode key = KeyCode::NONE;
    bool flag = false;  // FOCUS: has focus; PAUSE: paused

    static InputEvent PointerDown(std::int64_t pointer, Vector2 at, bool mouse = false) {
        return {Type::POINTER_DOWN, pointer, mouse, at, 0, KeyCode::NONE, false};
    }
    static InputEvent PointerMove(std::int64_t pointer, Vector2 at, bool mouse = false) {
        return {Type::POINTER_MOVE, pointer, mouse, at, 0, KeyCode::NONE, false};
    }
    static InputEvent PointerUp(std::int64_t pointer, Vector2 at, bool mouse = false) {
        return {Type::POINTER_UP, pointer, mouse, at, 0, KeyCode::NONE, false};
    }
    static InputEvent Wheel(float notches, Vector2 at) {
        return {Type::WHEEL, 0, true, at, notches, KeyCode::NONE, false};
    }
    static InputEvent Key(KeyCode key, bool down) {
        return {down ? Type::KEY_DOWN : Type::KEY_UP, 0, false, {}, 0, key, false};
    }
    static InputEvent Focus(bool hasFocus) { return {Type::FOCUS, 0, false, {}, 0, KeyCode::NONE, hasFocus}; }
    static InputEvent Pause(bool paused) { return {Type::PAUSE, 0, false, {}, 0, KeyCode::NONE, paused}; }
};

}  // namespace engine
