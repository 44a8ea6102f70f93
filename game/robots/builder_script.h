#pragma once
// The builder (botID 4): raises bought bases, turrets and traps to full hit points and repairs
// damaged ones, roaming on a short leash around its mother base in between. For now it runs the
// common robot life and roams; the search for work and the work itself come with the building
// work, which fills the states below.
#include <string>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/robots/main_robot_script.h"

namespace game {

class BuilderScript : public MainRobotScript {
public:
    enum class BuilderState : int {
        WAITING = 0,
        MOVING_TO_BASE = 1,
        BUILDING_OR_REPAIRING_BASE = 2,
        MOVING_TO_TURRET = 3,
        BUILDING_OR_REPAIRING_TURRET = 4,
        MOVING_TO_TRAP = 5,
        BUILDING_OR_REPAIRING_TRAP = 6,
    };
    // The pull home grows with distance / waypointDistance / this: a builder stays near home.
    static constexpr float kWanderingLeash = 20;

    BuilderState thisBuilderState = BuilderState::WAITING;
    // Length of a roaming step, world units.
    float waypointDistance = 3.5f;
    // Seconds since the last search for work, and of the under-attack check.
    float basePingTimer = 0;
    float checkIfBaseIsAttackedTimer = 0;
    engine::Ref<engine::SceneObject> targetBase;
    engine::Ref<engine::SceneObject> targetTurret;
    engine::Ref<engine::SceneObject> targetTrap;

    void Initiate() override;
    void MovementInstructionsWereCompleted() override;
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;
    std::string StateName() const override;
};

}  // namespace game
