/*
 * Handles the tap on the upgrade button of one turret row. It checks the kind and its level, looks
 * up the price, lets upgrade_rows::Buy take the ore and raise the level, and refills the turret
 * panel if the purchase went through.
 */
#include "game/ui/battle/turret_upgrade_button_clicked.h"

#include <cstddef>
#include <string>

#include "engine/log.h"
#include "game/core/battle_data.h"
#include "game/core/turret_data.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/upgrade_panel2.h"

namespace game {

void TurretUpgradeButtonClicked::UpgradeClicked() {
    if (turretID < 0 || turretID >= static_cast<int>(TurretData::maxTurretlevel.size())) {
        engine::Debug::LogError("ERROR! no turret kind " + std::to_string(turretID) + " to upgrade");
        return;
    }
    const auto t = static_cast<std::size_t>(turretID);
    // A reference, not a copy: Buy raises the level through it, straight in the battle state.
    int& level = BattleData::Instance()->turretLevel[t];
    // The button is hidden at the highest level; a press that comes anyway has no price to pay.
    if (level < 0 || level >= TurretData::maxTurretlevel[t] - 1) return;
    // The price is indexed by the level being left: going from level 0 to 1 costs entry 0.
    const int price = TurretData::turretUpgradePrice[t][static_cast<std::size_t>(level)];
    if (upgrade_rows::Buy("turret", turretID, level, price))
        if (UpgradePanel2* panel = UpgradePanel2::Instance()) panel->RefershUpgrade2Values();
}

void TurretUpgradeButtonClicked::OnPointerTap(const engine::PointerEvent&) { UpgradeClicked(); }

}  // namespace game
