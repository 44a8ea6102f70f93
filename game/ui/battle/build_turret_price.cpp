/*
 * Offers a turret foundation at the shared turret price until it is gone, bought or built; a tap
 * charges nothing here and passes control to the foundation.
 */
#include "game/ui/battle/build_turret_price.h"

#include "game/core/print_wrapper.h"
#include "game/core/turret_data.h"

namespace game {

int BuildTurretPrice::Price() const { return TurretData::energyToBuyTurret; }

bool BuildTurretPrice::TargetIsNoLongerForSale() const {
    const TurretFoundation* foundation = targetTurretFoundationScript.Get();
    return !foundation || foundation->turretIsBought || foundation->turretIsBuilt;
}

void BuildTurretPrice::Bought() {
    PrintWrapper::Print("click on build turret");
    targetTurretFoundationScript->BuildPricePopUpWasClicked();
}

}  // namespace game
