#pragma once
// The wasp (bugID 50 to 54): flies most of the way toward the nearest live base, lands, and then
// hunts robots, chasing the one it fights when it drives off. It never bites bases or traps and
// never turns on an attacker. With no robot to hunt it looks again every kRobotSearchSeconds.
#include <optional>

#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/movement_instructions.h"

namespace game {

class BugWasp : public MainBugScript {
public:
    // The wasp lands this fraction of the way from where it starts to the base.
    static constexpr float kFlightFraction = 0.6f;
    // Seconds from landing to the first robot search, and between searches that find nothing.
    static constexpr float kFirstRobotSearchSeconds = 0.7f;
    static constexpr float kRobotSearchSeconds = 5;
    // A robot closer than this, world units, is bitten again without a chase.
    static constexpr float kBiteReach = 1.8f;
    // No robot is farther than this from a wasp that looks for one.
    static constexpr float kRobotSearchLimit = 9999;

    void Initiate() override;
    void ThisMovementInsructionsWereCompleted() override;

    // The flight toward the nearest live base, ending kFlightFraction of the way there; empty
    // (the wasp hovers) when no base is left.
    std::optional<MovementInstructions> GenerateFlyingMovingInstructions();
    // After targetRobot, following it while it lives; empty when it is gone.
    std::optional<MovementInstructions> GenerateMovingInstructionsToRobot() const;
    // The nearest live robot; the earlier in the list on a tie; nullptr when there is none.
    engine::SceneObject* FindClosestRobot() const;
    bool TargetRobotIsClose() const;

private:
    // Goes for the nearest robot, or looks again kRobotSearchSeconds later.
    void SearchForRobotNow();
    engine::Routine SearchForRobotLater(float delay);
    void GoForTargetRobot();
};

}  // namespace game
