/*
 * Sets the time scale back to the battle's own before touching the panels, so time resumes even if
 * there is no registry to find them in.
 */
#include "game/ui/battle/bot_info_panel_close.h"

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"

namespace game {

void BotInfoPanelClose::BotInfoPanelCloseButtonPressed() {
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    // Each handle is tested separately, so a missing panel does not keep the other open.
    for (engine::SceneObject* panel : {names->botInfoPanel.Get(), names->turretInfoPanel.Get()})
        if (panel) panel->SetActive(false);
}

void BotInfoPanelClose::OnPointerTap(const engine::PointerEvent&) { BotInfoPanelCloseButtonPressed(); }

}  // namespace game
