#pragma once
// `sim --play-again`: a lost battle does not end the run. When the game-over screen shows, its
// Play again button is tapped through the engine's input, as a finger would tap it, and the run
// goes on in the new battle the game makes of the same level and difficulty; once that battle is
// ready it gets the run's speed, as the first battle got it. Whatever plays the battle shown (a
// built-in player) finds the new battle there; the orders file is the first battle's.
#include <string>

#include "game/ui/menu/menu_orders.h"

namespace engine {
class InputSystem;
}

namespace app {

class PlayAgain {
public:
    // speed: the run's --speed, given to every new battle once it is ready.
    PlayAgain(engine::InputSystem& input, float speed);

    // Call after every frame. "" while all goes well; else why the run cannot go on, in one line
    // (the game-over screen did not take the tap, or the new battle did not become ready).
    std::string AfterFrame();
    // Battles played so far, the one shown included.
    int Battles() const { return battles_; }
    // Battle seconds summed over the battles played, the one shown up to now.
    double BattleSeconds() const;
    // A new battle is on its way: the old one was left by the tap and the new one is not ready.
    bool BetweenBattles() const { return stage_ != Stage::PLAYING; }

    // Frames a tap may go untaken, and a new battle may take to become ready, before the run
    // gives up; the fade and the creation take about a second.
    static constexpr int kPatienceFrames = 600;

private:
    enum class Stage { PLAYING, TAPPED };

    game::MenuOrders hand_;
    float speed_;
    Stage stage_ = Stage::PLAYING;
    int battles_ = 1;
    double finishedSeconds_ = 0;
    int waitedFrames_ = 0;
};

}  // namespace app
