#include "game/effects/animate_after_delay.h"

#include "engine/animation/animator.h"

namespace game {

void AnimateAfterDelay::OnEnable() { StartRoutine(PlayAfterDelay()); }

engine::Routine AnimateAfterDelay::PlayAfterDelay() {
    co_await engine::Wait(delay);
    // Looked up now: the animator may have been added or removed during the wait.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(kTrigger);
}

}  // namespace game
