/*
 * OnEnable starts a coroutine that waits out the timer, then deactivates its own object.
 */
#include "game/effects/disable_after_timer.h"

namespace game {

void DisableAfterTimer::OnEnable() { StartRoutine(DisableAfterWait()); }

engine::Routine DisableAfterTimer::DisableAfterWait() {
    co_await engine::Wait(timer);
    gameObject().SetActive(false);
}

}  // namespace game
