/*
 * Asks for a store rating and records that the question was answered. The builder hangs a
 * RateGamePanel component on a modal panel, gives it the store page and binds the two buttons to
 * it. Yes opens the page first, and then both answers meet in Answered, which sets generalBool1 in
 * the profile, saves it and hides the panel.
 */
#include "game/ui/menu/rate_game_panel.h"

#include "engine/application.h"
#include "engine/log.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/menu/menu_building.h"

namespace game {
namespace {

constexpr float kQuestionY = 1.4f, kQuestionEm = 0.5f;
// As the quit question: Japanese lines (this / 1.2 characters) stay on the plate.
constexpr int kQuestionSymbols = 26;
constexpr float kButtonsY = -1.0f, kYesX = -2.2f, kNoX = 2.2f;
// Slightly less than the quit panel's -1.0, so this panel lies in front should both be open.
constexpr float kPanelZ = -1.1f;

}  // namespace

void RateGamePanel::RatePanelYesButton() {
    // A page that fails to open leaves only a warning in the log; the answer counts all the same.
    if (!engine::Application::OpenURL(storePage)) engine::Debug::LogWarning("could not open " + storePage);
    Answered();
}

void RateGamePanel::RatePanelNoButton() { Answered(); }

// Without a profile the panel still closes, but nothing records the answer.
void RateGamePanel::Answered() {
    if (GameData* profile = GameData::Instance()) {
        profile->generalBool1 = true;
        // The answer is kept at once: the panel must not come back after a quit.
        profile->SaveGameData3AndPrimary();
    }
    gameObject().SetActive(false);
}

engine::SceneObject* BuildRateGamePanel(engine::World& world, engine::SceneObject* holder, NamesHolder& names,
                                        const std::string& storePage) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, holder, "RateGamePanel", "Textures/UI/QuitToMenuPanel", kPanelZ);
    auto* rate = panel->AddComponent<RateGamePanel>();
    rate->storePage = storePage;
    names.rateGamePanel = panel;
    menu_ui::AddTranslatedText(world, "Question", panel, "rateQuestion", {0, kQuestionY, -0.01f}, kQuestionEm,
                               engine::TextAnchor::MIDDLE_CENTER, kQuestionSymbols);
    BattleButton* yes = ui::AddIconButton(world, panel, "Yes", "Textures/UI/MenuButtonOK", "rateYes",
                                          {kYesX, kButtonsY, -0.01f});
    BindButton(*yes, *rate, &RateGamePanel::RatePanelYesButton);
    BattleButton* no = ui::AddIconButton(world, panel, "No", "Textures/UI/MenuButtonCancel", "rateNo",
                                         {kNoX, kButtonsY, -0.01f});
    BindButton(*no, *rate, &RateGamePanel::RatePanelNoButton);
    no->gameObject().AddComponent<BackButton>();
    return panel;
}

}  // namespace game
