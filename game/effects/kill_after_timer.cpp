/*
 * Start launches one coroutine that waits out the delay and then destroys its own object.
 */
#include "game/effects/kill_after_timer.h"

#include "engine/world.h"

namespace game {

void KillAfterTimer::Start() { StartRoutine(KillAfterWait()); }

engine::Routine KillAfterTimer::KillAfterWait() {
    co_await engine::Wait(seconds);
    world().Destroy(&gameObject());
}

}  // namespace game
