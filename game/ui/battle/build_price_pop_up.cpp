/*
 * Sells a base outright: the offer ends once the base is gone, bought or built, and a tap takes
 * the price from the battle's energy and marks the base bought.
 */
#include "game/ui/battle/build_price_pop_up.h"

#include "engine/world.h"
#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"

namespace game {

int BuildPricePopUp::Price() const { return BaseData::energyToBuyNewBase; }

bool BuildPricePopUp::TargetIsNoLongerForSale() const {
    const BaseScript* base = targetBaseScript.Get();
    return !base || base->baseIsBought || base->baseIsBuilt;
}

void BuildPricePopUp::Bought() {
    BaseScript* base = targetBaseScript.Get();
    BattleData* battle = BattleData::Instance();
    battle->SetEnergy(battle->Energy() - Price());
    base->BaseWasBought();
    base->buyBaseSignIsShown = false;
    // The bubble goes, not the base, whose id the event still needs.
    world().Destroy(&gameObject());
    BattleEvents::Emit("baseBought", {{"baseID", base->baseID}});
}

}  // namespace game
