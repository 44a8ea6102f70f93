/*
 * Supplies the shared hit points bar with a turret foundation's state, measuring hit points
 * against the turret's current maximum.
 */
#include "game/ui/battle/build_or_repair_turret_progress_bar.h"

namespace game {

std::optional<HitPointsProgressBar::Reading> BuildOrRepairTurretProgressBar::ReadTarget() const {
    const TurretFoundation* target = targetTurretFoundationScript.Get();
    if (!target) return std::nullopt;
    return Reading{target->turretIsBought, target->turretIsBuilt, target->thisTurretCurrentHP,
                   target->thisTurretCurrentMaxHP};
}

}  // namespace game
