/*
 * Supplies the shared hit points bar with a trap foundation's state, or with no reading once the
 * foundation is gone.
 */
#include "game/ui/battle/build_or_repair_trap_progress_bar.h"

namespace game {

std::optional<HitPointsProgressBar::Reading> BuildOrRepairTrapProgressBar::ReadTarget() const {
    const TrapFoundation* target = targetTrapFoundationScript.Get();
    if (!target) return std::nullopt;
    return Reading{target->trapIsBought, target->trapIsBuilt, target->thisTrapCurrentHP,
                   target->thisTrapMaxHP};
}

}  // namespace game
