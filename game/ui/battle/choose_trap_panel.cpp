/*
 * Builds the trap menu and carries out the choice made in it. BuildChooseTrapPanel ties each row
 * and the cancel button to a method of ChooseTrapPanel and records the panel in NamesHolder. A tap
 * on a row ends in TrapWasSelected, which checks the foundation and the energy, takes the payment,
 * hands the kind to the foundation and announces the purchase. The foundation reference has to be
 * set before a row is tapped, and both a choice and a cancel end in Close.
 */
#include "game/ui/battle/choose_trap_panel.h"

#include <string>

#include "engine/log.h"
#include "engine/render/sprite_loader.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/trap_data.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The menu's plate, 1360 x 1480 art, centred in the view: the title, the kinds' rows top to
// bottom by kind, the cancel button.
constexpr float kTitleY = 6.3f;
// Rows land at y 3.8, 0.9 and -2.0, and the cancel button at -4.9 is one more step of 2.9 down, so
// a fourth row would cover it.
constexpr float kFirstRowY = 3.8f;
constexpr float kRowSpacing = 2.9f;
constexpr float kCancelY = -4.9f;
constexpr float kTitleEm = 0.7f;

}  // namespace

void ChooseTrapPanel::CancelButtonClicked() { Close(); }

void ChooseTrapPanel::TrapWasSelected(int turretID) {
    BattleData* battle = BattleData::Instance();
    engine::Time::SetTimeScale(battle->timeScale);
    TrapFoundation* foundation = selectedTrapFoundationScript.Get();
    if (!foundation) {
        // A menu opened without a foundation still closes, so the battle is not left stopped
        // behind it.
        engine::Debug::LogError("ERROR! selectedTrapFoundationScript should not be null");
        Close();
        return;
    }
    const int price = TrapData::trapPriceInEnergy;
    // The bubble's tap checked the price, but the energy may have changed since, and a second
    // tap must not buy the same foundation twice: then nothing is bought or charged.
    if (foundation->trapIsBought || !(price < battle->Energy())) {
        // The comparison is strict: at a price of 30, an energy of 30 buys nothing, while 31 buys
        // the trap and leaves 1.
        Close();
        return;
    }
    battle->SetEnergy(battle->Energy() - price);
    foundation->buyTrapSignIsShown = false;
    foundation->trapIsBought = true;
    // The foundation is already paid for and marked as bought when it gets the kind; the event
    // follows that call.
    foundation->BuildTrapWithThisID(turretID);
    BattleEvents::Emit("trapBought", {{"column", foundation->thisTrapFoundationColumn},
                                      {"row", foundation->thisTrapFoundationRow},
                                      {"kind", turretID}});
    Close();
}

void ChooseTrapPanel::Close() {
    engine::Time::SetTimeScale(BattleData::Instance()->timeScale);
    gameObject().SetActive(false);
}

engine::SceneObject* BuildChooseTrapPanel(engine::World& world, engine::SceneObject* panels,
                                          NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "ChooseWhatTrapToBuildPanel", "Textures/UI/ChooseTrapPanel",
                          ZPositions::battleInterface - 0.3f);
    auto* menu = panel->AddComponent<ChooseTrapPanel>();
    names.chooseWhatTrapToBuildtPanel = panel;

    engine::TextField* title =
        ui::AddTranslatedText(world, "Title", panel, "chooseTrap", {0, kTitleY, -0.01f}, kTitleEm);
    title->SetColor(ui::kTextOnDarkColor);

    using Choice = void (ChooseTrapPanel::*)();
    // Indexed by kind, like the pictures, names and kindButtons: reordering one list alone would
    // make a row sell a different trap from the one it shows.
    const Choice choices[] = {&ChooseTrapPanel::ClickOnIceTrap, &ChooseTrapPanel::ClickOnFireTrap,
                              &ChooseTrapPanel::ClickOnShieldTrap};
    for (int kind = 0; kind < 3; ++kind) {
        auto k = static_cast<std::size_t>(kind);
        // A picture not drawn yet leaves the row without one.
        BattleButton* row =
            ui::AddKindRow(world, panel, "Kind" + std::to_string(kind),
                           engine::SpriteLoader::LoadIfPresent(ChooseTrapPanel::kTrapPicturePaths[k]),
                           ChooseTrapPanel::kTrapNameCodes[k], TrapData::trapPriceInEnergy,
                           {0, kFirstRowY - kRowSpacing * static_cast<float>(kind), -0.01f});
        BindButton(*row, *menu, choices[k]);
        menu->kindButtons[k] = row->GetComponent<engine::TouchArea>();
    }
    BattleButton* cancel = ui::AddIconButton(world, panel, "Cancel", "Textures/UI/MenuButtonCancel", "cancel",
                                             {0, kCancelY, -0.01f});
    BindButton(*cancel, *menu, &ChooseTrapPanel::CancelButtonClicked);
    cancel->gameObject().AddComponent<BackButton>();
    menu->cancelButton = cancel->GetComponent<engine::TouchArea>();
    return panel;
}

}  // namespace game
