#pragma once
// Which screen of the one scene is shown. Showing a screen turns every screen and panel off and
// the one wanted on, with or without the black fade; each screen is refreshed as it is shown
// (level buttons and unlocks, the switches, the language marker, the version, the music). The
// manager also runs the game-over sequence of a lost battle and clears the battlefield a moment
// after the player leaves it. It answers the battle's calls up to the menus (ScreenFlow).
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/core/screen_flow.h"
#include "game/core/singleton_mono.h"

namespace game {

class MenuManager : public SingletonMono<MenuManager, ScreenFlow> {
public:
    // The level whose button was pressed last; a restart after game over plays it again.
    int chosenLevelID = 0;
    // Scaled seconds since the manager was made (the rate panel waits for 120 of them).
    float secondsTheGameIsTurnedOn = 0;
    // The stored setting naming the last menu screen: 0 the main menu, 1 the second one.
    static constexpr const char* kLastMenuScreen = "lastMenuScreen";
    // How long the battlefield stays after the player left it, scaled seconds.
    static constexpr float kClearDelaySeconds = 0.1f;

    // Start-up: level buttons, the frame rate, every screen off, the last menu screen shown.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SwitchScreenToThis(engine::SceneObject* screen, bool trueIfTransitionEffect);
    void SceneTransitionFinished();
    void ShowMenuScreen();
    void MainScreenClickOnNextScreen();
    void MenuSecondScreenBackButton();
    void ShowMainMenuScreen();
    void RefreshLevelButtonsOnAllScreens();
    void CheckIfThereIsSavedLevelsData();
    void ShowPreferencesScreen();
    void ShowLanguagesScreen();
    void TurnMusicOnOrOff();
    void TurnOffAllScreens();
    void CreateLevelButtons();
    void GameOver();
    void RemoveScriptsFromBugsAndRobots();
    void ClearAllAfterDelay();
    engine::Routine ClearBattleFieldObjectsAndDataAfterDelay(float delay);

    // A new battle on chosenLevelID with the fade, and the tutorial while it was never shown.
    void StartNewBattleOnTheChosenLevel();
    // The saved battle of chosenLevelID read when the menu was shown, resumed with the fade;
    // false (nothing happens) when there is none.
    bool ResumeTheChosenLevel();

    // ScreenFlow.
    void BattleLost() override { GameOver(); }
    void LeaveBattleForTheMenu() override;
    void PlayAgain() override;
    void BackToTheMenuAfterGameOver() override;
    void BattleScoreReached(int score, int levelID) override;
    void ShowBattleScreen(int levelID) override;
    void ShowMenusAfresh() override {
        TurnOffAllScreens();
        ShowMenuScreen();
    }
    std::string ScreenName() const override { return ActiveScreenName(); }
    std::string PanelName() const override { return OpenPanelName(); }
    bool Fading() const override { return TransitionIsRunning(); }

    engine::SceneObject* activeScreen() const { return activeScreen_.Get(); }
    // The registry's name of the screen shown ("mainMenuScreen", "battleScreen", ...), and of
    // the panel over it when one is open ("gameOverScreen", "rateGamePanel", ...; "" for none).
    std::string ActiveScreenName() const;
    std::string OpenPanelName() const;
    // Whether the black fade is running (its middle not reached yet).
    bool TransitionIsRunning() const;

private:
    // Ends a clearing still waiting: a battle started meanwhile must not be cleared by it.
    void CancelPendingClear();
    // A new battle on chosenLevelID and the fade to it; false without the scene's managers.
    bool CreateTheChosenLevel();

    engine::Ref<engine::SceneObject> activeScreen_;
    engine::RoutineId pendingClear_ = 0;
    bool transitionRunning_ = false;
    friend class BlackObjectForTransitions;
};

}  // namespace game
