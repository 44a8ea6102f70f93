/*
 * Builds the screen that offers a saved battle and carries out its three choices. The component
 * keeps no level of its own: the level was put in the menu manager's chosenLevelID before this
 * screen came up, and both resume and new act on that. Each handler does nothing if the manager is
 * absent.
 */
#include "game/ui/menu/load_game_or_start_new_screen.h"

#include "game/core/names_holder.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_building.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

constexpr float kQuestionY = 5.2f, kQuestionEm = 0.62f;
constexpr int kQuestionSymbols = 28;
constexpr float kResumeY = 1.4f, kNewY = -1.0f, kBackY = -7.6f;

}  // namespace

// Leads to the main menu whichever screen the level was picked on.
void LoadGameOrStartNewScreen::BackButtonPressed() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->mainMenuScreen.Get(), true);
}

void LoadGameOrStartNewScreen::LoadButtonPressed() {
    if (MenuManager* manager = MenuManager::Instance()) manager->ResumeTheChosenLevel();
}

void LoadGameOrStartNewScreen::NewButtonPressed() {
    if (MenuManager* manager = MenuManager::Instance()) manager->StartNewBattleOnTheChosenLevel();
}

engine::SceneObject* BuildLoadGameOrStartNewScreen(engine::World& world, engine::SceneObject* holder,
                                                   NamesHolder& names) {
    engine::SceneObject* screen = menu_ui::AddScreen(world, holder, "LoadGameOrStartNewGameScreen");
    // Recorded so that a level button can switch to this screen when its level has a saved battle.
    names.LoadGameOrStartNewGameScreen = screen;
    // Created before the buttons, since each of them is bound to a method of this component.
    auto* component = screen->AddComponent<LoadGameOrStartNewScreen>();
    ui::AddSpriteObject(world, "Plate", screen, "Textures/UI/Menu/SidePlate", {0, 0, 0});
    menu_ui::AddTranslatedText(world, "Question", screen, "resumeQuestion", {0, kQuestionY, -0.02f},
                               kQuestionEm, engine::TextAnchor::MIDDLE_CENTER, kQuestionSymbols);
    BindButton(*menu_ui::AddWideButton(world, screen, "Resume", "Textures/UI/MenuButtonPlay", "resumeBattle",
                                       {0, kResumeY, -0.02f}),
               *component, &LoadGameOrStartNewScreen::LoadButtonPressed);
    BindButton(*menu_ui::AddWideButton(world, screen, "New", "Textures/UI/Menu/IconNext", "newBattle",
                                       {0, kNewY, -0.02f}),
               *component, &LoadGameOrStartNewScreen::NewButtonPressed);
    BattleButton* back = menu_ui::AddWideButton(world, screen, "Back", "Textures/UI/Menu/IconBack", "back",
                                                {0, kBackY, -0.02f});
    BindButton(*back, *component, &LoadGameOrStartNewScreen::BackButtonPressed);
    // Of the three buttons only this one also carries the BackButton component.
    back->gameObject().AddComponent<BackButton>();
    return screen;
}

}  // namespace game
