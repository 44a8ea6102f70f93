/*
 * Arms the common trap with the shield kind's fuse length and damage share.
 */
#include "game/defences/shield_trap.h"

#include "game/core/trap_data.h"

namespace game {

void ShieldTrap::Initiate() {
    Trap::Initiate();
    ArmWith(TrapData::shieldTrapStartingTimeUntilExplosionInSeconds, TrapData::explosionDamagepercentShield);
}

}  // namespace game
