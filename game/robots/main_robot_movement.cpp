#include "game/robots/main_robot_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "game/core/helper_methods.h"
#include "game/core/unit_vector.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

// Inside this fraction of maxSpeed (in world units) of a target it stops at, a braking robot
// slows; it brakes only while faster than the lower fraction, and never below the floor.
constexpr float kBrakingDistanceFactor = 0.3f;
constexpr float kBrakingFromSpeedFactor = 0.1f;
constexpr float kBrakingFloorFactor = 0.2f;
constexpr float kBrakingPerSecondFactor = 0.5f;
// Within this |dot| of the heading's perpendicular the target counts as dead ahead or behind,
// and the robot steers straight at it instead of to a side.
constexpr float kStraightAheadBand = 0.05f;

}  // namespace

void MainRobotMovement::Awake() {
    currentSpeedValue = 0;
    currentMoveIncrementDirection = {0, 1};
    currentFaceDirection = {0, 1};
}

engine::Vector3 MainRobotMovement::CurrentTargetPoint() const {
    if (!movementInstructions) return transform().position();
    if (engine::SceneObject* followed = movementInstructions->targetObject.Get())
        return followed->transform().position();
    return movementInstructions->targetPosition;
}

void MainRobotMovement::FixedUpdate() {
    if (!movementInstructions) return;
    engine::Vector3 here = transform().position();
    engine::Vector3 target = CurrentTargetPoint();
    engine::Vector2 toTarget{target.x - here.x, target.y - here.y};
    float distance = toTarget.Magnitude();
    // Judged before this step's turn. A target where the robot already stands has no direction
    // to face: it counts as faced, so the order completes instead of turning for ever.
    bool looking = !HasDirection(toTarget) || RobotLookingApproximatlyAtTargetDirection(toTarget);
    float radius = movementInstructions->targetType == MovementInstructions::TargetType::ENEMY
                       ? kEnemyArrivalRadius
                       : kArrivalRadius;
    if (distance > radius) MoveToTargetDuringFixedUpdate(toTarget);
    RotateInTheDirectionOfTargetDuringFixedUpdate(toTarget);
    if (distance <= radius && looking) DoStuffIfArrivedToTarget(toTarget);
}

void MainRobotMovement::SetNewMovementInstructios(std::optional<MovementInstructions> instructions) {
    movementInstructions = std::move(instructions);
    if (movementInstructions) {
        if (engine::SceneObject* followed = movementInstructions->targetObject.Get())
            movementInstructions->targetPosition = followed->transform().position();
    }
    currentMoveIncrementDirection = currentFaceDirection;
}

bool MainRobotMovement::RobotLookingApproximatlyAtTargetDirection(
    engine::Vector2 vectorV2fromCurrentPosToTarget) const {
    if (!HasDirection(vectorV2fromCurrentPosToTarget)) return false;
    return Dot(UnitVector(vectorV2fromCurrentPosToTarget), currentFaceDirection) >= kLookingCone;
}

void MainRobotMovement::DoStuffIfArrivedToTarget(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    if (movementInstructions && movementInstructions->stopAfterThisTarget) currentSpeedValue = 0;
    movementInstructions.reset();
    // The logic usually hands over its next order from inside this call.
    if (MainRobotScript* logic = thisMainRobotScript.Get()) logic->MovementInstructionsWereCompleted();
}

void MainRobotMovement::TurnTowardTarget(engine::Vector2 vectorV2fromCurrentPosToTarget, float turnFactor) {
    engine::Vector2 heading = currentMoveIncrementDirection;
    engine::Vector2 toward = UnitVector(vectorV2fromCurrentPosToTarget);
    engine::Vector2 right{heading.y, -heading.x};
    engine::Vector2 left{-heading.y, heading.x};
    float rightward = Dot(toward, right);
    engine::Vector2 steer = std::fabs(rightward) <= kStraightAheadBand ? toward
                            : Dot(toward, left) > rightward            ? left
                                                                       : right;
    engine::Vector2 turned =
        heading + steer * (engine::Time::fixedDeltaTime() * turnFactor * turningCurveCoefficient);
    // A step that cancels the heading exactly would leave no direction: keep the old one.
    if (HasDirection(turned)) heading = UnitVector(turned);
    currentMoveIncrementDirection = heading;
    currentFaceDirection = heading;
    if (HelperMethods* helpers = HelperMethods::Instance())
        transform().SetEulerZ(-helpers->TransformDirectionToDegreesClockWise(heading));
}

void MainRobotMovement::AccelerateAndAdvance(engine::Vector2 vectorV2fromCurrentPosToTarget,
                                             bool classBrakes) {
    const float dt = engine::Time::fixedDeltaTime();
    const float top = maxSpeed;
    bool stopsHere = movementInstructions && movementInstructions->stopAfterThisTarget;
    if (classBrakes && stopsHere &&
        vectorV2fromCurrentPosToTarget.Magnitude() < kBrakingDistanceFactor * top &&
        currentSpeedValue > kBrakingFromSpeedFactor * top) {
        currentSpeedValue =
            std::max(currentSpeedValue - kBrakingPerSecondFactor * top * dt, kBrakingFloorFactor * top);
    } else if (currentSpeedValue < top) {
        currentSpeedValue = std::min(currentSpeedValue + top * acceleration * dt, top);
    }
    engine::Vector2 step = UnitVector(currentMoveIncrementDirection) * (currentSpeedValue * dt);
    engine::Vector3 position = transform().position();
    position.x += step.x;
    position.y += step.y;
    transform().SetPosition(position);
}

}  // namespace game
