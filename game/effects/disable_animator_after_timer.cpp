/*
 * OnEnable finds the animator, then a coroutine waits and switches it off.
 */
#include "game/effects/disable_animator_after_timer.h"

namespace game {

void DisableAnimatorAfterTimer::OnEnable() {
    thisAnimator = GetComponent<engine::Animator>();
    StartRoutine(DisableAnimatorAfterWait());
}

engine::Routine DisableAnimatorAfterTimer::DisableAnimatorAfterWait() {
    co_await engine::Wait(timer);
    // Read through the handle after the wait, since the animator may have gone meanwhile.
    if (engine::Animator* animator = thisAnimator.Get()) animator->SetEnabled(false);
}

}  // namespace game
