#pragma once
// Steers a robot like a vehicle toward one target at a time: keeps a heading, turns it a little
// toward the target every physics step, accelerates along it, and reports completion once close
// enough and facing the target. The three movement classes differ in how they turn and brake.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/movement_instructions.h"

namespace game {

class MainRobotScript;

class MainRobotMovement : public engine::Component {
public:
    // Arrival radii, world units: a robot fights from a little way off, everything else it
    // reaches all but exactly.
    static constexpr float kEnemyArrivalRadius = 1.4f;
    static constexpr float kArrivalRadius = 0.5f;
    // Smallest dot product of facing and the way to the target that counts as looking at it
    // (about 18 degrees either side).
    static constexpr float kLookingCone = 0.95f;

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

    // Creation: at rest, heading and facing straight up.
    void Awake() override;
    // The physics step: move (outside the arrival radius), turn, and complete once arrived and
    // looking at the target.
    void FixedUpdate() override;

    // Gives an order, or clears it with nothing.
    void SetNewMovementInstructios(std::optional<MovementInstructions> instructions);
    // The unit vector toward the target lies within the looking cone of the face direction; a
    // vector without direction gives false.
    bool RobotLookingApproximatlyAtTargetDirection(engine::Vector2 vectorV2fromCurrentPosToTarget) const;
    // Where the current order leads on this step: the followed object while it exists, else the
    // stored position. Only meaningful while there is an order.
    engine::Vector3 CurrentTargetPoint() const;

    virtual void RotateInTheDirectionOfTargetDuringFixedUpdate(
        engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {}
    virtual void MoveToTargetDuringFixedUpdate(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {}
    // Completion: stops if the order says so, clears the order, tells the robot logic.
    virtual void DoStuffIfArrivedToTarget(engine::Vector2 vectorV2fromCurrentPosToTarget);

protected:
    // The common turn: a fixed-length step of the heading toward the target's side, scaled by
    // the class's factor; heading and facing become the result and the sprite follows.
    void TurnTowardTarget(engine::Vector2 vectorV2fromCurrentPosToTarget, float turnFactor);
    // Brakes near a target the order stops at (when the class brakes), else accelerates up to
    // maxSpeed; then advances along the heading in the map plane.
    void AccelerateAndAdvance(engine::Vector2 vectorV2fromCurrentPosToTarget, bool classBrakes);
};

}  // namespace game
