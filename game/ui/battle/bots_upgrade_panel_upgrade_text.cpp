#include "game/ui/battle/bots_upgrade_panel_upgrade_text.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/ui_building.h"

namespace game {

engine::SceneObject* BuildUpgradesButton(engine::World& world, engine::SceneObject* topPanel,
                                         NamesHolder& names) {
    engine::SceneObject* upgradesButton = world.CreateObject("UpgradesButton", topPanel);
    names.battleScreenUpgradeButtonBackgroundSpriteRenderer1 =
        upgradesButton->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* upgradesBackground2 = world.CreateObject("Background2", upgradesButton);
    names.battleScreenUpgradeButtonBackgroundSpriteRenderer2 =
        upgradesBackground2->AddComponent<engine::SpriteRenderer>();
    names.battleScreenUpgradesButtonTextMesh =
        ui::AddText(world, "UpgradesLabel", upgradesButton, {0, 0, -0.01f});
    return upgradesButton;
}

}  // namespace game
