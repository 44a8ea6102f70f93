#pragma once
// A wheeled robot turns more sharply the faster it goes, never slower than at two thirds of its
// top speed; it brakes near a target it stops at.
#include "game/robots/main_robot_movement.h"

namespace game {

class WheeledMovement : public MainRobotMovement {
public:
    void RotateInTheDirectionOfTargetDuringFixedUpdate(
        engine::Vector2 vectorV2fromCurrentPosToTarget) override;
    void MoveToTargetDuringFixedUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
};

}  // namespace game
