/*
 * Drives a fighting robot through roaming, chasing and hitting bugs, opening locked containers and
 * obeying taps on the map. Timed searches choose a target and give a movement order; when the
 * order ends, MovementInstructionsWereCompleted hits the target or follows it further. A hit
 * starts a delay routine that calls the same method again, which keeps a fight or an opening
 * going. A tap overrides a container but not a bug. That method acts purely on the current state,
 * so the state, the targets and the pending hitCycle have to be kept in step.
 */
#include "game/robots/combat_robot_script.h"

#include <cstddef>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/object_search.h"
#include "game/core/print_wrapper.h"
#include "game/field/container2.h"

namespace game {
namespace {

using State = CombatRobotScript::CombatState;

// Read from the battle data at each check, so a changed coefficient takes effect on the searches
// at once.
float PingCoefficient() { return BattleData::Instance()->coefficientForPingTime; }

// A bug that can still be hurt: a dead one lies on the map as an energy source.
bool IsLive(const MainBugScript& bug) { return bug.thisBugCurrentHealth > 0 && !bug.IsDead(); }

// Discovery matters only when a target is chosen. A chase or fight already begun goes on with
// IsLive alone.
bool IsTargetable(const MainBugScript& bug) { return bug.thisBugWasDiscovered && IsLive(bug); }

// Null both when the reference no longer leads to an object and when that object has no bug
// component, so callers need a single test.
const MainBugScript* BugOf(const engine::Ref<engine::SceneObject>& target) {
    const engine::SceneObject* object = target.Get();
    return object ? object->GetComponent<MainBugScript>() : nullptr;
}

}  // namespace

void CombatRobotScript::Initiate() {
    targetEnemy.Reset();
    targetContainer.Reset();
    MainRobotScript::Initiate();
    EnterState(State::SEARCHING_FOR_TARGETS, GenerateWaypointMovementInstruction());
    // The start value decides whether the search below runs at once: it must exceed the ping
    // limit. If a bug is found, its order takes the place of the roaming order just given.
    // Containers wait a full interval first.
    enemyPingTimer = kEnemyPingTimerAtBirth;
    containerPingTimer = 0;
    PingForEnemiesIfConditionsMet();
}

void CombatRobotScript::Update() {
    const float dt = engine::Time::deltaTime();
    // This timer runs in each state, not only at a tap point, which is why arrival there has to
    // zero it.
    waitingAtTapPointTimer += dt;
    enemyPingTimer += dt;
    containerPingTimer += dt;
    if (CombatStateField() == State::WAITING_AT_TAP_POINT && waitingAtTapPointTimer > kTapPointWaitSeconds) {
        // The state must leave WAITING_AT_TAP_POINT before MovementInstructionsWereCompleted is
        // called below, since that method does nothing for a waiting robot.
        EnterState(State::SEARCHING_FOR_TARGETS);
        enemyPingTimer = kEnemyPingTimerForASearchAtOnce;
        PingForEnemiesIfConditionsMet();
        waitingAtTapPointTimer = 0;
        // As if an order had ended: roaming again, or after the bug the search found.
        MovementInstructionsWereCompleted();
        return;
    }
    MainRobotScript::Update();
    switch (CombatStateField()) {
        case State::SEARCHING_FOR_TARGETS:
        case State::MOVING_TO_TAP_POINT:
        case State::WAITING_AT_TAP_POINT: PingForEnemiesIfConditionsMet(); break;
        // Busy with a bug or a container.
        case State::MOVING_TO_ENEMY:
        case State::FIGHTING_ENEMY:
        case State::MOVING_TO_CONTAINER:
        case State::OPENING_CONTAINER: break;
    }
    // The state is read again because the enemy search above may have just changed it: a robot
    // that found a bug in this frame does not look for a container.
    if (CombatStateField() == State::SEARCHING_FOR_TARGETS) PingForContainerIfConditionsMet();
}

void CombatRobotScript::MovementInstructionsWereCompleted() {
    switch (CombatStateField()) {
        case State::SEARCHING_FOR_TARGETS:
            TurnSpriteToNormal();
            GiveMovementOrder(GenerateWaypointMovementInstruction());
            break;
        case State::MOVING_TO_ENEMY: {
            // The old order is dropped first. If the bug is within reach the robot stands still
            // while it hits; otherwise ChaseOrHitTargetEnemy gives a new order.
            GiveMovementOrder(std::nullopt);
            const MainBugScript* bug = BugOf(targetEnemy);
            if (bug && IsLive(*bug)) {
                ChaseOrHitTargetEnemy();
            } else {
                // The fight sprite stays until this roaming order ends.
                EnterState(State::SEARCHING_FOR_TARGETS, GenerateWaypointMovementInstruction());
            }
            break;
        }
        case State::FIGHTING_ENEMY: {
            // Looked up anew after each hit, because the bug may have died or vanished during the
            // delay. A vanished bug and a dead one take different branches: only the dead one
            // leads to an immediate search.
            const MainBugScript* bug = BugOf(targetEnemy);
            if (!bug) {
                ReturnToRoaming();
            } else if (IsLive(*bug)) {
                ChaseOrHitTargetEnemy();
            } else {
                // Killed: straight on to the next bug in reach, if there is one.
                TurnSpriteToNormal();
                EnterState(State::SEARCHING_FOR_TARGETS);
                enemyPingTimer = kEnemyPingTimerForASearchAtOnce;
                PingForEnemiesIfConditionsMet();
                // A search that ran has overwritten targetEnemy, with null if no bug was in reach.
                // If it found one, the robot already has its order, and a roaming order would
                // replace it.
                if (!targetEnemy) GiveMovementOrder(GenerateWaypointMovementInstruction());
            }
            break;
        }
        case State::MOVING_TO_CONTAINER:
            GiveMovementOrder(std::nullopt);
            OpenOrApproachTargetContainer();
            break;
        case State::OPENING_CONTAINER: OpenOrApproachTargetContainer(); break;
        case State::MOVING_TO_TAP_POINT:
            // The robot stands at the point until the wait ends or a bug comes within reach.
            EnterState(State::WAITING_AT_TAP_POINT);
            engine::Debug::Log("state switched to WAITING_AT_TAP_POINT");
            // Starts the wait from zero; without this, time counted before the arrival would
            // shorten it.
            waitingAtTapPointTimer = 0;
            break;
        case State::WAITING_AT_TAP_POINT: break;
    }
}

// Without an order the current one is left in force: passing none does not make the robot stop. To
// stop it, GiveMovementOrder(std::nullopt) has to be called separately.
void CombatRobotScript::EnterState(CombatState next, std::optional<MovementInstructions> order) {
    CombatStateField() = next;
    if (order) GiveMovementOrder(std::move(order));
}

void CombatRobotScript::ReturnToRoaming() {
    TurnSpriteToNormal();
    EnterState(State::SEARCHING_FOR_TARGETS, GenerateWaypointMovementInstruction());
}

// The target must exist: ObjectIsClose answers false for null, and the chase branch then
// dereferences the pointer. Both callers check the bug first.
void CombatRobotScript::ChaseOrHitTargetEnemy() {
    engine::SceneObject* enemy = targetEnemy.Get();
    if (ObjectIsClose(enemy)) {
        AttackEnemy();
        EnterState(State::FIGHTING_ENEMY);
    } else {
        // The order follows the bug; the distance is judged again on arrival.
        EnterState(State::MOVING_TO_ENEMY, GenerateMovingInstructionsToThisEnemy(*enemy));
    }
}

void CombatRobotScript::OpenOrApproachTargetContainer() {
    engine::SceneObject* container = targetContainer.Get();
    if (!container || !IsLockedContainer(*container)) {
        // targetContainer keeps an open container: no new container search while it is there.
        EnterState(State::SEARCHING_FOR_TARGETS, GenerateWaypointMovementInstruction());
        return;
    }
    // Judged anew before each hit, so the same method serves the arrival and the repeated blows.
    // When a blow has unlocked the container, the next call ends in the roaming branch above.
    if (ObjectIsClose(container)) {
        AttackContainer();
        EnterState(State::OPENING_CONTAINER);
    } else {
        // A container is approached as an enemy is.
        EnterState(State::MOVING_TO_CONTAINER, GenerateMovingInstructionsToThisEnemy(*container));
    }
}

void CombatRobotScript::PingForEnemiesIfConditionsMet() {
    if (!(enemyPingTimer > kEnemyPingFactor * PingCoefficient())) return;
    // Overwritten even when nothing is found, which clears a dead or lost target and so lets the
    // container search go ahead. The state and order then stay, so a robot on its way to a tap
    // point keeps going.
    targetEnemy = PingForClosestEnemy();
    enemyPingTimer = 0;
    engine::SceneObject* enemy = targetEnemy.Get();
    if (!enemy) return;
    TurnSpriteToFight();
    EnterState(State::MOVING_TO_ENEMY, GenerateMovingInstructionsToThisEnemy(*enemy));
}

void CombatRobotScript::PingForContainerIfConditionsMet() {
    if (!(containerPingTimer > kContainerPingFactor * PingCoefficient())) return;
    // Zeroed before the target test, so a robot that already holds a target is tested again only
    // after another full interval.
    containerPingTimer = 0;
    if (targetEnemy || targetContainer) return;
    targetContainer = PingForClosestContainer();
    engine::SceneObject* container = targetContainer.Get();
    if (!container) return;
    TurnSpriteToSignal();
    EnterState(State::MOVING_TO_CONTAINER, GenerateMovingInstructionsToThisEnemy(*container));
}

// Finds the nearest targetable bug in range, then picks at random among the bugs around it, so
// robots standing together can choose different ones. The group is measured from that bug, not
// from the robot, so the chosen one may lie beyond kTargetSearchDistance.
engine::SceneObject* CombatRobotScript::PingForClosestEnemy() const {
    const ObjectList& enemies = BattleData::Instance()->GetEnemiesList();
    const MainBugScript* nearest = FindNearestInList<MainBugScript>(
        enemies, transform().position(), kTargetSearchDistance,
        [](const MainBugScript& bug, const engine::SceneObject&) { return IsTargetable(bug); });
    if (!nearest) return nullptr;
    const engine::Vector3 centre = nearest->transform().position();
    std::vector<engine::SceneObject*> group = CollectInList<MainBugScript>(
        enemies, [&centre](const MainBugScript& bug, const engine::SceneObject& object) {
            return IsTargetable(bug) &&
                   PlanarDistance(object.transform().position(), centre) < kEnemyGroupDistance;
        });
    // The nearest bug is in its own group, so there is always one to choose.
    int pick = engine::Random::Range(0, static_cast<int>(group.size()));
    return group[static_cast<std::size_t>(pick)];
}

// Unlike the enemy search this takes the nearest match itself, with no random choice. Containers
// already open are filtered out.
engine::SceneObject* CombatRobotScript::PingForClosestContainer() const {
    Container2* nearest = FindNearestInList<Container2>(
        BattleData::Instance()->listOfContainers, transform().position(), kTargetSearchDistance,
        [](const Container2& container, const engine::SceneObject&) { return container.containerIsLocked; });
    return nearest ? &nearest->gameObject() : nullptr;
}

bool CombatRobotScript::ObjectIsClose(const engine::SceneObject* targetObject) const {
    if (!targetObject) {
        engine::Debug::LogError("ERROR! targetObject should not be null");
        return false;
    }
    // The comparison is strict: a target at exactly kHitDistance is still approached.
    return PlanarDistance(targetObject->transform().position(), transform().position()) < kHitDistance;
}

// The damage lands at once and the delay follows, so the interval separates one hit from the next
// and does not hold back the first.
void CombatRobotScript::AttackEnemy() {
    engine::SceneObject* enemy = targetEnemy.Get();
    MainBugScript* bug = enemy ? enemy->GetComponent<MainBugScript>() : nullptr;
    if (bug)
        bug->TryToTakeDamage(thisRobotAttack, &gameObject());
    else
        PrintWrapper::Print("ERROR! the bug to hit is gone");
    // Started even when the bug was gone, so that MovementInstructionsWereCompleted still runs
    // after the delay and can choose what to do next.
    hitCycle = StartRoutine(FinishDamageAfterDelayCoroutine(kHitIntervalSeconds));
}

void CombatRobotScript::AttackContainer() {
    engine::SceneObject* container = targetContainer.Get();
    if (!container || !GiveDamageToContainer(*container, thisRobotAttack))
        PrintWrapper::Print("ERROR! the container to hit is gone");
    hitCycle = StartRoutine(FinishDamageAfterDelayCoroutine(kHitIntervalSeconds));
}

engine::Routine CombatRobotScript::FinishDamageAfterDelayCoroutine(float delay) {
    co_await engine::Wait(delay);
    // Cleared before the call below, which may start the next hit and store its id here. Clearing
    // afterwards would lose that id, and a tap could no longer stop the cycle.
    hitCycle = 0;
    // Killed in the frame the wait ends: the object goes at the frame's end.
    if (IsDead()) co_return;
    MovementInstructionsWereCompleted();
}

void CombatRobotScript::ReactToFingerTapAtThisWorldCoordinate(engine::Vector3 fingerPosInWorldPoints) {
    // Done before the state is looked at, so even a robot that ignores the tap because of a bug
    // forgets its container and may search for one again later.
    targetContainer.Reset();
    switch (CombatStateField()) {
        case State::SEARCHING_FOR_TARGETS:
        case State::MOVING_TO_CONTAINER:
        case State::OPENING_CONTAINER:
        case State::MOVING_TO_TAP_POINT:
        case State::WAITING_AT_TAP_POINT: break;
        // A robot busy with a bug keeps at it.
        case State::MOVING_TO_ENEMY:
        case State::FIGHTING_ENEMY: return;
    }
    // A pending hit would otherwise wake while the robot is on its way to the point and count as
    // an arrival, switching it to WAITING_AT_TAP_POINT too early.
    if (hitCycle != 0) {
        StopRoutine(hitCycle);
        hitCycle = 0;
    }
    TurnSpriteToSignal();
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    // Shifts x and y separately, so that several robots sent by one tap do not share one spot. A
    // draw of 0.5 gives no shift, 0.75 gives 2 * 0.25 = half of kTapScatter, and 0 gives the full
    // distance the other way.
    const engine::Vector3 scatter{2 * kTapScatter * (r1 - 0.5f), 2 * kTapScatter * (r2 - 0.5f), 0};
    EnterState(State::MOVING_TO_TAP_POINT,
               GenerateMovementInstructionToFingerTap(fingerPosInWorldPoints + scatter));
}

MovementInstructions CombatRobotScript::GenerateMovementInstructionToFingerTap(
    engine::Vector3 fingerPosInWorldPoints) const {
    return MovementInstructions(fingerPosInWorldPoints, nullptr, MovementInstructions::TargetType::WAYPOINT,
                                true, false);
}

bool CombatRobotScript::IsLockedContainer(const engine::SceneObject& object) {
    const auto* container = object.GetComponent<Container2>();
    return container && container->containerIsLocked;
}

// Returns false only when the object has no Container2. It does not ask whether the container is
// still locked; OpenOrApproachTargetContainer does that before a hit.
bool CombatRobotScript::GiveDamageToContainer(engine::SceneObject& container, int damage) {
    auto* lockable = container.GetComponent<Container2>();
    if (!lockable) return false;
    lockable->GetDamage(damage);
    return true;
}

std::string CombatRobotScript::StateName() const {
    switch (CombatStateField()) {
        case State::SEARCHING_FOR_TARGETS: return "SEARCHING_FOR_TARGETS";
        case State::MOVING_TO_ENEMY: return "MOVING_TO_ENEMY";
        case State::FIGHTING_ENEMY: return "FIGHTING_ENEMY";
        case State::MOVING_TO_CONTAINER: return "MOVING_TO_CONTAINER";
        case State::OPENING_CONTAINER: return "OPENING_CONTAINER";
        case State::MOVING_TO_TAP_POINT: return "MOVING_TO_TAP_POINT";
        case State::WAITING_AT_TAP_POINT: return "WAITING_AT_TAP_POINT";
    }
    return "";
}

}  // namespace game
