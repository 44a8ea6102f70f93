#pragma once
// A button of a battle panel: a tap on its object's touch area runs the operation the panel
// bound to it when it was built. Bindings hold handles, never raw pointers, so a button whose
// panel is gone does nothing.
#include <functional>
#include <utility>

#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class BattleButton : public engine::Component {
public:
    std::function<void()> onTap;

    void Press() {
        if (onTap) onTap();
    }
    void OnPointerTap(const engine::PointerEvent&) override { Press(); }
};

// Binds a button to an operation of a component: nothing happens once the component is gone.
template <class T>
void BindButton(BattleButton& button, T& target, void (T::*operation)()) {
    engine::Ref<T> handle(&target);
    button.onTap = [handle, operation] {
        if (T* t = handle.Get()) (t->*operation)();
    };
}

}  // namespace game
