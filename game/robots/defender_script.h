#pragma once
// The defender (botID 3): a slow, sturdy combat robot on wheels that patrols clockwise around its
// mother base and hunts bugs and containers with the combat robots' common machine.
#include "engine/math.h"
#include "game/robots/combat_robot_script.h"

namespace game {

class DefenderScript : public CombatRobotScript {
public:
    using DefenderState = CombatState;
    // The patrol circle's radius is drawn anew for every step from this whole-number range.
    static constexpr int kPatrolRadiusFrom = 2;
    static constexpr int kPatrolRadiusTo = 6;
    // Weight of the random unit vector added to every patrol step.
    static constexpr float kPatrolNoise = 0.3f;

    DefenderState thisDefenderState = DefenderState::SEARCHING_FOR_TARGETS;

    // The patrol rule: a step of waypointDistance times (tangent clockwise around the base, a
    // radial pull toward a circle of random radius, a little noise); the sum is not normalised,
    // so the step grows with the pull. No check against the map edge.
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;

protected:
    CombatState& CombatStateField() override { return thisDefenderState; }
    const CombatState& CombatStateField() const override { return thisDefenderState; }
};

}  // namespace game
