/*
 * Builds the upgrades button of the top panel and handles its tap. The builder stores the two
 * background sprites and the label in the names registry, so that code elsewhere can reach them
 * without searching the scene. The tap stops game time and then asks the current upgrade panel
 * instance, if there is one, to show itself.
 */
#include "game/ui/battle/bots_upgrade_panel_upgrade_text.h"

#include "engine/input/touch_area.h"
#include "engine/time.h"
#include "game/core/names_holder.h"
#include "game/level/battle_level_creator.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/battle/upgrade_panel.h"

namespace game {
namespace {

// Third row of the top panel, at the left: a labelled plate 3.6 x 1.6 with the upgrade arrow
// at its left end.
constexpr float kButtonX = -6.0f;
constexpr float kButtonBelowTopEdge = 4.1f;
constexpr engine::Vector2 kButtonSize{3.6f, 1.6f};
constexpr float kArrowX = -1.2f, kArrowSize = 1.05f;
constexpr float kLabelX = 0.5f, kLabelEm = 0.46f;

}  // namespace

void BotsUpgradePanelUpgradeText::UpgradeButtonClicked() {
    engine::Time::SetTimeScale(0);
    if (UpgradePanel* panel = UpgradePanel::Instance()) panel->ShowUpgradePanel();
}

void BotsUpgradePanelUpgradeText::OnPointerTap(const engine::PointerEvent&) { UpgradeButtonClicked(); }

engine::SceneObject* BuildUpgradesButton(engine::World& world, engine::SceneObject* topPanel,
                                         NamesHolder& names) {
    engine::SceneObject* upgradesButton = world.CreateObject("UpgradesButton", topPanel);
    upgradesButton->transform().SetLocalPosition(
        {kButtonX, BattleLevelCreator::kTopPanelTopEdge - kButtonBelowTopEdge, 0});
    upgradesButton->AddComponent<engine::TouchArea>()->size = kButtonSize;
    upgradesButton->AddComponent<BotsUpgradePanelUpgradeText>();

    names.battleScreenUpgradeButtonBackgroundSpriteRenderer1 = ui::AddSpriteObject(
        world, "Background1", upgradesButton, "Textures/UI/UpgradesButton", {0, 0, 0.01f});
    // Fits the longer side only, so the plate's height follows from its art, while the touch area
    // stays 3.6 x 1.6 whatever the art is.
    ui::FitSprite(names.battleScreenUpgradeButtonBackgroundSpriteRenderer1.Get(), kButtonSize.x);
    names.battleScreenUpgradeButtonBackgroundSpriteRenderer2 = ui::AddSpriteObject(
        world, "Background2", upgradesButton, "Textures/UI/MenuButtonUpgrade", {kArrowX, 0, 0});
    ui::FitSprite(names.battleScreenUpgradeButtonBackgroundSpriteRenderer2.Get(), kArrowSize);

    names.battleScreenUpgradesButtonTextMesh = ui::AddTranslatedText(
        world, "UpgradesLabel", upgradesButton, "upgrade", {kLabelX, 0, -0.01f}, kLabelEm);
    return upgradesButton;
}

}  // namespace game
