#pragma once
// Steers a robot like a vehicle toward one target at a time: keeps a heading, turns it a little
// toward the target every physics step, accelerates along it, and reports completion once close
// enough and facing the target. The three movement classes differ in how they turn and brake.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class MainRobotScript;

struct MovementInstructions {
    enum class TargetType : int { WAYPOINT = 0, PLANT = 1, ORE = 2, ENEMY = 3, BASE = 4, TURRET = 5 };

    MovementInstructions() = default;
    MovementInstructions(engine::Vector3 position, engine::Ref<engine::SceneObject> object, TargetType type,
                         bool stop, bool onlyRotating)
        : targetPosition(position),
          targetObject(object),
          targetType(type),
          stopAfterThisTarget(stop),
          trueIfOnlyRotating(onlyRotating) {}

    engine::Vector3 targetPosition{};
    // Followed while it exists; otherwise its position when the order was handed over.
    engine::Ref<engine::SceneObject> targetObject;
    TargetType targetType = TargetType::WAYPOINT;
    bool stopAfterThisTarget = false;
    bool trueIfOnlyRotating = false;
};

class MainRobotMovement : public engine::Component {
public:
    float turningCurveCoefficient = 1;
    engine::Ref<MainRobotScript> thisMainRobotScript;
    // World units per second; the robot logic sets it from the balance tables.
    float maxSpeed = 5;
    // Fraction of maxSpeed gained per second while accelerating.
    float acceleration = 0.5f;
    float currentSpeedValue = 0;
    // Heading and facing, unit vectors in the map plane.
    engine::Vector2 currentMoveIncrementDirection{0, 1};
    engine::Vector2 currentFaceDirection{0, 1};
    // The current order; empty means idle.
    std::optional<MovementInstructions> movementInstructions;

    // Gives an order, or clears it with nothing.
    void SetNewMovementInstructios(std::optional<MovementInstructions> instructions);
};

}  // namespace game
