#pragma once
// A script of the player's hands from the launch on, for the headless simulation: lines
// "SECONDS VERB ARGS..." ('#' starts a comment), SECONDS counted from the start of the run, carried
// out in file order on the first frame that has reached them. The menu verbs tap the menus'
// controls through the engine's input, as a finger would:
//   tap-button NAME        the shown control of that name (its object's name: Preferences, Back,
//                          Sound, PlayAgain, OK, ...), the frontmost one where several are shown
//   choose-level L         the button of level L on the menu screen shown
//   resume-level L         the resume button on level L's button
//   choose-difficulty D    on the settings screen: 0 medium, 1 easy, 2 hard
//   language ID            on the language screen: the entry of language ID (10 to 25)
//   back                   the back key (Escape)
// Every verb of the battle's orders works too, on the battle shown. An order waits while the
// black fade runs and while a battle order's gesture or wait is being made; one the game does not
// take is refused with a reason. Every outcome goes to the events.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/battle/player_orders.h"

namespace engine {
class InputSystem;
}

namespace game {

struct MenuOrder {
    enum class Verb { TAP_BUTTON, CHOOSE_LEVEL, RESUME_LEVEL, CHOOSE_DIFFICULTY, LANGUAGE, BACK, BATTLE };
    double seconds = 0;
    int line = 0;
    Verb verb = Verb::TAP_BUTTON;
    // TAP_BUTTON: the control's name.
    std::string name;
    // CHOOSE_LEVEL and RESUME_LEVEL: a level; CHOOSE_DIFFICULTY: a difficulty; LANGUAGE: an id.
    int number = 0;
    // BATTLE: the battle order of this line.
    PlayerOrder battleOrder;

    static const char* VerbName(Verb verb);
};

// Parses a menu script; on a line that cannot be parsed returns nothing and sets error to one
// line naming the file's line.
std::optional<std::vector<MenuOrder>> ParseMenuOrders(std::string_view text, const std::string& fileName,
                                                      std::string& error);

class MenuOrders {
public:
    MenuOrders(std::vector<MenuOrder> orders, engine::InputSystem& input);

    // Carries out every order due at this many seconds of the run; call before each frame.
    void CarryOutDueOrders(double runSeconds);
    bool Finished() const { return next_ >= orders_.size() && !battle_.Busy(); }
    // Taps the shown control of that name as tap-button does, now: "" when the finger went down
    // and up on it (it acts in the coming frame), else why not. No event is told.
    std::string TapNamed(const std::string& name);

private:
    // Empty when done; otherwise why the game refused it.
    std::string CarryOut(const MenuOrder& order);
    std::string Tap(engine::TouchArea* area);

    std::vector<MenuOrder> orders_;
    std::size_t next_ = 0;
    engine::InputSystem& input_;
    PlayerOrders battle_;
    std::int64_t nextPointer_ = 2'000'000;
    // The back key goes up one frame after it went down, as a finger lifts.
    bool keyUpPending_ = false;
};

}  // namespace game
