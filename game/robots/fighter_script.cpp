#include "game/robots/fighter_script.h"

namespace game {

void FighterScript::Initiate() {
    targetEnemy.Reset();
    MainRobotScript::Initiate();
    thisFighterState = FighterState::SEARCHING_FOR_TARGETS;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
    // Far past the search interval, so the first bug search may run on the first frame.
    enemyPingTimer = 100;
    containerPingTimer = 0;
}

void FighterScript::MovementInstructionsWereCompleted() {
    switch (thisFighterState) {
        case FighterState::SEARCHING_FOR_TARGETS:
            TurnSpriteToNormal();
            GiveMovementOrder(GenerateWaypointMovementInstruction());
            break;
        // Entered only by the hunt, containers and tap commands, which are not built yet.
        case FighterState::MOVING_TO_ENEMY:
        case FighterState::FIGHTING_ENEMY:
        case FighterState::MOVING_TO_CONTAINER:
        case FighterState::OPENING_CONTAINER:
        case FighterState::MOVING_TO_TAP_POINT:
        case FighterState::WAITING_AT_TAP_POINT: break;
    }
}

engine::Vector3 FighterScript::FindWayPointDependingOnDistanceFromBase() {
    return FindWayPointAroundMotherBase(waypointDistance, kWanderingLeash);
}

std::string FighterScript::StateName() const {
    switch (thisFighterState) {
        case FighterState::SEARCHING_FOR_TARGETS: return "SEARCHING_FOR_TARGETS";
        case FighterState::MOVING_TO_ENEMY: return "MOVING_TO_ENEMY";
        case FighterState::FIGHTING_ENEMY: return "FIGHTING_ENEMY";
        case FighterState::MOVING_TO_CONTAINER: return "MOVING_TO_CONTAINER";
        case FighterState::OPENING_CONTAINER: return "OPENING_CONTAINER";
        case FighterState::MOVING_TO_TAP_POINT: return "MOVING_TO_TAP_POINT";
        case FighterState::WAITING_AT_TAP_POINT: return "WAITING_AT_TAP_POINT";
    }
    return "";
}

}  // namespace game
