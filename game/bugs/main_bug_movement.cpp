/*
 * Carries out a bug's order frame by frame: Update draws, refreshes the place of a followed robot,
 * turns, steps and tests for arrival. Turning and stepping are virtual, and the derived kinds
 * build them from the shared helpers here. Arrival drops the order and calls the logic, which may
 * store the next one before the call returns. thisAnimationState ties the parts together, as it
 * selects the pictures and decides whether an order is carried out at all. The facing tests rely
 * on the facing being a unit vector.
 */
#include "game/bugs/main_bug_movement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/helper_methods.h"
#include "game/core/unit_vector.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

// Within this |dot| of the heading's perpendicular the target counts as dead ahead or behind.
constexpr float kStraightAheadBand = 0.05f;
// World units walked per change of the legs' picture.
constexpr float kLimbStride = 0.1f;
// How long a bite shows, seconds.
constexpr float kBitePictureSeconds = 0.15f;

}  // namespace

void MainBugMovement::Awake() {
    if (!thisBugSpriteRenderer) thisBugSpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void MainBugMovement::Update() {
    if (thisAnimationState == BugAnimationState::STAYING_DEAD) return;
    if (thisAnimationState != BugAnimationState::NOT_ANIMATING) ShowSpriteAnimation();
    if (!movementInstructions) return;
    // An order given while the bug is not animating, attacking or exploding is kept, but waits
    // here until the state changes.
    if (thisAnimationState != BugAnimationState::FLYING && thisAnimationState != BugAnimationState::MOVING &&
        thisAnimationState != BugAnimationState::ROTATING)
        return;
    // Bugs chase live robots; other target objects (trap foundations) stay where they were.
    if (engine::SceneObject* followed = movementInstructions->targetObject.Get()) {
        const MainRobotScript* robot = followed->GetComponent<MainRobotScript>();
        // Once the robot is dead its last place stays the target, so the bug still finishes the
        // walk and its logic gets the call in which to choose anew.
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
        // toTarget was measured before this frame's step, so arrival is noticed a frame after the
        // bug crosses the radius. The comparison is strict: exactly 2 units from a base is not
        // there yet.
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
    // An index outside the template's pictures is ignored and the picture already shown stays.
    if (!renderer || spriteID < 0 || static_cast<std::size_t>(spriteID) >= thisBugSprites.size()) return;
    renderer->SetSprite(thisBugSprites[static_cast<std::size_t>(spriteID)]);
}

bool MainBugMovement::BugLookingApproximatlyAtTargetDirection(engine::Vector2 v) const {
    if (!HasDirection(v)) return false;
    // Both are unit vectors, so the dot product is the cosine of the angle between them: 10
    // degrees off gives 0.985 and passes, 20 degrees gives 0.94 and fails.
    return Dot(UnitVector(v), currentFaceDirection) >= kLookingCone;
}

void MainBugMovement::DoStuffIfArrivedToTargetAndTurnedToTarget(
    engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    // State and order are cleared before the logic is called; clearing them afterwards would wipe
    // out the order it has just given.
    thisAnimationState = BugAnimationState::NOT_ANIMATING;
    if (movementInstructions && movementInstructions->stopAfterThisTarget) currentSpeedValue = 0;
    movementInstructions.reset();
    // The logic usually hands over its next order from inside this call.
    if (MainBugScript* logic = bugScript.Get()) logic->ThisMovementInsructionsWereCompleted();
}

// Adds a small step to the unit heading and normalises the sum. With heading (0, 1), a target to
// the right, maxSpeed 1.8, turnRate 6 and a frame of 0.02 s, the step is 0.216, which gives about
// 12 degrees.
bool MainBugMovement::TurnHeadingTowardTarget(engine::Vector2 vectorV2fromCurrentPosToTarget,
                                              float turnRate) {
    engine::Vector2 heading = currentMoveIncrementDirection;
    engine::Vector2 right{heading.y, -heading.x};
    engine::Vector2 left{-heading.y, heading.x};
    engine::Vector2 toward = UnitVector(vectorV2fromCurrentPosToTarget);
    float rightward = Dot(toward, right);
    engine::Vector2 step = right;
    trueIfRotatingToTheRight = true;
    if (std::fabs(rightward) > kStraightAheadBand) {
        if (Dot(toward, left) > rightward) {
            step = left;
            trueIfRotatingToTheRight = false;
        }
    } else if (Dot(heading, vectorV2fromCurrentPosToTarget) > 0) {
        // Nearly ahead, a pull toward the target cannot swing past it as a sideways step could.
        // Straight behind, the step to the right stays, because a pull backwards would shorten the
        // heading instead of turning it.
        step = toward;
    }
    engine::Vector2 turned = heading + step * (engine::Time::deltaTime() * maxSpeed * turnRate);
    // No step of these can cancel a heading, but a heading without direction (a damaged record)
    // stays as it is rather than become NaN.
    if (HasDirection(turned)) heading = UnitVector(turned);
    currentMoveIncrementDirection = heading;
    currentFaceDirection = heading;
    // Without the helper the heading still turns; only the drawn rotation stays as it was.
    if (HelperMethods* helpers = HelperMethods::Instance())
        transform().SetEulerZ(-helpers->TransformDirectionToDegreesClockWise(heading));
    return BugLookingApproximatlyAtTargetDirection(vectorV2fromCurrentPosToTarget);
}

void MainBugMovement::StandToTurnOrWalk(bool facesTarget) {
    if (facesTarget) {
        thisAnimationState = BugAnimationState::MOVING;
        return;
    }
    currentSpeedValue = 0;
    thisAnimationState = BugAnimationState::ROTATING;
}

void MainBugMovement::WalkAlongHeading() {
    if (thisAnimationState != BugAnimationState::MOVING) return;
    const float dt = engine::Time::deltaTime();
    // With maxSpeed 1.5 and acceleration 0.3 the value grows by 0.45 a second and is full after
    // about 3.3 seconds; the cap stops a long frame from overshooting.
    if (currentSpeedValue < maxSpeed)
        currentSpeedValue = std::min(currentSpeedValue + maxSpeed * acceleration * dt, maxSpeed);
    AdvanceAlongHeading(maxSpeed * dt);
}

void MainBugMovement::AdvanceAlongHeading(float distance) {
    engine::Vector3 position = transform().position();
    position.x += currentMoveIncrementDirection.x * distance;
    position.y += currentMoveIncrementDirection.y * distance;
    transform().SetPosition(position);
}

void MainBugMovement::CycleWalkingPictures() {
    // Walking and turning share one timer but keep separate counters, so each cycle resumes at the
    // picture where it was left.
    switch (thisAnimationState) {
        case BugAnimationState::MOVING:
            if (LimbsTimerPassed(LimbPictureSeconds()))
                ShowNextOf(movementSpriteIDArray, movementSpriteCounter);
            break;
        case BugAnimationState::ROTATING:
            if (!LimbsTimerPassed(LimbPictureSeconds())) break;
            if (trueIfRotatingToTheRight)
                ShowNextOf(turningRightSpriteIDArray, turningRightSpriteCounter);
            else
                ShowNextOf(turningLeftSpriteIDArray, turningLeftSpriteCounter);
            break;
        default: break;
    }
}

float MainBugMovement::LimbPictureSeconds() const {
    // At speed 2 a picture lasts 0.1 / 2 = 0.05 s. Infinity avoids a division by zero and is an
    // interval the timer never passes.
    return maxSpeed > 0 ? kLimbStride / maxSpeed : std::numeric_limits<float>::infinity();
}

bool MainBugMovement::LimbsTimerPassed(float interval) {
    limbsMovementTimer += engine::Time::deltaTime();
    if (!(limbsMovementTimer > interval)) return false;
    // The surplus is dropped, so there is at most one change a frame: an interval of 0.03 s with
    // frames of 0.02 s changes the picture every second frame, at 0.04 s.
    limbsMovementTimer = 0;
    return true;
}

void MainBugMovement::ShowBitePictureBriefly() {
    if (thisAnimationState == BugAnimationState::STAYING_DEAD) return;
    ShowThisSprite(kBitePicture);
    // The wait runs as a routine while Update goes on, so a walking bug's next leg picture may
    // replace the bite sooner.
    StartRoutine(RestAfterBite());
}

engine::Routine MainBugMovement::RestAfterBite() {
    co_await engine::Wait(kBitePictureSeconds);
    // The dead picture is shown at death; the resting pose must not cover it.
    if (thisAnimationState != BugAnimationState::STAYING_DEAD) ShowThisSprite(kRestingPicture);
}

}  // namespace game
