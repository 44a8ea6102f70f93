#include "game/ui/battle/upgrade_panel.h"

#include "engine/input/touch_area.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/battle/upgrade_panel_close.h"

namespace game {
namespace {

// On the 1360 x 1200 plate: the title on top with the close button at the right, the ore held
// below it.
constexpr engine::Vector3 kTitleAt{0, 4.7f, -0.01f};
constexpr float kTitleEm = 0.75f;
constexpr engine::Vector3 kOreAt{0, 3.2f, -0.01f};
constexpr float kOreEm = 0.55f;
constexpr engine::Vector3 kCloseAt{5.6f, 4.75f, -0.01f};
constexpr engine::Vector2 kCloseTouchSize{2.0f, 2.0f};
constexpr float kCloseIconSize = 1.5f;

// A modal panel with its title, the ore held and a close button that gives the battle its
// speed back, so a panel opened from the battle always has a way out.
engine::SceneObject* BuildUpgradePanel(engine::World& world, engine::SceneObject* panels, const char* name,
                                       const char* titleID, engine::Ref<engine::TextField>& oreCount) {
    engine::SceneObject* panel = ui::AddModalPanel(world, panels, name, "Textures/UI/TurretInfoPanel",
                                                   ZPositions::battleInterface - 0.3f);
    engine::TextField* title = ui::AddText(world, "Title", panel, kTitleAt, kTitleEm);
    title->SetText(TranslationData::Translate(titleID));
    title->SetColor(ui::kTextOnDarkColor);
    oreCount = ui::AddText(world, "OreCount", panel, kOreAt, kOreEm);
    oreCount->SetColor(ui::kTextOnDarkColor);
    engine::SceneObject* close = world.CreateObject("Close", panel);
    close->transform().SetLocalPosition(kCloseAt);
    close->AddComponent<engine::TouchArea>()->size = kCloseTouchSize;
    close->AddComponent<UpgradePanelClose>();
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", close, "Textures/UI/MenuButtonCancel", {0, 0, -0.01f}),
                  kCloseIconSize);
    return panel;
}

}  // namespace

void BuildUpgradePanels(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    names.upgradePanel =
        BuildUpgradePanel(world, panels, "UpgradePanel", "upgrades", names.upgradePanelOreCountText);
    names.upgradePanel2 =
        BuildUpgradePanel(world, panels, "UpgradePanel2", "turretUpgrades", names.upgradePanel2OreCountText);
}

}  // namespace game
