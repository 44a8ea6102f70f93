#pragma once
// Common part of every bug: identity, health, damage and death, discovery through the fog, the
// choice of target base, the builders of movement orders and the save record. Each kind derives
// from it and keeps its state machine in ThisMovementInsructionsWereCompleted, which its
// movement component calls when an order is done. A dead bug stays on the map as an energy
// source: death runs once, and every delayed routine and reaction of a dead bug returns at once.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/bugs/main_bug_movement.h"
#include "game/core/movement_instructions.h"
#include "game/persistence/bug_save_load.h"

namespace game {

class MainBugScript : public engine::Component {
public:
    enum class BugState : int {
        SLEEPING = 0,
        MOVEMENT_TEST = 1,
        FLYING = 2,
        MOVING_TO_BASE = 3,
        MOVING_TO_ROBOT = 4,
        ROTATING_TO_ROBOT = 5,
        ROTATING_TO_TRAP = 6,
        MOVING_TO_TRAP = 7,
        ATTACKING_TRAP = 8,
        FIGHTING_ROBOTS = 9,
        ATTACKING_BASE = 10,
        EXPLODING = 11,
        BEING_DEAD = 12,
    };
    // BASE: a bug biting a base ignores the robots that hurt it; ROBOTS: it turns on them.
    enum class BugAttackPriority : int { BASE = 0, ROBOTS = 1 };

    // Seconds between bites, and of the health check.
    static constexpr float kBiteIntervalSeconds = 1;
    static constexpr float kHealthCheckSeconds = 3;
    // The discovery check runs every this many times the battle's ping coefficient, seconds.
    static constexpr float kDiscoveryPingFactor = 0.3f;
    // After this many quiet seconds the first bug discovered sounds the alarm.
    static constexpr float kAlarmQuietSeconds = 30;
    // Below this fraction of its maximum health a bug of priority BASE turns on its attackers.
    static constexpr float kRetaliationHealthFraction = 0.01f;
    // Bugs with an identifier from here up are wasps.
    static constexpr int kFirstWaspID = 50;
    // The sleeping bugs of level creation.
    static constexpr int kSleepingBugID = 30;

    // Template number: "Prefabs/Bugs/Bug<bugID>Prefab".
    int bugID = 0;
    std::int64_t bugUniqueNumber = 0;
    int maxHealth = 1;
    int thisBugAttack = 1;
    int energyAfterDeath = 1;
    engine::Ref<MainBugMovement> thisBugMainMovement;
    engine::Ref<engine::SceneObject> targetBase;
    engine::Ref<engine::SceneObject> targetRobot;
    float waypointDistance = 4;
    int thisBugCurrentHealth = 0;
    engine::Color thisBugColor{0.9098039f, 0.26666668f, 0.26666668f, 1.0f};
    bool thisBugWasDiscovered = false;
    float discoveredPingTimer = 0;
    bool thisbugHasAttackedABase = false;
    BugAttackPriority thisBugAttackPriority = BugAttackPriority::BASE;
    float timeThisBugIsAlive = 0;

    BugState ThisBugState() const { return thisBugState; }
    void ChangeStateToThis(BugState newState) { thisBugState = newState; }
    bool IsDead() const { return thisBugState == BugState::BEING_DEAD; }
    bool IsWasp() const { return bugID >= kFirstWaspID; }

    // Set-up after creation; each kind runs this base part first.
    virtual void Initiate();
    // Discovery check, health check and age; a kind that extends it runs its own step first.
    void Update() override;
    virtual void DoStuffWhenBugWasDiscovered();
    // The movement's call-back when an order is done: each kind's state machine.
    virtual void ThisMovementInsructionsWereCompleted() {}
    // Nothing on a dead bug. Takes at most the health left, shows the loss, dies at 0; a live
    // robot attacker turns a marching bug (or a base-biting bug of priority ROBOTS) on itself.
    // An empty attacker (turrets, traps, exploding bases) never draws a counter-attack.
    virtual void TryToTakeDamage(int damage, engine::SceneObject* robotThatDealsDamage);
    virtual void ChangeAttackPriorityAfterBeingAttacked();
    // The nearest built base with hit points left; the earlier in the base list on a tie.
    virtual engine::SceneObject* FindTargetBase();

    void PingIfThisBugIsDiscovered();
    // One bite on a robot, then the next completion a second later while still fighting.
    void DealDamageToThisRobot(engine::SceneObject* robot);
    // Death: once. The body becomes an energy source lying just above the ground.
    void TurnTisBugToDeadBug();

    std::optional<MovementInstructions> GenerateMovingInstructionsToBase();
    std::optional<MovementInstructions> GenerateMovingInstructionToThisRobotPosition(
        engine::SceneObject* robot) const;
    std::optional<MovementInstructions> GenerateRotatingInstructionToThisTrap(
        engine::SceneObject* trap) const;
    std::optional<MovementInstructions> GenerateMovingInstructionToThisTrap(engine::SceneObject* trap) const;
    // Faces targetBase at once; the movement's headings are left as they are.
    void TurnToBaseMomentairly();

    persistence::BugSaveLoad GetThisBugSaveLoad() const;

    // For the battle's state file: what the bug is heading for ("base 1", "robot 12", "trap", "")
    // and its state by name.
    std::string TargetName() const;
    static const char* StateName(BugState state);

protected:
    // Hands an order (or nothing) to the movement component.
    void GiveMovementOrder(std::optional<MovementInstructions> instructions);
    void SetAnimationState(MainBugMovement::BugAnimationState state);
    // Head for a base: MOVING_TO_BASE, walking pictures, a fresh choice of the nearest live base.
    void HeadForABase();
    // Runs the completion a second later if the bug is then in 'stillIn' (and alive).
    engine::Routine CompleteAfterBite(BugState stillIn);
    // One bite on targetBase (if it is a base), then the next completion a second later while
    // the bug is still biting it. Shared by every kind that bites bases.
    void AttackBaseAndWait();
    // The rows the biting kinds share: bite targetBase (ATTACKING_BASE) while it has hit points
    // left, bite targetRobot (FIGHTING_ROBOTS) while it lives; otherwise head for a base.
    void BiteTargetBaseOrHeadForABase();
    void BiteTargetRobotOrHeadForABase();
    // targetBase exists, is a base and has at least one hit point left.
    bool TargetBaseHasHitPointsLeft() const;
    // targetRobot exists, has not died and has at least one hit point left.
    bool TargetRobotIsAlive() const;

    BugState thisBugState = BugState::MOVING_TO_BASE;

private:
    float checkIfUndeadTimer = kHealthCheckSeconds;
    // The robot whose hit killed the bug, for the battle's events.
    engine::Ref<engine::SceneObject> killedBy;
};

// A bug of the battle other than a sleeper lies nearer than 'distance' to the point, in the map
// plane. The sleeping bugs of level creation (30) lie about the map and never keep anything from
// sale.
bool ABugOtherThanASleeperIsNear(engine::Vector3 at, float distance);

}  // namespace game
