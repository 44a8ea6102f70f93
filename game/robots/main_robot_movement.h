#pragma once
// Steers a robot like a vehicle toward one target at a time. Filled by the movement work.
#include "engine/component.h"
#include "engine/math.h"

namespace game {

class MainRobotMovement : public engine::Component {
public:
    float maxSpeed = 5;
    float acceleration = 0.5f;
    float currentSpeedValue = 0;
    // Heading and facing, unit vectors in the map plane.
    engine::Vector2 currentMoveIncrementDirection{0, 1};
    engine::Vector2 currentFaceDirection{0, 1};
};

}  // namespace game
