#include "game/robots/truck_movement.h"

#include "game/core/unit_vector.h"

namespace game {

void TruckMovement::RotateInTheDirectionOfTargetDuringFixedUpdate(
    engine::Vector2 vectorV2fromCurrentPosToTarget) {
    TurnTowardTarget(vectorV2fromCurrentPosToTarget, maxSpeed * kTurnFactorPerTopSpeed);
    // A target without direction counts as faced (the order completes this step).
    if (HasDirection(vectorV2fromCurrentPosToTarget) &&
        Dot(UnitVector(vectorV2fromCurrentPosToTarget), currentFaceDirection) < kLookingCone)
        currentSpeedValue = 0;
}

void TruckMovement::MoveToTargetDuringFixedUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) {
    AccelerateAndAdvance(vectorV2fromCurrentPosToTarget, false);
}

}  // namespace game
