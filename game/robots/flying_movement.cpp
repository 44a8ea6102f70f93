/*
 * Hands steering and advancing to the shared movement base, with top speed as the turn factor and
 * braking near stopping targets enabled.
 */
#include "game/robots/flying_movement.h"

namespace game {

void FlyingMovement::RotateInTheDirectionOfTargetDuringFixedUpdate(
    engine::Vector2 vectorV2fromCurrentPosToTarget) {
    TurnTowardTarget(vectorV2fromCurrentPosToTarget, maxSpeed);
}

void FlyingMovement::MoveToTargetDuringFixedUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) {
    AccelerateAndAdvance(vectorV2fromCurrentPosToTarget, true);
}

}  // namespace game
