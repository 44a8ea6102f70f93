/*
 * Builds the turret menu and turns a tap on one of its rows into a purchase. The builder makes the
 * panel, fills its rows from TurretData and the sprite catalogue, and ties each to a ClickOn
 * method that passes its kind number to TurretWasSelected. That method works on the foundation
 * stored in the menu, so the reference must be set before a row can be tapped. Refusals and
 * cancelling go through Close, while a purchase restores the speed and hides the panel itself.
 */
#include "game/ui/battle/choose_turret_panel.h"

#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The menu's plate, 1360 x 1760 art, centred in the view: the title, the kinds' rows top to
// bottom by kind, the cancel button.
constexpr float kTitleY = 7.7f;
// Rows land at y 5.2, 2.3, -0.6 and -3.5. The cancel button at -6.3 is 2.8 below the last one, so
// a fifth row, at -6.4, would lie on it.
constexpr float kFirstRowY = 5.2f;
constexpr float kRowSpacing = 2.9f;
constexpr float kCancelY = -6.3f;
constexpr float kTitleEm = 0.7f;

}  // namespace

void ChooseTurretPanel::CancelButtonClicked() { Close(); }

void ChooseTurretPanel::TurretWasSelected(int turretID) {
    TurretFoundation* foundation = selectedTurretFoundationScript.Get();
    if (!foundation) {
        engine::Debug::LogError("ERROR! selectedTurretFoundationScript should not be null");
        Close();
        return;
    }
    BattleData* battle = BattleData::Instance();
    const int price = TurretData::energyToBuyTurret;
    // The bubble's tap checked the price, but the energy may have changed since, and a second
    // tap must not buy the same foundation twice: then nothing is bought or charged.
    if (foundation->turretIsBought || !(price < battle->Energy())) {
        // Energy has to exceed the price, not just equal it: with a price of 50, an energy of 50
        // is refused and 51 leaves 1.
        Close();
        return;
    }
    foundation->buyTurretSignIsShown = false;
    // This path does not call Close, so it needs both this line and the SetActive at its end; a
    // return added in between would leave the menu open.
    engine::Time::SetTimeScale(battle->timeScale);
    battle->SetEnergy(battle->Energy() - price);
    foundation->turretIsBought = true;
    foundation->BuildTurretWithThisID(turretID);
    BattleEvents::Emit("turretBought", {{"column", foundation->thisTurretFoundationColumn},
                                        {"row", foundation->thisTurretFoundationRow},
                                        {"kind", turretID}});
    gameObject().SetActive(false);
}

void ChooseTurretPanel::Close() {
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    gameObject().SetActive(false);
}

engine::SceneObject* BuildChooseTurretPanel(engine::World& world, engine::SceneObject* panels,
                                            NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "ChooseWhatTurretToBuildPanel", "Textures/UI/ChooseTurretPanel",
                          ZPositions::battleInterface - 0.3f);
    auto* menu = panel->AddComponent<ChooseTurretPanel>();
    names.chooseWhatTurretToBuildtPanel = panel;

    engine::TextField* title =
        ui::AddTranslatedText(world, "Title", panel, "chooseTurret", {0, kTitleY, -0.01f}, kTitleEm);
    title->SetColor(ui::kTextOnDarkColor);

    using Choice = void (ChooseTurretPanel::*)();
    // The position in this list must equal the number its ClickOn method passes on, since the
    // picture, name and kindButtons entry of a row are looked up by the same index.
    const Choice choices[] = {&ChooseTurretPanel::ClickOnCannon, &ChooseTurretPanel::ClickOnRocketLauncher,
                              &ChooseTurretPanel::ClickOnOreGenerator,
                              &ChooseTurretPanel::ClickOnEnergyGenerator};
    // Without a catalogue the rows are still built and can be tapped, only with no picture.
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    for (int kind = 0; kind < 4; ++kind) {
        auto k = static_cast<std::size_t>(kind);
        BattleButton* row =
            ui::AddKindRow(world, panel, "Kind" + std::to_string(kind),
                           catalogue ? catalogue->GetTurretSpritebasedOnTurretID(kind) : nullptr,
                           std::string(TurretData::turretNameCode[k]), TurretData::energyToBuyTurret,
                           {0, kFirstRowY - kRowSpacing * static_cast<float>(kind), -0.01f});
        BindButton(*row, *menu, choices[k]);
        menu->kindButtons[k] = row->GetComponent<engine::TouchArea>();
    }
    BattleButton* cancel = ui::AddIconButton(world, panel, "Cancel", "Textures/UI/MenuButtonCancel", "cancel",
                                             {0, kCancelY, -0.01f});
    BindButton(*cancel, *menu, &ChooseTurretPanel::CancelButtonClicked);
    cancel->gameObject().AddComponent<BackButton>();
    menu->cancelButton = cancel->GetComponent<engine::TouchArea>();
    return panel;
}

}  // namespace game
