/*
 * Turns, walks and draws a bug that bursts, using the base class's shared steps. The logic only
 * sets the EXPLODING state; the picture update then swaps the walking cycle for a one-way frame
 * sequence, which triggers the burst itself.
 */
#include "game/bugs/bug_exploding_movement.h"

#include "game/effects/graphics1.h"

namespace game {
namespace {

// Turns like a walking bug, at about maxSpeed radians per second.
constexpr float kTurnRate = 1;
// The burst appears once this many explosion frames have been shown.
constexpr int kFramesBeforeTheBurst = 3;

}  // namespace

void BugExplodingMovement::ShowDeadSprite() { ShowThisSprite(kDeadPicture); }

void BugExplodingMovement::ShowSpriteAnimation() {
    switch (thisAnimationState) {
        case BugAnimationState::EXPLODING: ShowNextExplosionFrame(); break;
        default: CycleWalkingPictures(); break;
    }
}

void BugExplodingMovement::ShowNextExplosionFrame() {
    // After the fourth frame the counter stays at 4, so this keeps the index in range and leaves
    // picture 7 showing.
    if (explodingSpriteCounter >= static_cast<int>(explodingSpriteArray.size())) return;
    if (!LimbsTimerPassed(LimbPictureSeconds())) return;
    ShowThisSprite(explodingSpriteArray[static_cast<std::size_t>(explodingSpriteCounter)]);
    ++explodingSpriteCounter;
    // The counter has already moved on: 3 means picture 6 was just shown. It never falls back, so
    // the burst comes once.
    if (explodingSpriteCounter == kFramesBeforeTheBurst) ShowBugExplosion();
}

void BugExplodingMovement::ShowBugExplosion() {
    if (Graphics1* graphics = Graphics1::Instance()) graphics->ShowBugExplosionForThisBase(&gameObject());
}

void BugExplodingMovement::RotateInTheDirectionOfTargetDuringUpdate(
    engine::Vector2 vectorV2fromCurrentPosToTarget) {
    StandToTurnOrWalk(TurnHeadingTowardTarget(vectorV2fromCurrentPosToTarget, kTurnRate));
}

void BugExplodingMovement::MoveToTargetDuringUpdate(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    WalkAlongHeading();
}

}  // namespace game
