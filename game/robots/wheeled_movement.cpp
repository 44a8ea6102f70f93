#include "game/robots/wheeled_movement.h"

#include <algorithm>

namespace game {

void WheeledMovement::RotateInTheDirectionOfTargetDuringFixedUpdate(
    engine::Vector2 vectorV2fromCurrentPosToTarget) {
    // Reckoned with at least two thirds of the top speed, so a slow start still turns.
    float turningSpeed = std::max(currentSpeedValue, maxSpeed / 1.5f);
    // A robot with no top speed does not turn (rather than divide by zero).
    float factor = maxSpeed > 0 ? turningSpeed * turningSpeed / maxSpeed : 0.0f;
    TurnTowardTarget(vectorV2fromCurrentPosToTarget, factor);
}

void WheeledMovement::MoveToTargetDuringFixedUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) {
    AccelerateAndAdvance(vectorV2fromCurrentPosToTarget, true);
}

}  // namespace game
