/*
 * Supplies the shared hit points bar with a base's bought and built flags and its current and
 * maximum hit points.
 */
#include "game/ui/battle/build_or_repair_progress_bar.h"

namespace game {

std::optional<HitPointsProgressBar::Reading> BuildOrRepairProgressBar::ReadTarget() const {
    const BaseScript* target = targetBaseScript.Get();
    if (!target) return std::nullopt;
    return Reading{target->baseIsBought, target->baseIsBuilt, target->baseCurrentHP, target->baseMaxHp};
}

}  // namespace game
