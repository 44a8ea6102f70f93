#pragma once
// The fighter (botID 2): a fast flying combat robot that roams on a long leash around its mother
// base and hunts bugs and containers with the combat robots' common machine.
#include "engine/math.h"
#include "game/robots/combat_robot_script.h"

namespace game {

class FighterScript : public CombatRobotScript {
public:
    using FighterState = CombatState;
    // The pull home grows with distance / waypointDistance / this: a fighter ranges far.
    static constexpr float kWanderingLeash = 120;

    FighterState thisFighterState = FighterState::SEARCHING_FOR_TARGETS;

    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;

protected:
    CombatState& CombatStateField() override { return thisFighterState; }
    const CombatState& CombatStateField() const override { return thisFighterState; }
};

}  // namespace game
