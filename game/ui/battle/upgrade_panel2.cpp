/*
 * Fills and switches the turret upgrade panel. Opening it hides the robot panel, sets the overlay
 * by the battle's level and reads each row from the battle state and the turret tables. After a
 * purchase only the refresh runs again, which also rewrites the ore count. The row helpers come
 * from upgrade_rows, so both panels present offers in the same way.
 */
#include "game/ui/battle/upgrade_panel2.h"

#include <cstddef>

#include "engine/log.h"
#include "engine/render/text_field.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/turret_data.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/upgrade_panel.h"

namespace game {

using upgrade_rows::SetActive;
using upgrade_rows::SetText;
using upgrade_rows::T;
// Kinds 2 and 3 have a production figure in the turretAttack table, the other kinds damage per
// second; only the label tells them apart.
std::string UpgradePanel2::GetAttackOrProductionCode(int turretID) {
    return turretID == 2 || turretID == 3 ? "production" : "dps";
}

// Has to run at each opening, since the panel outlives a battle and the level may have changed.
// The rows stay filled beneath the overlay.
void UpgradePanel2::ShowOverlayByLevel() {
    const int level = BattleData::Instance()->currentLevelID;
    SetActive(notAvailableOverlay, level != 1 && level != 2);
}

void UpgradePanel2::ShowUpgradePanel2() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    SetActive(names->upgradePanel, false);
    SetActive(names->upgradePanel2, true);
    ShowOverlayByLevel();
    RefershUpgrade2Values();
}

void UpgradePanel2::RefershUpgrade2Values() {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* battle = BattleData::Instance();
    if (!names) return;
    SetText(names->upgradePanel2OreCountText, std::to_string(battle->Ore()));
    for (std::size_t t = 0; t < TurretData::turretNameCode.size(); ++t) {
        const int level = battle->turretLevel[t];
        // maxTurretlevel counts the levels; the last one is maxTurretlevel - 1.
        if (level < 0 || level >= TurretData::maxTurretlevel[t]) {
            engine::Debug::LogError("ERROR! turret kind " + std::to_string(t) + " at level " +
                                    std::to_string(level));
            continue;
        }
        const auto l = static_cast<std::size_t>(level);
        // Unlike maxBotlevel, this maximum is a count. With 3 levels the valid ones are 0, 1 and
        // 2, and an upgrade is offered at 0 and 1 only, so entry l + 1 exists whenever its address
        // is taken.
        const bool offered = level < TurretData::maxTurretlevel[t] - 1;
        SetText(names->upgradePanelTurretName[t],
                T(TurretData::turretNameCode[t]) + " " + T("level") + " " + std::to_string(level + 1));
        SetText(names->upgradePanelTurretAttack[t],
                T(GetAttackOrProductionCode(static_cast<int>(t))) + ": " +
                    upgrade_rows::CurrentAndNext(TurretData::turretAttack[t][l],
                                                 offered ? &TurretData::turretAttack[t][l + 1] : nullptr));
        upgrade_rows::ShowOffer(
            names->upgradePanelTurretUpgradeButtonGroup[t], names->upgradePanelTurretUpgradeButton[t],
            names->upgradePanelTurretButtonSprite[t], names->upgradePanelTurretOrePriceText[t],
            names->upgradePanelTurretMaxLevelText[t],
            offered ? &TurretData::turretUpgradePrice[t][l] : nullptr);
    }
}

void UpgradePanel2::ClickOnUpgradePanelOneButton() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    SetActive(names->upgradePanel, true);
    SetActive(names->upgradePanel2, false);
    // ShowUpgradePanel refills the robot rows, which may be out of date after ore was spent on
    // turrets.
    if (UpgradePanel* first = UpgradePanel::Instance()) first->ShowUpgradePanel();
}

void UpgradePanel2::ClickClosePanel() {
    // The battle gets its own speed back first, whether or not the registry is there to hide the
    // panel.
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    if (NamesHolder* names = NamesHolder::Instance()) SetActive(names->upgradePanel2, false);
}

}  // namespace game
