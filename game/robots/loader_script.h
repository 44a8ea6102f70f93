#pragma once
// The loader: finds a discovered energy source (a plant or a dead bug), drives to it, takes a load
// after a wait, carries it to its mother base and adds it to the battle's energy. While carrying a
// load home it recruits idle loaders nearby to the same source. Dead bugs come first: after a
// delivery a loader turns to one near the base and returns to its plant afterwards.
#include <optional>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/robots/main_robot_script.h"

namespace game {

class LoaderScript : public MainRobotScript {
public:
    // COLLECTING_ENERGY is never entered: a loader waits at its source in MOVING_TO_ENERGY with
    // no movement order.
    enum class LoaderState : int {
        SEARCHING_FOR_ENERGY = 0,
        MOVING_TO_ENERGY = 1,
        COLLECTING_ENERGY = 2,
        BRINGING_ENERGY_HOME = 3,
    };

    // Searching and recruiting intervals, times BattleData::coefficientForPingTime.
    static constexpr float kSearchIntervalFactor = 0.7f;
    static constexpr float kRecruitIntervalFactor = 0.5f;
    // Idle loaders closer than this to a loader carrying energy home are recruited.
    static constexpr float kRecruitDistance = 5;
    // Loaders recruited to one target; the count only grows past the limit within one ping.
    static constexpr int kRecruitsBeforeTheLastPing = 3;
    static constexpr int kMostRecruits = 5;
    static constexpr float kCollectingSeconds = 5;
    // Wandering leash: how hard the pull home grows with the distance (smaller is shorter).
    static constexpr float kHomeLeash = 25;

    LoaderState thisLoaderState = LoaderState::SEARCHING_FOR_ENERGY;
    float waypointDistance = 3.5f;
    float foodPingTimer = 0;
    float otherRobotsPingTimer = 0;
    int numberOfLoadersThatHaveLearnedAboutFoodTargetFromThisRobot = 0;
    int energyStored = 0;
    engine::Ref<engine::SceneObject> targetEnergySource;
    // The plant to go back to after a detour to a dead bug.
    engine::Ref<engine::SceneObject> previousTargetPlant;

    void Initiate() override;
    void Update() override;
    void MovementInstructionsWereCompleted() override;
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;

    void IncreaseEnergySearchTimerAndPingForFoodIfConditionsMet();
    void PingForOtherLoadersToTellThemAboutFood();
    void StartCollectingEnergy();
    // Waits at the source, then takes the load; ends with the loader.
    engine::Routine CollectEnergyAfterDelay(float delay);

    std::string StateName() const override;
    int Carrying() const override { return energyStored; }

private:
    // Every change of state: the sprite of the new state, and the order if one is given (none
    // leaves the movement as it is).
    void EnterState(LoaderState next, std::optional<MovementInstructions> order);
    void DeliverEnergyAndChooseNextTarget();
    bool TargetStillHasEnergy() const;
};

}  // namespace game
