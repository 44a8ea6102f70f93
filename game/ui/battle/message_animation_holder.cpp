/*
 * Forwards the animation event named by MessagePanel::kHiddenEvent to MessageWasHidden, looking up
 * the panel when the event arrives; other events, or an object without a panel, do nothing.
 */
#include "game/ui/battle/message_animation_holder.h"

#include "game/ui/battle/message_panel.h"

namespace game {

void MessageAnimationHolder::AnimationFinished() {
    engine::SceneObject* object = messageGameObject.Get();
    if (auto* panel = object ? object->GetComponent<MessagePanel>() : nullptr) panel->MessageWasHidden();
}

void MessageAnimationHolder::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == MessagePanel::kHiddenEvent) AnimationFinished();
}

}  // namespace game
