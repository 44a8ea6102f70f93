/*
 * Turns the queued events of a frame into state that game code can poll and into pointer hooks on
 * components. ProcessEvents ages the finger list, applies the batch through Apply, then rebuilds
 * the touch list from the fingers; hooks run during the batch, so a handler that reads the touches
 * still sees the previous frame's. A press remembers the area it hit, and the release goes back to
 * that area. The static readers at the end go through the current system and give zero values
 * without one.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/world.h"

namespace engine {

InputSystem* InputSystem::current_ = nullptr;

// The old current_ is saved before the body replaces it, so that the destructor can hand it back.
// The hook captures this, so it must be removed before the object goes.
InputSystem::InputSystem(World& world) : previous_(current_), world_(world) {
    current_ = this;
    hook_ = world_.AddFrameHook(FramePhase::EVENTS, [this](World&) { ProcessEvents(); });
}

InputSystem::~InputSystem() {
    world_.RemoveFrameHook(hook_);
    if (current_ == this) current_ = previous_;
}

void InputSystem::ProcessEvents() {
    // What ended last frame is gone now; the rest starts the frame where it stood.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.ended; }),
                   fingers_.end());
    // Deltas count from here, so several moves in one frame add up: a finger at x 10 that moves to
    // 12 and then 15 reports a delta of 5.
    for (Finger& f : fingers_) {
        f.lastFramePosition = f.position;
        f.began = false;
    }
    // These three last one frame; held_ stays, as a key remains held across frames.
    down_.clear();
    up_.clear();
    scroll_ = 0;

    // Handlers may push further events (tests do); those wait for the next frame.
    applied_.clear();
    // Pushes from handlers land in queue_, never in the vector being walked, so the loop's
    // iterators stay valid.
    applied_.swap(queue_);
    for (const InputEvent& e : applied_) Apply(e);

    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastFramePosition;
        // Ended is tested first: a finger that goes down and up within one frame shows once, as
        // ENDED. A cancelled one reads ENDED too.
        if (f.ended) {
            t.phase = TouchPhase::ENDED;
        } else if (f.began) {
            t.phase = TouchPhase::BEGAN;
        } else {
            t.phase = (t.deltaPosition == Vector2{}) ? TouchPhase::STATIONARY : TouchPhase::MOVED;
        }
        touches_.push_back(t);
    }
    // Fingers stand in the order they went down, which differs from id order once an id is reused:
    // with 0 and 1 down, lifting 0 and pressing again later leaves 1, 0.
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

InputSystem::Finger* InputSystem::FindFinger(std::int64_t pointer, bool isMouse) {
    for (Finger& f : fingers_) {
        // Ended fingers stay listed until the next frame, so they are skipped here; a pointer that
        // goes down again in the same frame gets a new finger.
        if (f.pointer == pointer && f.isMouse == isMouse && !f.ended) return &f;
    }
    return nullptr;
}

int InputSystem::FreeFingerId() const {
    // Ends at the latest at the number of fingers, since n fingers hold at most n ids. An ended
    // finger keeps its id for the frame, so down, up, down in one frame gives 0 and then 1.
    for (int id = 0;; ++id) {
        bool used =
            std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.fingerId == id; });
        if (!used) return id;
    }
}

PointerEvent InputSystem::MakeEvent(const Finger& f, const CameraView& view) {
    PointerEvent ev;
    ev.fingerId = f.fingerId;
    ev.screenPosition = f.position;
    ev.worldPosition = view.ScreenToWorldPoint(f.position, 0);
    return ev;
}

void InputSystem::Deliver(const Ref<TouchArea>& area, Hook hook, const PointerEvent& ev) {
    TouchArea* a = area.Get();
    if (!a) return;
    // A handler may add components; walk handles taken beforehand.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : a->gameObject().components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers) {
        Component* c = r.Get();
        // Checked right before each call, because an earlier handler may have disabled or
        // condemned this component.
        if (!c || c->IsCondemned() || !c->isActiveAndEnabled()) continue;
        switch (hook) {
            case Hook::DOWN: c->OnPointerDown(ev); break;
            case Hook::UP: c->OnPointerUp(ev); break;
            case Hook::TAP: c->OnPointerTap(ev); break;
        }
    }
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::POINTER_DOWN: {
            // A repeated down for a pointer already down is dropped, which keeps its first pressed
            // area and sends no second hook.
            if (FindFinger(e.pointer, e.isMouse)) return;
            Finger f{e.pointer, e.isMouse, FreeFingerId(), e.position, e.position, true, false, nullptr};
            const CameraView view = Camera::MainView();
            f.pressed = HitTest(e.position, view);
            fingers_.push_back(f);
            pointerPosition_ = e.position;
            Deliver(f.pressed, Hook::DOWN, MakeEvent(f, view));
            break;
        }
        case T::POINTER_MOVE: {
            if (Finger* f = FindFinger(e.pointer, e.isMouse)) {
                f->position = e.position;
                if (f->fingerId == 0 || f->isMouse) pointerPosition_ = e.position;
            } else if (e.isMouse && fingers_.empty()) {
                pointerPosition_ = e.position;  // hovering mouse
            }
            break;
        }
        case T::POINTER_UP:
        case T::POINTER_CANCEL: {
            Finger* f = FindFinger(e.pointer, e.isMouse);
            if (!f) return;
            f->position = e.position;
            // Only marked here; the next ProcessEvents removes it, after the touch list has
            // reported the end.
            f->ended = true;
            if (f->fingerId == 0 || f->isMouse) pointerPosition_ = e.position;
            Finger copy = *f;  // handlers may push fingers
            PointerEvent ev = MakeEvent(copy, Camera::MainView());
            // Goes to the area that took the down, wherever the pointer is now, and for a cancel
            // as well. Only a real up over that same area adds a tap.
            Deliver(copy.pressed, Hook::UP, ev);
            // The up handlers may have moved the camera: the tap is judged in the view after them.
            if (e.type == T::POINTER_UP && copy.pressed && HitTest(e.position) == copy.pressed.Get())
                Deliver(copy.pressed, Hook::TAP, ev);
            break;
        }
        case T::WHEEL: scroll_ += e.wheel; break;
        case T::KEY_DOWN:
            // Key repeat sends more downs; insert reports a new key only the first time, so down_
            // is not set again.
            if (held_.insert(e.key).second) down_.insert(e.key);
            break;
        case T::KEY_UP:
            if (held_.erase(e.key) > 0) up_.insert(e.key);
            break;
        case T::FOCUS:
            // A finger that was down when the focus went will never come up to us.
            if (!e.flag) {
                // By index, since Apply runs handlers in between. It only marks fingers as ended
                // and removes none, so the positions hold.
                for (std::size_t i = 0; i < fingers_.size(); ++i) {
                    if (fingers_[i].ended) continue;
                    Apply({T::POINTER_CANCEL, fingers_[i].pointer, fingers_[i].isMouse, fingers_[i].position,
                           0, KeyCode::NONE, false});
                }
                // Released keys count as up this frame. A late KEY_UP for one of them finds it no
                // longer held and is ignored.
                for (KeyCode k : held_) up_.insert(k);
                held_.clear();
            }
            // Sent last, so components hear of the loss with pointers and keys already released.
            world_.SendApplicationFocus(e.flag);
            break;
        case T::PAUSE: world_.SendApplicationPause(e.flag); break;
    }
}

TouchArea* InputSystem::HitTest(Vector2 screen) const { return HitTest(screen, Camera::MainView()); }

TouchArea* InputSystem::HitTest(Vector2 screen, const CameraView& view) const {
    Vector3 world = view.ScreenToWorldPoint(screen, 0);
    TouchArea* best = nullptr;
    float bestZ = 0;
    // Depth first in scene order, so a later area at the same depth (drawn on top) wins.
    std::vector<SceneObject*> stack;
    std::vector<SceneObject*> roots = world_.RootObjects();
    // Pushed in reverse so that the first root is popped first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skips the whole subtree, as its children are never pushed.
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* area = dynamic_cast<TouchArea*>(c.get());
            if (!area || !area->enabled() || area->IsCondemned()) continue;
            if (!area->ContainsWorldPoint(world.XY())) continue;
            float z = o->transform().position().z;
            // Less or equal lets the later area win a tie: depths 2, 1, 1 in scene order pick the
            // third.
            if (!best || z <= bestZ) {
                best = area;
                bestZ = z;
            }
        }
        const auto& children = o->transform().children();
        // Children go on top of the stack, so they come after their parent but before its next
        // sibling; a child at its parent's depth wins.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return best;
}

// --- Input ---------------------------------------------------------------------------------

int Input::touchCount() {
    InputSystem* s = InputSystem::Current();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* s = InputSystem::Current();
    // A bad index gives a default Touch, which looks like finger 0 just begun, so callers should
    // stay below touchCount.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return {};
    return s->touches()[static_cast<std::size_t>(index)];
}

Vector3 Input::mousePosition() {
    InputSystem* s = InputSystem::Current();
    if (!s) return {};
    Vector2 p = s->pointerPosition();
    return {p.x, p.y, 0};
}

bool Input::GetMouseButton(int button) {
    InputSystem* s = InputSystem::Current();
    // Any finger counts as button 0, through the frame in which it ends; other buttons read as not
    // pressed.
    return s && button == 0 && s->pointerHeld();
}

Vector2 Input::mouseScrollDelta() {
    InputSystem* s = InputSystem::Current();
    return s ? s->mouseScrollDelta() : Vector2{};
}

bool Input::GetKey(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetKeyUp(key);
}

}  // namespace engine
