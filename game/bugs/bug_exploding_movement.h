#pragma once
// Exploding bugs walk like the walking bugs; instead of biting they swell and burst, and the
// burst is shown once, together with the third frame of the explosion.
#include <array>

#include "game/bugs/main_bug_movement.h"

namespace game {

class BugExplodingMovement : public MainBugMovement {
public:
    // The burst's last frame is also the picture of the remains.
    static constexpr int kDeadPicture = 7;
    static constexpr std::array<int, 4> explodingSpriteArray{0, 5, 6, 7};

    void ShowAttackAnimation() override {}
    void ShowDeadSprite() override;
    void ShowSpriteAnimation() override;
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
    void MoveToTargetDuringUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;

private:
    // One frame per picture change while EXPLODING; the frames play once, never again.
    void ShowNextExplosionFrame();
    // The burst, just in front of the bug, among the battle's items.
    void ShowBugExplosion();

    int explodingSpriteCounter = 0;
};

}  // namespace game
