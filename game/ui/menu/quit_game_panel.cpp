/*
 * Asks the player to confirm leaving the game. The builder makes the modal panel, adds the
 * QuitGamePanel component to it and binds the two buttons to that component's methods: one ends
 * the application, the other hides the panel. The panel is entered in names so that code elsewhere
 * can reach it.
 */
#include "game/ui/menu/quit_game_panel.h"

#include "engine/application.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/menu/menu_building.h"

namespace game {
namespace {

// The plate of the battle's questions, 1000 x 620 art.
constexpr float kQuestionY = 1.5f, kQuestionEm = 0.6f;
constexpr int kQuestionSymbols = 26;
constexpr float kButtonsY = -0.9f, kOkX = -2.2f, kCancelX = 2.2f;
constexpr float kPanelZ = -1.0f;

}  // namespace

void QuitGamePanel::OKClicked() { engine::Application::Quit(); }

// The panel is hidden, not destroyed, so the reference in names stays good and the question can be
// asked again.
void QuitGamePanel::CancelClicked() { gameObject().SetActive(false); }

engine::SceneObject* BuildQuitGamePanel(engine::World& world, engine::SceneObject* holder,
                                        NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, holder, "QuitGamePanel", "Textures/UI/QuitToMenuPanel", kPanelZ);
    auto* quit = panel->AddComponent<QuitGamePanel>();
    names.battleScreenQuitGamePanel = panel;
    menu_ui::AddTranslatedText(world, "Question", panel, "quitGameQuestion", {0, kQuestionY, -0.01f},
                               kQuestionEm, engine::TextAnchor::MIDDLE_CENTER, kQuestionSymbols);
    BindButton(
        *ui::AddIconButton(world, panel, "OK", "Textures/UI/MenuButtonOK", "ok", {kOkX, kButtonsY, -0.01f}),
        *quit, &QuitGamePanel::OKClicked);
    BattleButton* cancel = ui::AddIconButton(world, panel, "Cancel", "Textures/UI/MenuButtonCancel", "cancel",
                                             {kCancelX, kButtonsY, -0.01f});
    BindButton(*cancel, *quit, &QuitGamePanel::CancelClicked);
    cancel->gameObject().AddComponent<BackButton>();
    return panel;
}

}  // namespace game
