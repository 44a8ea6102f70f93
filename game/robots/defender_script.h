#pragma once
// The defender (botID 3): a slow, sturdy combat robot on wheels that patrols clockwise around its
// mother base. For now it runs the common robot life and patrols; hunting bugs, breaking
// containers and tap points come with the combat work, which fills the states below.
#include <string>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/robots/main_robot_script.h"

namespace game {

class DefenderScript : public MainRobotScript {
public:
    enum class DefenderState : int {
        SEARCHING_FOR_TARGETS = 0,
        MOVING_TO_ENEMY = 1,
        FIGHTING_ENEMY = 2,
        MOVING_TO_CONTAINER = 3,
        OPENING_CONTAINER = 4,
        MOVING_TO_TAP_POINT = 5,
        WAITING_AT_TAP_POINT = 6,
    };
    // The patrol circle's radius is drawn anew for every step from this whole-number range.
    static constexpr int kPatrolRadiusFrom = 2;
    static constexpr int kPatrolRadiusTo = 6;
    // Weight of the random unit vector added to every patrol step.
    static constexpr float kPatrolNoise = 0.3f;

    DefenderState thisDefenderState = DefenderState::SEARCHING_FOR_TARGETS;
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
    // The patrol rule: a step of waypointDistance times (tangent clockwise around the base, a
    // radial pull toward a circle of random radius, a little noise); the sum is not normalised,
    // so the step grows with the pull. No check against the map edge.
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;
    std::string StateName() const override;
};

}  // namespace game
