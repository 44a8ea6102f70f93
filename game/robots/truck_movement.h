#pragma once
// A truck turns half again as sharply as a flying robot of its speed, but halts whenever it is
// not facing its target and turns on the spot; it never brakes.
#include "game/robots/main_robot_movement.h"

namespace game {

class TruckMovement : public MainRobotMovement {
public:
    static constexpr float kTurnFactorPerTopSpeed = 1.5f;

    void RotateInTheDirectionOfTargetDuringFixedUpdate(
        engine::Vector2 vectorV2fromCurrentPosToTarget) override;
    void MoveToTargetDuringFixedUpdate(engine::Vector2 vectorV2fromCurrentPosToTarget) override;
};

}  // namespace game
