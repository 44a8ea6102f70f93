/*
 * Runs the panel of one built turret and builds it at start-up. A tap on one of the four buttons
 * runs the TurretPanel operation bound to it, which acts on the turret held in
 * selectedTurretFoundation, so that field has to be set before the panel is shown. Each operation
 * hides the panel or hands over to one that does. The battle's speed comes from BattleData when
 * play goes on and stays 0 when another panel takes over.
 */
#include "game/ui/battle/turret_panel.h"

#include <iterator>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/core/z_positions.h"
#include "game/effects/graphics1.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/turret_upgrade_info_button.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/battle/upgrade_panel2.h"

namespace game {
namespace {

// The plate, 1360 x 640 art, centred in the view: the turret's name over a row of four buttons.
constexpr float kNameY = 2.05f;
constexpr float kNameEm = 0.7f;
constexpr float kButtonsY = -0.15f;
constexpr float kButtonSpacing = 3.2f;

// An empty or expired reference is skipped, so callers need not check the registry's fields first.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void TurretPanel::ClickCancel() {
    // The speed is read from the battle state rather than set to 1, so a battle that ran at
    // another speed goes on at it.
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    gameObject().SetActive(false);
}

void TurretPanel::ClickDestroy() {
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    gameObject().SetActive(false);
    // The speed is back and the panel hidden before this check, so a turret that has gone
    // meanwhile cannot leave the battle stopped.
    TurretFoundation* foundation = selectedTurretFoundation.Get();
    if (!foundation) return;
    if (Graphics1* graphics = Graphics1::Instance())
        graphics->ShowBaseExplosionForThisBase(&foundation->gameObject());
    foundation->DestroyButtonClicked();
}

// Swaps this panel for the turret upgrade panel. The time scale is set to 0 again because the
// battle must stay stopped while the rows are open.
void TurretPanel::ClickUpgrade() {
    engine::Time::SetTimeScale(0);
    gameObject().SetActive(false);
    NamesHolder* names = NamesHolder::Instance();
    if (names) SetActive(names->upgradePanel2, true);
    if (UpgradePanel2* upgrades = UpgradePanel2::Instance()) {
        // Only levels with turret foundations have this panel: an overlay left from a battle on
        // another level must not cover the rows.
        upgrades->ShowOverlayByLevel();
        // The rows keep no values of their own, so they have to be filled on each opening.
        upgrades->RefershUpgrade2Values();
    }
}

void TurretPanel::InfoButtonPressed() {
    if (TurretFoundation* foundation = selectedTurretFoundation.Get())
        ShowInfoPanelAboutThisTurret(foundation->selectedTurretID);
}

void TurretPanel::ShowInfoPanelAboutThisTurret(int turretID) {
    TurretUpgradeInfoButton::ShowInfoPanelAboutThisTurret(turretID);
}

engine::SceneObject* BuildTurretPanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    engine::SceneObject* panel = ui::AddModalPanel(world, panels, "TurretPanel", "Textures/UI/TurretPanel",
                                                   ZPositions::battleInterface - 0.3f);
    auto* component = panel->AddComponent<TurretPanel>();
    names.battleScreenTurretPanel = panel;

    engine::TextField* name = ui::AddText(world, "TurretName", panel, {0, kNameY, -0.01f}, kNameEm);
    name->SetColor(ui::kTextOnDarkColor);
    names.battleScreenTurretPanelTurretName = &name->gameObject();

    // One table entry carries all that differs between the buttons: the operation a tap runs and
    // the member that keeps the touch area.
    struct Button {
        const char* name;
        const char* icon;
        const char* label;
        void (TurretPanel::*operation)();
        engine::Ref<engine::TouchArea> TurretPanel::*field;
    };
    // Left to right; the way out that changes nothing stands at the right.
    const Button buttons[] = {
        {"Info", "Textures/UI/MenuButtonInfo", "info", &TurretPanel::InfoButtonPressed,
         &TurretPanel::infoButton},
        {"Upgrade", "Textures/UI/MenuButtonUpgrade", "upgrade", &TurretPanel::ClickUpgrade,
         &TurretPanel::upgradeButton},
        {"Destroy", "Textures/UI/MenuButtonDestroy", "destroy", &TurretPanel::ClickDestroy,
         &TurretPanel::destroyButton},
        {"Cancel", "Textures/UI/MenuButtonCancel", "cancel", &TurretPanel::ClickCancel,
         &TurretPanel::cancelButton},
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // Centres four buttons on x = 0: indices 0 to 3 give -4.8, -1.6, 1.6 and 4.8. The 1.5 is
        // half of the last index, so another number of buttons needs another value.
        float x = kButtonSpacing * (static_cast<float>(i) - 1.5f);
        BattleButton* button = ui::AddIconButton(world, panel, buttons[i].name, buttons[i].icon,
                                                 buttons[i].label, {x, kButtonsY, -0.01f});
        BindButton(*button, *component, buttons[i].operation);
        component->*buttons[i].field = button->GetComponent<engine::TouchArea>();
        // Cancel alone also answers the back key, so that key can never destroy or upgrade a
        // turret.
        if (buttons[i].operation == &TurretPanel::ClickCancel)
            button->gameObject().AddComponent<BackButton>();
    }
    return panel;
}

}  // namespace game
