#pragma once
// What the battle asks of the screens around it, which sit above it: the menus implement it and
// the registry holds it (NamesHolder::screenFlow), so the battle never reaches up into the menus.
// With no menus (logic tests) nobody answers and a lost battle simply stops.
#include <string>

#include "engine/component.h"

namespace game {

class ScreenFlow : public engine::Component {
public:
    // The last base fell: the game-over sequence, once per battle.
    virtual void BattleLost() = 0;
    // The player confirmed leaving the battle: the menu, and the battlefield cleared a moment later.
    virtual void LeaveBattleForTheMenu() = 0;
    // The two buttons of the game-over screen.
    virtual void PlayAgain() = 0;
    virtual void BackToTheMenuAfterGameOver() = 0;
    // The running battle's score was set (to 0 or more): levels it unlocks open at once.
    virtual void BattleScoreReached(int score, int levelID) = 0;
    // A battle of the level was started or resumed outside the menus (the command line): the
    // battle screen at once, as if its level button had been pressed.
    virtual void ShowBattleScreen(int levelID) = 0;
    // Every screen off and the last menu screen shown again, for a profile put in place after
    // the start (a replayed session).
    virtual void ShowMenusAfresh() = 0;
    // For the state file: the registry's name of the screen shown, of the panel over it ("" for
    // none), and whether the black fade is on its way to the next screen.
    virtual std::string ScreenName() const = 0;
    virtual std::string PanelName() const = 0;
    virtual bool Fading() const = 0;
};

// The registry's flow, or nullptr.
ScreenFlow* CurrentScreenFlow();

}  // namespace game
