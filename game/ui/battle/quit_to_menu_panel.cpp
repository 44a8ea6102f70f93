#include "game/ui/battle/quit_to_menu_panel.h"

#include "engine/application.h"
#include "engine/time.h"
#include "game/core/names_holder.h"
#include "game/core/screen_flow.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The plate, 1000 x 620 art, centred in the view: the question, then OK at the left and cancel
// at the right, far enough apart that a thumb does not hit both.
constexpr float kQuestionY = 1.5f;
constexpr float kQuestionEm = 0.6f;
constexpr float kButtonsY = -0.9f;
constexpr float kOkX = -2.2f;
constexpr float kCancelX = 2.2f;
// In front of every panel but the pause panel, which a loss of focus may put over it.
constexpr float kPanelZ = ZPositions::battleInterface - 0.7f;

}  // namespace

void QuitToMenuPanel::OKClicked() {
    engine::Time::SetTimeScale(1);
    // The next battle must not open under the question.
    gameObject().SetActive(false);
    if (ScreenFlow* flow = CurrentScreenFlow()) {
        flow->LeaveBattleForTheMenu();
    } else {
        engine::Application::Quit();
    }
}

void QuitToMenuPanel::CancelClicked() {
    gameObject().SetActive(false);
    ResumeBattleUnlessAPanelStopsIt();
}

engine::SceneObject* BuildQuitToMenuPanel(engine::World& world, engine::SceneObject* panels,
                                          NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "QuitToMenuPanel", "Textures/UI/QuitToMenuPanel", kPanelZ);
    auto* quit = panel->AddComponent<QuitToMenuPanel>();
    names.battleScreenQuitToMenuPanel = panel;

    engine::TextField* question =
        ui::AddTranslatedText(world, "Question", panel, "quitToMenu", {0, kQuestionY, -0.01f}, kQuestionEm);
    question->SetColor(ui::kTextOnDarkColor);

    BattleButton* ok =
        ui::AddIconButton(world, panel, "OK", "Textures/UI/MenuButtonOK", "ok", {kOkX, kButtonsY, -0.01f});
    BindButton(*ok, *quit, &QuitToMenuPanel::OKClicked);
    quit->okButton = ok->GetComponent<engine::TouchArea>();
    BattleButton* cancel = ui::AddIconButton(world, panel, "Cancel", "Textures/UI/MenuButtonCancel", "cancel",
                                             {kCancelX, kButtonsY, -0.01f});
    BindButton(*cancel, *quit, &QuitToMenuPanel::CancelClicked);
    cancel->gameObject().AddComponent<BackButton>();
    quit->cancelButton = cancel->GetComponent<engine::TouchArea>();
    return panel;
}

}  // namespace game
