#include "game/bugs/main_bug_movement.h"

#include "game/bugs/main_bug_script.h"
#include "game/core/unit_vector.h"
#include "game/robots/main_robot_script.h"

namespace game {

void MainBugMovement::Awake() {
    if (!thisBugSpriteRenderer) thisBugSpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void MainBugMovement::Update() {
    if (thisAnimationState == BugAnimationState::STAYING_DEAD) return;
    if (thisAnimationState != BugAnimationState::NOT_ANIMATING) ShowSpriteAnimation();
    if (!movementInstructions) return;
    if (thisAnimationState != BugAnimationState::FLYING && thisAnimationState != BugAnimationState::MOVING &&
        thisAnimationState != BugAnimationState::ROTATING)
        return;
    // Bugs chase live robots; other target objects (trap foundations) stay where they were.
    if (engine::SceneObject* followed = movementInstructions->targetObject.Get()) {
        const MainRobotScript* robot = followed->GetComponent<MainRobotScript>();
        if (robot && !robot->IsDead() && robot->thisRobotCurrentHealth > 0)
            movementInstructions->targetPosition = followed->transform().position();
    }
    engine::Vector3 here = transform().position();
    engine::Vector2 toTarget{movementInstructions->targetPosition.x - here.x,
                             movementInstructions->targetPosition.y - here.y};
    // A target where the bug already stands has no direction to face: that is arrival.
    if (!HasDirection(toTarget)) {
        DoStuffIfArrivedToTargetAndTurnedToTarget(toTarget);
        return;
    }
    RotateInTheDirectionOfTargetDuringUpdate(toTarget);
    if (!movementInstructions->trueIfOnlyRotating) {
        MoveToTargetDuringUpdate(toTarget);
        float radius = movementInstructions->targetType == MovementInstructions::TargetType::BASE
                           ? kBaseArrivalRadius
                           : kArrivalRadius;
        if (!(toTarget.Magnitude() < radius)) return;
    }
    if (BugLookingApproximatlyAtTargetDirection(toTarget))
        DoStuffIfArrivedToTargetAndTurnedToTarget(toTarget);
}

void MainBugMovement::SetNewMovementInstructios(std::optional<MovementInstructions> instructions) {
    movementInstructions = std::move(instructions);
    if (movementInstructions) currentMoveIncrementDirection = currentFaceDirection;
}

void MainBugMovement::ShowThisSprite(int spriteID) {
    engine::SpriteRenderer* renderer = thisBugSpriteRenderer.Get();
    if (!renderer || spriteID < 0 || static_cast<std::size_t>(spriteID) >= thisBugSprites.size()) return;
    renderer->SetSprite(thisBugSprites[static_cast<std::size_t>(spriteID)]);
}

bool MainBugMovement::BugLookingApproximatlyAtTargetDirection(engine::Vector2 v) const {
    if (!HasDirection(v)) return false;
    return Dot(UnitVector(v), currentFaceDirection) >= kLookingCone;
}

void MainBugMovement::DoStuffIfArrivedToTargetAndTurnedToTarget(
    engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    thisAnimationState = BugAnimationState::NOT_ANIMATING;
    if (movementInstructions && movementInstructions->stopAfterThisTarget) currentSpeedValue = 0;
    movementInstructions.reset();
    // The logic usually hands over its next order from inside this call.
    if (MainBugScript* logic = bugScript.Get()) logic->ThisMovementInsructionsWereCompleted();
}

}  // namespace game
