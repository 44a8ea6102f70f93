// STAND-IN BODIES, NOT THE ROBOT CORE. The robot core (sprite modes, the wandering rule, the
// movement component) is being written beside the gatherers; these minimal bodies only let the
// gatherers build and be tested on their own. Delete this file when the robot core is merged:
// every function here is defined there, and the link fails until this file is gone.
#include "game/robots/main_robot_movement.h"
#include "game/robots/main_robot_script.h"

namespace game {

void MainRobotScript::TurnSpriteToNormal() {}
void MainRobotScript::TurnSpriteToSignal() {}
void MainRobotScript::TurnSpriteToFight() {}
void MainRobotScript::TurnSpriteToLoad() {}

engine::Vector3 MainRobotScript::FindWayPointDependingOnDistanceFromBase() { return transform().position(); }

MovementInstructions MainRobotScript::GenerateWaypointMovementInstruction() {
    return MovementInstructions(FindWayPointDependingOnDistanceFromBase(), nullptr,
                                MovementInstructions::TargetType::WAYPOINT, false, false);
}

// Stays where the robot is and draws nothing.
engine::Vector3 MainRobotScript::FindWayPointAroundMotherBase(float /*waypointDistance*/,
                                                              float /*homeLeash*/) {
    return transform().position();
}

// Keeps the order so that tests can read it; the robot does not move.
void MainRobotMovement::SetNewMovementInstructios(std::optional<MovementInstructions> instructions) {
    movementInstructions = instructions;
    if (movementInstructions)
        if (engine::SceneObject* target = movementInstructions->targetObject.Get())
            movementInstructions->targetPosition = target->transform().position();
}

}  // namespace game
