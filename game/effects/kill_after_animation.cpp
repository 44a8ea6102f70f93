/*
 * Destroys or hides its object when an animation event names the matching function; an event with
 * any other name has no effect.
 */
#include "game/effects/kill_after_animation.h"

#include "engine/world.h"

namespace game {

void KillAfterAnimation::KillThisObject() { world().Destroy(&gameObject()); }

void KillAfterAnimation::DisactivateThisObject() { gameObject().SetActive(false); }

void KillAfterAnimation::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "KillThisObject") KillThisObject();
    if (event.functionName == "DisactivateThisObject") DisactivateThisObject();
}

}  // namespace game
