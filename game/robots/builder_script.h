#pragma once
// The builder (botID 4): raises bought bases, turrets and traps to full hit points and repairs
// damaged bases and turrets. Several times a second, while it has nothing to do, it looks for work
// across the whole map in a fixed order (damaged built bases, unfinished bases, damaged turrets,
// unfinished turrets, unfinished traps), drives there, and then adds hit points once a second
// until the target is full; it leaves a base that comes under attack. In between it roams on a
// short leash around its mother base.
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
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
    // The search for work runs every this many times the battle's ping coefficient, seconds.
    static constexpr float kSearchIntervalFactor = 0.1f;
    // Seconds between two looks at whether the base being worked on is under attack.
    static constexpr float kUnderAttackCheckSeconds = 0.1f;
    // Seconds between two work steps on a target.
    static constexpr float kWorkIntervalSeconds = 1;
    // Chance that an unfinished trap is picked at random among all of them rather than the nearest:
    // builders spread over the traps instead of queueing at one.
    static constexpr float kRandomTrapChance = 0.4f;
    // Turret and trap foundations take this many times a base's work per step.
    static constexpr int kFoundationWorkFactor = 2;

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
    // The common step; then, while waiting, the search for work, and while working on a base,
    // the under-attack check.
    void Update() override;
    // Arrival, or a work step done: work on while the target is bought and not full, else roam.
    void MovementInstructionsWereCompleted() override;
    engine::Vector3 FindWayPointDependingOnDistanceFromBase() override;
    std::string StateName() const override;

    void IncreaseEnergySearchTimerAndPingForBases();
    void CheckIfBaseIsAttacked();
    // The searches; none has a distance limit. Nearest first, ties to the earlier list entry.
    engine::SceneObject* FindClosestDamagedBase() const;
    engine::SceneObject* FindClosestBaseThatWasBought() const;
    engine::SceneObject* FindClosestDamagedTurretFoundation() const;
    engine::SceneObject* FindClosestTargetTurretThatWasBought() const;
    // The nearest unfinished bought trap, or, one time in 0.4, any of them at random.
    engine::SceneObject* FindTargetTrapThatWasBought() const;

    // Work amount per step on a base: the builder row of the work table at the builders' current
    // level (a built base adds half again itself); foundations take kFoundationWorkFactor times it.
    static int WorkOnBaseAtCurrentLevel();

    // Each waits, then works once on its target if the builder is still at that work.
    engine::Routine TryToGiveTargetBaseHealingPointsAfterDelayCoroutine(float delay);
    engine::Routine TryToGiveTargetTurretFoundationHealingPointsAfterDelayCoroutine(float delay);
    engine::Routine TryToGiveTargetTurretTrapHealingPointsAfterDelayCoroutine(float delay);

private:
    // Roaming again: normal sprite, WAITING, a roaming order; a pending work step is dropped.
    void ReturnToRoaming();
    // Stands at the target and starts the next work step of that kind.
    void StartWorking(BuilderState working, engine::Routine step);
    bool TargetBaseNeedsWork() const;
    bool TargetTurretNeedsWork() const;
    bool TargetTrapNeedsWork() const;

    // The pending work step, 0 when none: leaving a base under attack drops it, so that a builder
    // that soon starts on another target never runs two chains of steps at once.
    engine::RoutineId workStep = 0;
};

}  // namespace game
