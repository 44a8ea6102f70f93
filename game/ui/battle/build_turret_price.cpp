#include "game/ui/battle/build_turret_price.h"

#include "engine/log.h"
#include "game/core/turret_data.h"

namespace game {

int BuildTurretPrice::Price() const { return TurretData::energyToBuyTurret; }

bool BuildTurretPrice::TargetIsNoLongerForSale() const {
    const TurretFoundation* foundation = targetTurretFoundationScript.Get();
    return !foundation || foundation->turretIsBought || foundation->turretIsBuilt;
}

void BuildTurretPrice::Bought() {
    engine::Debug::Log("click on build turret");
    targetTurretFoundationScript->BuildPricePopUpWasClicked();
}

}  // namespace game
