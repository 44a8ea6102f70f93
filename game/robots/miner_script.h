#pragma once
// The miner: finds a discovered ore deposit with ore left, drives to it, digs a load after a
// wait, carries it to its mother base and adds it to the battle's ore. While carrying a load home
// it recruits idle miners nearby to the same deposit. After a delivery it goes back to the same
// deposit for as long as the deposit exists, empty or not.
#include <optional>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/robots/main_robot_script.h"

namespace game {

class MinerScript : public MainRobotScript {
public:
    // COLLECTING_ORE is never entered: a miner waits at its deposit in MOVING_TO_ORE with no
    // movement order.
    enum class MinerState : int {
        SEARCHING_FOR_ORE = 0,
        MOVING_TO_ORE = 1,
        COLLECTING_ORE = 2,
        BRINGING_ORE_HOME = 3,
    };

    // Searching and recruiting intervals, times BattleData::coefficientForPingTime.
    static constexpr float kSearchIntervalFactor = 0.3f;
    static constexpr float kRecruitIntervalFactor = 0.5f;
    // Idle miners closer than this to a miner carrying ore home are recruited.
    static constexpr float kRecruitDistance = 5;
    // Miners recruited to one deposit; the count only grows past the limit within one ping.
    static constexpr int kRecruitsBeforeTheLastPing = 3;
    static constexpr int kMostRecruits = 5;
    static constexpr float kCollectingSeconds = 5;
    // A search timer this high searches at the next call, whatever the interval.
    static constexpr float kSearchAtOnce = 10;
    // Wandering leash: how hard the pull home grows with the distance (smaller is shorter).
    static constexpr float kHomeLeash = 35;

    MinerState thisMinerState = MinerState::SEARCHING_FOR_ORE;
    float waypointDistance = 3.5f;
    float orePingTimer = 0;
    float otherRobotsPingTimer = 0;
    int numberOfMinersThatHaveLearnedAboutOreTargetFromThisRobot = 0;
    int oreStored = 0;
    engine::Ref<engine::SceneObject> targetOre;

    void Initiate() override;
    void Update() override;
    void MovementInstructionsWereCompleted() override;
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;

    void IncreaseOreSearchTimerAndPingForOreIfConditionsMet();
    void PingForOtherMinersToTellThemAboutFood();
    void StartCollectingOre();
    // Waits at the deposit, then digs the load; ends with the miner.
    engine::Routine CollectOreAfterDelay(float delay);

    std::string StateName() const override;
    int Carrying() const override { return oreStored; }

private:
    // Every change of state: the sprite of the new state, and the order if one is given (none
    // leaves the movement as it is).
    void EnterState(MinerState next, std::optional<MovementInstructions> order);
    void DeliverOreAndGoBack();
    bool TargetStillHasOre() const;
};

}  // namespace game
