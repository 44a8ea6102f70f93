#include "game/robots/builder_script.h"

namespace game {

void BuilderScript::Initiate() {
    targetBase.Reset();
    targetTurret.Reset();
    targetTrap.Reset();
    MainRobotScript::Initiate();
    thisBuilderState = BuilderState::WAITING;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
    basePingTimer = 0;
    checkIfBaseIsAttackedTimer = 0;
}

void BuilderScript::MovementInstructionsWereCompleted() {
    switch (thisBuilderState) {
        case BuilderState::WAITING: GiveMovementOrder(GenerateWaypointMovementInstruction()); break;
        // Entered only by the search for work, which is not built yet.
        case BuilderState::MOVING_TO_BASE:
        case BuilderState::BUILDING_OR_REPAIRING_BASE:
        case BuilderState::MOVING_TO_TURRET:
        case BuilderState::BUILDING_OR_REPAIRING_TURRET:
        case BuilderState::MOVING_TO_TRAP:
        case BuilderState::BUILDING_OR_REPAIRING_TRAP: break;
    }
}

engine::Vector3 BuilderScript::FindWayPointDependingOnDistanceFromBase() {
    return FindWayPointAroundMotherBase(waypointDistance, kWanderingLeash);
}

std::string BuilderScript::StateName() const {
    switch (thisBuilderState) {
        case BuilderState::WAITING: return "WAITING";
        case BuilderState::MOVING_TO_BASE: return "MOVING_TO_BASE";
        case BuilderState::BUILDING_OR_REPAIRING_BASE: return "BUILDING_OR_REPAIRING_BASE";
        case BuilderState::MOVING_TO_TURRET: return "MOVING_TO_TURRET";
        case BuilderState::BUILDING_OR_REPAIRING_TURRET: return "BUILDING_OR_REPAIRING_TURRET";
        case BuilderState::MOVING_TO_TRAP: return "MOVING_TO_TRAP";
        case BuilderState::BUILDING_OR_REPAIRING_TRAP: return "BUILDING_OR_REPAIRING_TRAP";
    }
    return "";
}

}  // namespace game
