#pragma once
// The fighter (botID 2): a fast flying combat robot that roams on a long leash around its mother
// base. For now it runs the common robot life and roams; hunting bugs, breaking containers and
// tap points come with the combat work, which fills the states below.
#include <string>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/robots/main_robot_script.h"

namespace game {

class FighterScript : public MainRobotScript {
public:
    enum class FighterState : int {
        SEARCHING_FOR_TARGETS = 0,
        MOVING_TO_ENEMY = 1,
        FIGHTING_ENEMY = 2,
        MOVING_TO_CONTAINER = 3,
        OPENING_CONTAINER = 4,
        MOVING_TO_TAP_POINT = 5,
        WAITING_AT_TAP_POINT = 6,
    };
    // The pull home grows with distance / waypointDistance / this: a fighter ranges far.
    static constexpr float kWanderingLeash = 120;

    FighterState thisFighterState = FighterState::SEARCHING_FOR_TARGETS;
    // Length of a roaming step, world units.
    float waypointDistance = 5;
    // Seconds since the last bug search and container search.
    float enemyPingTimer = 0;
    float containerPingTimer = 0;
    engine::Ref<engine::SceneObject> targetEnemy;
    engine::Ref<engine::SceneObject> targetContainer;
    // Seconds spent waiting at a tapped point.
    float waitingAtTapPointTimer = 0;

    void Initiate() override;
    void MovementInstructionsWereCompleted() override;
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;
    std::string StateName() const override;
};

}  // namespace game
