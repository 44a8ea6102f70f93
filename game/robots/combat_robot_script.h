#pragma once
// The common part of the colony's combat robots, fighters and defenders. Both roam while idle,
// look several times a second for a discovered live bug within reach, drive to it, hit it once a
// second while it stays alive and within reach, and chase it when it moves off; with no bug about
// they look for locked containers and break them open. On the last level a tap sends them to the
// tapped point, where they wait a while. The kinds differ only in how they roam and in their
// balance values; each keeps the state of this one machine in a field of its own.
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/core/movement_instructions.h"
#include "game/robots/main_robot_script.h"

namespace game {

class CombatRobotScript : public MainRobotScript {
public:
    enum class CombatState : int {
        SEARCHING_FOR_TARGETS = 0,
        MOVING_TO_ENEMY = 1,
        FIGHTING_ENEMY = 2,
        MOVING_TO_CONTAINER = 3,
        OPENING_CONTAINER = 4,
        MOVING_TO_TAP_POINT = 5,
        WAITING_AT_TAP_POINT = 6,
    };

    // The bug search runs every this many times the battle's ping coefficient, seconds: several
    // times a second in a small colony.
    static constexpr float kEnemyPingFactor = 0.6f;
    // The container search runs every ping coefficient's worth of seconds.
    static constexpr float kContainerPingFactor = 1;
    // Bugs and containers are looked for closer than this, in the map plane.
    static constexpr float kTargetSearchDistance = 11;
    // Every bug this close to the nearest one may be the one chosen, so that robots spread over
    // a group instead of all hitting the nearest.
    static constexpr float kEnemyGroupDistance = 7;
    // A target closer than this is hit; a farther one is chased.
    static constexpr float kHitDistance = 2;
    static constexpr float kHitIntervalSeconds = 1;
    // Longest wait at a tapped point, seconds.
    static constexpr float kTapPointWaitSeconds = 7;
    // A tapped robot drives to a point up to this far from the tap in x and in y, so that a group
    // sent together does not pile up on one spot.
    static constexpr float kTapScatter = 1;
    // Bug search timer at birth and after a wait or a kill: past any search interval (0.6 times
    // a coefficient of at most 10), so the search runs at once.
    static constexpr float kEnemyPingTimerAtBirth = 100;
    static constexpr float kEnemyPingTimerForASearchAtOnce = 10;

    // Length of a roaming step, world units.
    float waypointDistance = 5;
    // Seconds since the last bug search and container search.
    float enemyPingTimer = 0;
    float containerPingTimer = 0;
    // The bug being chased or hit, and the container being opened.
    engine::Ref<engine::SceneObject> targetEnemy;
    engine::Ref<engine::SceneObject> targetContainer;
    // Seconds spent waiting at a tapped point.
    float waitingAtTapPointTimer = 0;

    // The common part, a roaming order, then a bug search at once: a new robot with a bug in
    // reach goes straight for it.
    void Initiate() override;
    // The timers, the end of a wait at a tapped point, the common step, then the searches that
    // the state allows.
    void Update() override;
    void MovementInstructionsWereCompleted() override;
    std::string StateName() const override;

    void PingForEnemiesIfConditionsMet();
    void PingForContainerIfConditionsMet();
    // The nearest discovered live bug within reach, or one chosen at random among it and the
    // discovered live bugs grouped around it; nullptr when there is none.
    engine::SceneObject* PingForClosestEnemy() const;
    // The nearest locked container within reach, or nullptr.
    engine::SceneObject* PingForClosestContainer() const;
    // Whether the object is within hitting distance in the map plane; no object is an error.
    bool ObjectIsClose(const engine::SceneObject* targetObject) const;
    // One hit on the target, then the next decision a second later.
    void AttackEnemy();
    void AttackContainer();
    engine::Routine FinishDamageAfterDelayCoroutine(float delay);

    // A tap on the battlefield: unless the robot is busy with a bug, it drops what it does and
    // drives to a point near the tap.
    void ReactToFingerTapAtThisWorldCoordinate(engine::Vector3 fingerPosInWorldPoints);
    // To the point itself: no target object, WAYPOINT, stopping there.
    MovementInstructions GenerateMovementInstructionToFingerTap(engine::Vector3 fingerPosInWorldPoints) const;

protected:
    // The kind's own state field, which this machine reads and writes.
    virtual CombatState& CombatStateField() = 0;
    virtual const CombatState& CombatStateField() const = 0;

private:
    // Every change of state; the order if one is given (none leaves the movement as it is).
    void EnterState(CombatState next, std::optional<MovementInstructions> order = std::nullopt);
    void ReturnToRoaming();
    // Hits targetEnemy when it is within reach, else chases it; it must exist.
    void ChaseOrHitTargetEnemy();
    void OpenOrApproachTargetContainer();

    // Whether the object is a lockable container still locked.
    static bool IsLockedContainer(const engine::SceneObject& object);
    // One blow on a lockable container; false when the object is not one.
    static bool GiveDamageToContainer(engine::SceneObject& container, int damage);

    // The one-second wait after the latest hit; a tap that takes the robot off its container
    // ends it, so that its follow-up never lands on the tap's orders.
    engine::RoutineId hitCycle = 0;
};

}  // namespace game
