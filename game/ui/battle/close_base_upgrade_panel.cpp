/*
 * Handles a tap by writing the battle's chosen speed back to the engine's clock and hiding the
 * panel that NamesHolder has on record.
 */
#include "game/ui/battle/close_base_upgrade_panel.h"

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"

namespace game {

void CloseBaseUpgradePanel::ClosebaseUpgradepanelClicked() {
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    NamesHolder* names = NamesHolder::Instance();
    // Without a registry or a panel, only the speed is restored.
    if (engine::SceneObject* panel = names ? names->upgradePanel.Get() : nullptr) panel->SetActive(false);
}

void CloseBaseUpgradePanel::OnPointerTap(const engine::PointerEvent&) { ClosebaseUpgradepanelClicked(); }

}  // namespace game
