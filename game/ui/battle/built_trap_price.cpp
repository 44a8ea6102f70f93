/*
 * Offers a trap foundation at the shared trap price until it is gone, bought or built; a tap
 * charges nothing here and passes control to the foundation.
 */
#include "game/ui/battle/built_trap_price.h"

#include "game/core/print_wrapper.h"
#include "game/core/trap_data.h"

namespace game {

int BuiltTrapPrice::Price() const { return TrapData::trapPriceInEnergy; }

bool BuiltTrapPrice::TargetIsNoLongerForSale() const {
    const TrapFoundation* foundation = targetTrapFoundationScript.Get();
    return !foundation || foundation->trapIsBought || foundation->trapIsBuilt;
}

void BuiltTrapPrice::Bought() {
    PrintWrapper::Print("click on build trap");
    targetTrapFoundationScript->BuildPricePopUpWasClicked();
}

}  // namespace game
