#include "game/ui/battle/production_speed_upgrade_button.h"

#include <cstddef>

#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/ui/battle/upgrade_panel.h"

namespace game {

void ProductionSpeedUpgradeButton::UpgradeClicked() {
    BattleData* battle = BattleData::Instance();
    int& level = battle->levelOfProductionSpeed;
    // The button is hidden at the highest level; a press that comes anyway has no price to pay.
    if (level < 0 || level >= BaseData::maxBaseLevel) return;
    const int price = BaseData::upgradePriceInOre[static_cast<std::size_t>(level)];
    if (upgrade_rows::Buy("production", 0, level, price))
        if (UpgradePanel* panel = UpgradePanel::Instance()) panel->RefershUpgradeValues();
}

void ProductionSpeedUpgradeButton::OnPointerTap(const engine::PointerEvent&) { UpgradeClicked(); }

}  // namespace game
