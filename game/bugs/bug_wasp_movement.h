#pragma once
// Wasps turn six times as fast as walking bugs and keep going while they turn; in flight they
// cover twice the ground and beat their wings. They wait, not animating, until their logic sends
// them flying.
#include <array>

#include "game/bugs/main_bug_movement.h"

namespace game {

class BugWaspMovement : public MainBugMovement {
public:
    static constexpr int kDeadPicture = 6;
    static constexpr std::array<int, 2> flyingSpriteIDArray{7, 8};

    BugWaspMovement() { thisAnimationState = BugAnimationState::NOT_ANIMATING; }

    void ShowAttackAnimation() override;
    void ShowDeadSprite() override;
    void ShowSpriteAnimation() override;
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
    void MoveToTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;

private:
    int flyingSpriteCounter = 0;
};

}  // namespace game
