#include "game/ui/battle/upgrade_panel.h"

#include "game/core/names_holder.h"
#include "game/ui/battle/ui_building.h"

namespace game {

void BuildUpgradePanels(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    engine::SceneObject* upgradePanel = world.CreateObject("UpgradePanel", panels);
    upgradePanel->SetActive(false);
    names.upgradePanel = upgradePanel;
    names.upgradePanelOreCountText = ui::AddText(world, "OreCount", upgradePanel, {0, 8, 0});
    engine::SceneObject* upgradePanel2 = world.CreateObject("UpgradePanel2", panels);
    upgradePanel2->SetActive(false);
    names.upgradePanel2 = upgradePanel2;
    names.upgradePanel2OreCountText = ui::AddText(world, "OreCount", upgradePanel2, {0, 8, 0});
}

}  // namespace game
