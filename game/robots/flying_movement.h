#pragma once
// A flying robot turns at a fixed rate set by its top speed and keeps flying along its curve
// while it turns; it brakes near a target it stops at.
#include "game/robots/main_robot_movement.h"

namespace game {

class FlyingMovement : public MainRobotMovement {
public:
    void RotateInTheDirectionOfTargetDuringFixedUpdate(
        engine::Vector2 vectorV2fromCurrentPosToTarget) override;
    void MoveToTargetDuringFixedUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
};

}  // namespace game
