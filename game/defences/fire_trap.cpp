/*
 * Arms the shared trap with the fire fuse and blast share.
 */
#include "game/defences/fire_trap.h"

#include "game/core/trap_data.h"

namespace game {

void FireTrap::Initiate() {
    Trap::Initiate();
    ArmWith(TrapData::fireTrapStartingTimeUntilExplosionInSeconds, TrapData::explosionDamagepercentFire);
}

}  // namespace game
