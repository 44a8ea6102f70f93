#include "game/bugs/bug1_movement.h"

namespace game {
namespace {

// A walking bug turns at about maxSpeed radians per second.
constexpr float kTurnRate = 1;

}  // namespace

void Bug1Movement::ShowAttackAnimation() { ShowBitePictureBriefly(); }

void Bug1Movement::ShowDeadSprite() { ShowThisSprite(kDeadPicture); }

void Bug1Movement::ShowSpriteAnimation() { CycleWalkingPictures(); }

void Bug1Movement::RotateInTheDirectionOfTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) {
    StandToTurnOrWalk(TurnHeadingTowardTarget(vectorV2fromCurrentPosToTarget, kTurnRate));
}

void Bug1Movement::MoveToTargetDuringUpdate(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    WalkAlongHeading();
}

}  // namespace game
