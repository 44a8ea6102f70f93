/*
 * Lays out the game-over screen and handles its two buttons. BuildGameOverScreen creates the
 * panel, leaves its three result lines for others to fill through NamesHolder, and binds the
 * buttons to GameOverScript. Either button first restores the time scale and hides the screen, and
 * then hands over to the current ScreenFlow, if there is one.
 */
#include "game/ui/battle/game_over_script.h"

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/screen_flow.h"
#include "game/core/z_positions.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The plate, 1300 x 1100 art, with the fallen base at its top: the title's band (y 372..496 px),
// three lines (centred at 575, 665, 755) and the buttons' row (856..1040).
constexpr float kTitleY = 1.16f, kTitleEm = 0.8f;
// Heights come from the art at 100 pixels to a unit, measured up from its middle row, 550: the
// first line, centred at 575, gets (550 - 575) / 100 = -0.25.
constexpr float kDifficultyY = -0.25f, kScoreY = -1.15f, kBestY = -2.05f, kLineEm = 0.58f;
constexpr float kButtonsY = -3.6f, kAgainX = -2.9f, kMenuX = 2.9f;
// In front of the pause and quit panels (their planes are up to 0.7 in front of the interface).
constexpr float kScreenZ = ZPositions::battleInterface - 1.0f;

// With no battle data left, the clock falls back to normal speed, 1, so that it does not stay
// stopped.
void Resume() {
    const BattleData* battle = BattleData::Instance();
    engine::Time::SetTimeScale(battle ? battle->timeScale : 1);
}

engine::TextField* AddLine(engine::World& world, const char* name, engine::SceneObject* parent, float y,
                           float em) {
    engine::TextField* text = ui::AddText(world, name, parent, {0, y, -0.01f}, em);
    text->SetColor(ui::kTextOnDarkColor);
    return text;
}

BattleButton* AddButton(engine::World& world, engine::SceneObject* parent, const char* name, const char* icon,
                        const char* textID, float x) {
    return ui::AddIconButton(world, parent, name, icon, textID, {x, kButtonsY, -0.01f});
}

}  // namespace

void GameOverScript::YesButtonClicked() {
    Resume();
    gameObject().SetActive(false);
    NamesHolder* names = NamesHolder::Instance();
    // Puts the camera holder back at its parent's origin before the new battle, so a view moved
    // during the last one does not carry over.
    if (engine::SceneObject* holder = names ? names->cameraHolder.Get() : nullptr)
        holder->transform().SetLocalPosition({0, 0, 0});
    if (ScreenFlow* flow = CurrentScreenFlow()) flow->PlayAgain();
}

void GameOverScript::NoButtonClicked() {
    Resume();
    gameObject().SetActive(false);
    if (ScreenFlow* flow = CurrentScreenFlow()) flow->BackToTheMenuAfterGameOver();
}

engine::SceneObject* BuildGameOverScreen(engine::World& world, engine::SceneObject* panels,
                                         NamesHolder& names) {
    engine::SceneObject* screen =
        ui::AddModalPanel(world, panels, "GameOverScreen", "Textures/UI/Menu/GameOverPlate", kScreenZ);
    auto* script = screen->AddComponent<GameOverScript>();
    names.gameOverScreen = screen;
    ui::AddTranslatedText(world, "Title", screen, "gameOver", {0, kTitleY, -0.01f}, kTitleEm)
        ->SetColor(ui::kTextOnDarkColor);
    // The registry keeps the lines' scene objects, not their text fields, so code that fills them
    // in has to get the TextField from the object.
    names.gameOverDifficultyText = &AddLine(world, "Difficulty", screen, kDifficultyY, kLineEm)->gameObject();
    names.gameOverScoreText = &AddLine(world, "Score", screen, kScoreY, kLineEm)->gameObject();
    names.gameOverPreviousHighScoreText =
        &AddLine(world, "PreviousHighScore", screen, kBestY, kLineEm)->gameObject();
    BindButton(*AddButton(world, screen, "PlayAgain", "Textures/UI/MenuButtonPlay", "playAgain", kAgainX),
               *script, &GameOverScript::YesButtonClicked);
    BattleButton* menu =
        AddButton(world, screen, "BackToMenu", "Textures/UI/Menu/IconBack", "backToMenu", kMenuX);
    BindButton(*menu, *script, &GameOverScript::NoButtonClicked);
    menu->gameObject().AddComponent<BackButton>();
    return screen;
}

}  // namespace game
