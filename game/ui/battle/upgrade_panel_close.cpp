/*
 * Ends a visit to the upgrade panels by putting back the battle's speed and hiding them.
 */
#include "game/ui/battle/upgrade_panel_close.h"

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"

namespace game {

void UpgradePanelClose::UpgradePanelCloseButtonPressed() {
    if (BattleData* battle = BattleData::Instance()) engine::Time::SetTimeScale(battle->timeScale);
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    // Both are hidden because the button does not know which panel it sits on; hiding a hidden one
    // changes nothing.
    for (engine::SceneObject* panel : {names->upgradePanel.Get(), names->upgradePanel2.Get()})
        if (panel) panel->SetActive(false);
}

void UpgradePanelClose::OnPointerTap(const engine::PointerEvent&) { UpgradePanelCloseButtonPressed(); }

}  // namespace game
