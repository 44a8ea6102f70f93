#pragma once
// Walking bugs: they stand to turn until they face their target within about 18 degrees, then
// walk at their top speed; bites and death have their own pictures.
#include "game/bugs/main_bug_movement.h"

namespace game {

class Bug1Movement : public MainBugMovement {
public:
    // Picture of a dead walking bug.
    static constexpr int kDeadPicture = 6;

    void ShowAttackAnimation() override;
    void ShowDeadSprite() override;
    void ShowSpriteAnimation() override;
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
    void MoveToTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
};

}  // namespace game
