#include "game/bugs/bug_wasp_movement.h"

#include "engine/time.h"

namespace game {
namespace {

// A wasp turns at about six times maxSpeed radians per second.
constexpr float kTurnRate = 6;
// In flight a wasp covers twice its walking pace.
constexpr float kFlyingSpeedFactor = 2;
// Seconds between the two wing-beat pictures, whatever the speed.
constexpr float kWingBeatSeconds = 0.03f;

}  // namespace

void BugWaspMovement::ShowAttackAnimation() { ShowBitePictureBriefly(); }

void BugWaspMovement::ShowDeadSprite() { ShowThisSprite(kDeadPicture); }

void BugWaspMovement::ShowSpriteAnimation() {
    switch (thisAnimationState) {
        case BugAnimationState::FLYING:
            if (LimbsTimerPassed(kWingBeatSeconds)) ShowNextOf(flyingSpriteIDArray, flyingSpriteCounter);
            break;
        default: CycleWalkingPictures(); break;
    }
}

void BugWaspMovement::RotateInTheDirectionOfTargetDuringUpdate(
    engine::Vector2 vectorV2fromCurrentPosToTarget) {
    if (!TurnHeadingTowardTarget(vectorV2fromCurrentPosToTarget, kTurnRate)) {
        // Off the cone a wasp keeps doing what it did: in the air it flies on while it turns.
        currentSpeedValue = 0;
        return;
    }
    if (thisAnimationState != BugAnimationState::FLYING) thisAnimationState = BugAnimationState::MOVING;
}

void BugWaspMovement::MoveToTargetDuringUpdate(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    const float dt = engine::Time::deltaTime();
    switch (thisAnimationState) {
        case BugAnimationState::MOVING: AdvanceAlongHeading(maxSpeed * dt); break;
        case BugAnimationState::FLYING: AdvanceAlongHeading(maxSpeed * kFlyingSpeedFactor * dt); break;
        default: break;
    }
}

}  // namespace game
