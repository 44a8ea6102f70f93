#pragma once
// The input model. A backend pushes InputEvents at any time; at the start of each frame (the
// world's EVENTS phase) the system applies them in order: touches and keys are updated, pointer
// hooks go to the topmost touch area under the pointer, focus and pause go to every component.
// Game code reads the state through Input.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/pointer_event.h"
#include "engine/ref.h"

namespace engine {

class World;
class TouchArea;
struct CameraView;

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;         // smallest free number when the finger went down; the mouse is a finger too
    Vector2 position{};       // pixels, origin bottom left
    Vector2 deltaPosition{};  // since the last frame
    TouchPhase phase = TouchPhase::BEGAN;
};

class InputSystem {
public:
    // Hooks into the world's frame loop; the newest system is the one Input reads.
    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current() { return current_; }

    void Push(const InputEvent& event) { queue_.push_back(event); }
    // Applies the queued events now; the frame loop does this itself.
    void ProcessEvents();
    // The events the latest ProcessEvents applied, in the order they came: what the backend (or
    // a replay) delivered for that frame, without what the input made of them (the cancels of a
    // focus loss). A replay that pushes these again before the same frame gives the same input.
    const std::vector<InputEvent>& appliedEvents() const { return applied_; }

    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return !fingers_.empty(); }
    Vector2 mouseScrollDelta() const { return {0, scroll_}; }
    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }

    // The topmost enabled touch area under a screen point (smallest z; among equal depths the
    // later in scene order), or nullptr.
    TouchArea* HitTest(Vector2 screen) const;

private:
    TouchArea* HitTest(Vector2 screen, const CameraView& view) const;
    struct Finger {
        std::int64_t pointer;
        bool isMouse;
        int fingerId;
        Vector2 position, lastFramePosition;
        bool began, ended;
        Ref<TouchArea> pressed;  // the area that took the down, if any
    };
    void Apply(const InputEvent& e);
    Finger* FindFinger(std::int64_t pointer, bool isMouse);
    int FreeFingerId() const;
    static PointerEvent MakeEvent(const Finger& f, const CameraView& view);
    enum class Hook { DOWN, UP, TAP };
    void Deliver(const Ref<TouchArea>& area, Hook hook, const PointerEvent& ev);

    static InputSystem* current_;
    InputSystem* previous_ = nullptr;
    World& world_;
    std::uint64_t hook_ = 0;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> applied_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vector2 pointerPosition_{};
    float scroll_ = 0;
    std::set<KeyCode> held_, down_, up_;
};

// Read access for game code, as Unity-style statics; zero values when no system exists.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    // The mouse, or on touch screens the first finger.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
