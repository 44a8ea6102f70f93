#pragma once
// The player's orders for the headless simulation: lines "SECONDS VERB ARGS..." ('#' starts a
// comment), carried out on the first frame whose battle time has reached their SECONDS, in file
// order. A tap, and every order on a control, is the taps a finger would make there, pushed into
// the engine's input system and hit-tested there like any touch; a focus order puts the camera
// holder where a drag of the map would, and so do the orders on things on the map (bubbles,
// turrets, containers) whose target is out of view, before they tap it. An order the game does not take (no
// base selected, not enough energy, its control not shown or covered) is refused with a reason; that is an
// outcome, not an error. Every outcome goes to the battle's events. Gestures (drags, pinches) are
// pointer events spread over the frames that follow, as a finger's would be.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/math.h"

namespace engine {
class InputSystem;
class TouchArea;
}  // namespace engine

namespace game {

class PriceBubble;

struct PlayerOrder {
    enum class Verb {
        TAP,
        FOCUS,
        FOCUS_BASE,
        PRODUCE,
        CANCEL,
        BUY_BASE,
        BUY_TURRET,
        BUY_TRAP,
        TURRET_PANEL,
        OPEN_CONTAINER,
        SAVE,
        SPEED,
        PAUSE,
        RESUME,
        QUIT,
        UPGRADE_ROBOT,
        UPGRADE_TURRET,
        UPGRADE_PRODUCTION,
        DRAG,
        PINCH,
        ZOOM_BUTTON,
        TAP_SIGN,
        WAIT
    };
    // The buttons of the turret panel.
    enum class PanelAction { CANCEL, DESTROY, UPGRADE, INFO };
    double seconds = 0;
    // The line of the orders file; 0 for an order made while the battle runs (the autopilot's).
    int line = 0;
    Verb verb = Verb::TAP;
    // TAP and FOCUS: a world point; DRAG: where the finger goes down, in screen pixels (origin
    // bottom left); FOCUS_BASE and BUY_BASE: a base id; PRODUCE, CANCEL and UPGRADE_ROBOT: a
    // robot kind; UPGRADE_TURRET: a turret kind; SPEED: 1, 2 or 3; BUY_TURRET, BUY_TRAP and
    // TURRET_PANEL: a foundation's number in the battle's list of its kind; OPEN_CONTAINER: a
    // live container's number in the battle's list; TAP_SIGN: a shown sign's number in the state
    // file's order.
    engine::Vector2 point{};
    int number = 0;
    // DRAG: where the finger comes up, in screen pixels.
    engine::Vector2 point2{};
    // PINCH: how many times farther apart the two fingers end than they start (above 1 spreads
    // them, which zooms in); WAIT: real seconds.
    double value = 0;
    // BUY_TURRET and BUY_TRAP: the turret or trap kind to choose in the menu.
    int kind = 0;
    // TURRET_PANEL: the button to tap on the panel.
    PanelAction action = PanelAction::CANCEL;

    static const char* VerbName(Verb verb);
};

// The screen pixel that shows a world point, when it is in the main camera's view: where a
// finger taps a control.
std::optional<engine::Vector2> OnScreen(engine::Vector3 world);

// Parses an orders file. On a line that cannot be parsed returns nothing and sets error to one
// line naming the file's line.
std::optional<std::vector<PlayerOrder>> ParsePlayerOrders(std::string_view text, const std::string& fileName,
                                                          std::string& error);

// The order as a line of an orders file ("12.5 produce 2"): ParsePlayerOrders reads it back to
// the same order.
std::string FormatPlayerOrder(const PlayerOrder& order);

class PlayerOrders {
public:
    PlayerOrders(std::vector<PlayerOrder> orders, engine::InputSystem& input);

    // Carries out every order due at this battle time; call before each frame. While a gesture
    // is being made, or a wait runs, the orders due wait for it.
    void CarryOutDueOrders(double battleTime);
    bool Finished() const { return next_ >= orders_.size() && gestureFrames_.empty(); }
    // A gesture is being made or a wait runs: the orders after it wait.
    bool Busy() const { return !gestureFrames_.empty() || waitFrames_ > 0; }
    // One more order after those given (a menu script hands its battle orders over one by one).
    void Append(PlayerOrder order) { orders_.push_back(std::move(order)); }

private:
    // Empty when done; otherwise why the game refused it.
    std::string CarryOut(const PlayerOrder& order);
    std::string TapWorldPoint(engine::Vector2 world);
    std::string TapControl(engine::TouchArea* area, const char* hiddenReason, const char* disabledReason);
    // The same for a control on the map: when it is out of view the camera first goes to it, as
    // a focus order would.
    std::string TapOnMap(engine::TouchArea* area, const char* hiddenReason, const char* disabledReason);
    std::string BuyBase(int baseID);
    std::string BuyOnFoundation(bool bought, bool discovered, PriceBubble* bubble,
                                const std::function<bool()>& menuIsOpenForIt, engine::TouchArea* kindButton,
                                const std::function<bool()>& boughtTheKind);
    std::string BuyTurret(int foundation, int kind);
    std::string BuyTrap(int foundation, int kind);
    std::string UseTurretPanel(int foundation, PlayerOrder::PanelAction action);
    std::string OpenContainer(int container);
    // The orders of each part of the battle screen, each in its own file.
    std::string CarryOutCameraOrder(const PlayerOrder& order);
    std::string CarryOutTopPanelOrder(const PlayerOrder& order);
    std::string CarryOutUpgradeOrder(const PlayerOrder& order);
    std::string CarryOutSignOrder(const PlayerOrder& order);
    void PushTap(engine::Vector2 screen);
    // A gesture spans frames: frames[i] holds the pointer events of the i-th frame from now,
    // which reach the input system in that frame's event phase, as a finger's would.
    void QueueGesture(std::vector<std::vector<engine::InputEvent>> frames);
    // A pointer id no other order has used.
    std::int64_t NewPointer() { return nextPointer_++; }

    std::vector<PlayerOrder> orders_;
    std::size_t next_ = 0;
    engine::InputSystem& input_;
    // Each tap is a finger of its own, so two taps in one frame never merge.
    std::int64_t nextPointer_ = 1'000'000;
    std::deque<std::vector<engine::InputEvent>> gestureFrames_;
    // Frames the orders still wait for after a WAIT order.
    std::int64_t waitFrames_ = 0;
};

}  // namespace game
