/*
 * Gives every kind of bug its shared life: ageing, discovery through the fog, wounds, bites and
 * death. Update drives the timed checks, while hits arrive from outside through TryToTakeDamage
 * and may send the bug after its attacker. A bite does its damage and starts a one-second routine,
 * which calls the kind's completion method again, so a fight is a chain of bite, wait and fresh
 * decision. The chain holds together through thisBugState, targetBase and targetRobot: a state
 * change during the wait cuts it. Death moves the same object from the battle's enemies to its
 * energy sources.
 */
#include "game/bugs/main_bug_script.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/helper_methods.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/field/bug_energy_source.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/persistence/placement_record.h"
#include "game/robots/main_robot_script.h"
#include "game/ui/battle/damage_text2.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {
namespace {

// The damage number rises from one unit above the bug.
constexpr float kDamageNumberHeight = 1;
// No base is farther than this from a bug that looks for one.
constexpr float kBaseSearchLimit = 9999999;
// Dead bugs lie this far above the ground, plus up to a thousandth more so they never flicker.
constexpr float kDeadBugAboveLand = 0.1f;

// An empty object, or one without a robot script, counts as not alive, so callers may pass a
// reference whose robot is gone.
bool RobotIsAlive(const engine::SceneObject* object, int atLeast) {
    const MainRobotScript* robot = object ? object->GetComponent<MainRobotScript>() : nullptr;
    return robot && !robot->IsDead() && robot->thisRobotCurrentHealth >= atLeast;
}

}  // namespace

// Overwrites the number, health, priority, bite flag and age, so values restored from a save must
// be written after this call. The state and the discovery fields are left as they are.
void MainBugScript::Initiate() {
    bugUniqueNumber = engine::Random::Range(1, 999999999);
    thisbugHasAttackedABase = false;
    thisBugCurrentHealth = maxHealth;
    thisBugAttackPriority = BugAttackPriority::BASE;
    timeThisBugIsAlive = 0;
}

void MainBugScript::Update() {
    // The body lies still; nothing a live bug does applies to it.
    if (IsDead()) return;
    PingIfThisBugIsDiscovered();
    checkIfUndeadTimer -= engine::Time::deltaTime();
    // TryToTakeDamage kills at once, so this check is for health that reached zero some other way,
    // such as a direct write to the public field. Such a bug may go on acting for up to three
    // seconds.
    if (checkIfUndeadTimer <= 0) {
        checkIfUndeadTimer = kHealthCheckSeconds;
        if (thisBugCurrentHealth <= 0) TurnTisBugToDeadBug();
    }
    timeThisBugIsAlive += engine::Time::deltaTime();
}

// The interval follows the robot count through the battle's coefficient: 30 robots or fewer give 1
// x 0.3 = 0.3 s, 90 give 3 x 0.3 = 0.9 s, and 300 or more give 3 s. While the coefficient is still
// 0, before the first robot is added, the check runs on each frame in which time passes.
void MainBugScript::PingIfThisBugIsDiscovered() {
    discoveredPingTimer += engine::Time::deltaTime();
    BattleData* battle = BattleData::Instance();
    if (thisBugWasDiscovered || !battle) return;
    if (!(discoveredPingTimer > battle->coefficientForPingTime * kDiscoveryPingFactor)) return;
    discoveredPingTimer = 0;
    // Off the cloud grid (bugs of a wave start well outside the map) nothing is uncovered.
    CloudCoordinate at = CloudCoordinateOfPoint(*battle, transform().position(), false);
    if (!battle->cloudCellArray.Contains(at.column, at.row)) return;
    // Any cloud type other than FULL counts as uncovered, so a partly cleared cell is enough to
    // reveal the bug.
    if (battle->cloudCellArray(at.column, at.row).cloudType != CloudCell::CloudType::FULL)
        DoStuffWhenBugWasDiscovered();
}

void MainBugScript::DoStuffWhenBugWasDiscovered() {
    if (IsDead()) return;
    // Set before the battle is looked up, so the ping stops for good even when there is no battle
    // to tell.
    thisBugWasDiscovered = true;
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    // The alarm sounds for the first bug after a quiet spell only.
    if (battle->timeSinceLastBugAppearance > kAlarmQuietSeconds) SoundAndMusic::Play(&SoundAndMusic::Alarm);
    // Each discovery restarts the quiet spell, including those that made no sound. A stream of
    // bugs found 20 seconds apart therefore sounds the alarm at most once, at its start.
    battle->timeSinceLastBugAppearance = 0;
}

void MainBugScript::TryToTakeDamage(int damage, engine::SceneObject* robotThatDealsDamage) {
    if (IsDead()) return;
    // Health 7 and damage 10 take 7, and negative damage takes 0, so a hit can never heal. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    int taken = std::clamp(damage, 0, std::max(thisBugCurrentHealth, 0));
    thisBugCurrentHealth -= taken;
    if (taken > 0) DamageText2::ShowAbove(*this, kDamageNumberHeight, taken, thisBugColor);
    if (thisBugCurrentHealth <= 0) {
        thisBugCurrentHealth = 0;
        // Stored before the death call, which reads it to name the killer in the event.
        killedBy = robotThatDealsDamage;
        TurnTisBugToDeadBug();
        return;
    }
    // Runs before the state test below, so the very hit that drops the bug under the limit can
    // already turn it away from a base.
    ChangeAttackPriorityAfterBeingAttacked();
    // A robot that died after dealing its damage is no longer worth turning to, and neither is an
    // empty attacker.
    if (!RobotIsAlive(robotThatDealsDamage, 1)) return;
    // A bug already turning to, walking to or fighting a robot keeps its target, so a second
    // attacker cannot make it swing back and forth. The change of state also ends a pending base
    // bite, since CompleteAfterBite finds the bug in another state.
    bool turns =
        thisBugState == BugState::MOVING_TO_BASE ||
        (thisBugState == BugState::ATTACKING_BASE && thisBugAttackPriority == BugAttackPriority::ROBOTS);
    if (!turns) return;
    thisBugState = BugState::ROTATING_TO_ROBOT;
    targetRobot = robotThatDealsDamage;
    GiveMovementOrder(GenerateMovingInstructionToThisRobotPosition(robotThatDealsDamage));
    SetAnimationState(MainBugMovement::BugAnimationState::ROTATING);
}

// With a maximum health of 250 the limit is 2.5, so the priority changes at health 2 but not at 3.
// The change goes one way here; Initiate sets it back to BASE.
void MainBugScript::ChangeAttackPriorityAfterBeingAttacked() {
    if (thisBugAttackPriority == BugAttackPriority::BASE &&
        static_cast<float>(thisBugCurrentHealth) < static_cast<float>(maxHealth) * kRetaliationHealthFraction)
        thisBugAttackPriority = BugAttackPriority::ROBOTS;
}

engine::SceneObject* MainBugScript::FindTargetBase() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return nullptr;
    BaseScript* nearest =
        FindNearestInList<BaseScript>(battle->baseList, transform().position(), kBaseSearchLimit,
                                      [](const BaseScript& base, const engine::SceneObject&) {
                                          // A base that is unfinished or out of hit points is
                                          // passed over, so the result may be null even when the
                                          // list is not empty.
                                          return base.baseIsBuilt && base.baseCurrentHP > 0;
                                      });
    return nearest ? &nearest->gameObject() : nullptr;
}

void MainBugScript::DealDamageToThisRobot(engine::SceneObject* robot) {
    if (IsDead()) return;
    if (MainRobotScript* victim = robot ? robot->GetComponent<MainRobotScript>() : nullptr) {
        victim->TryToTakeDamage(thisBugAttack, &gameObject());
        if (MainBugMovement* movement = thisBugMainMovement.Get()) movement->ShowAttackAnimation();
    }
    // Started even when the robot is gone, because the completion it brings is what lets the bug
    // choose something else. The bug must be in FIGHTING_ROBOTS when the second is over, or the
    // chain ends here.
    StartRoutine(CompleteAfterBite(BugState::FIGHTING_ROBOTS));
}

engine::Routine MainBugScript::CompleteAfterBite(BugState stillIn) {
    co_await engine::Wait(kBiteIntervalSeconds);
    // The state is tested after the wait, not before it. A bug that was hit and turned to a robot
    // meanwhile has a new order with its own completion, and calling the method here as well would
    // run the state machine twice.
    if (thisBugState == stillIn && !IsDead()) ThisMovementInsructionsWereCompleted();
}

void MainBugScript::AttackBaseAndWait() {
    engine::SceneObject* base = targetBase.Get();
    if (BaseScript* bitten = base ? base->GetComponent<BaseScript>() : nullptr) {
        // Sound, flag and picture come before the damage, because the damage can end the battle
        // and condemn this bug.
        SoundAndMusic::Play(&SoundAndMusic::BugAttack);
        thisbugHasAttackedABase = true;
        if (MainBugMovement* movement = thisBugMainMovement.Get()) movement->ShowAttackAnimation();
        bitten->TryToTakeDamage(thisBugAttack);
    }
    // The bite that felled the last base ended the battle, and with it this bug's behaviour.
    if (IsCondemned()) return;
    StartRoutine(CompleteAfterBite(BugState::ATTACKING_BASE));
}

void MainBugScript::BiteTargetBaseOrHeadForABase() {
    // Tested anew before each bite, so a base felled by another bug during the wait sends this one
    // on to the next.
    if (!TargetBaseHasHitPointsLeft()) {
        HeadForABase();
        return;
    }
    SetAnimationState(MainBugMovement::BugAnimationState::ATTACKING);
    // Must be set before the bite: the routine started there goes on only if the bug is in this
    // state a second later.
    thisBugState = BugState::ATTACKING_BASE;
    AttackBaseAndWait();
}

void MainBugScript::BiteTargetRobotOrHeadForABase() {
    if (!TargetRobotIsAlive()) {
        HeadForABase();
        return;
    }
    thisBugState = BugState::FIGHTING_ROBOTS;
    DealDamageToThisRobot(targetRobot.Get());
}

// Does not ask whether the base is built; FindTargetBase already demanded that when it chose the
// target.
bool MainBugScript::TargetBaseHasHitPointsLeft() const {
    const engine::SceneObject* base = targetBase.Get();
    const BaseScript* script = base ? base->GetComponent<BaseScript>() : nullptr;
    return script && script->baseCurrentHP >= 1;
}

bool MainBugScript::TargetRobotIsAlive() const { return RobotIsAlive(targetRobot.Get(), 1); }

void MainBugScript::TurnTisBugToDeadBug() {
    // Death runs once: one body, one energy source, one entry in the energy list.
    if (IsDead()) return;
    SoundAndMusic::Play(&SoundAndMusic::BugDeath);
    thisBugCurrentHealth = 0;
    // Set early, so that anything below that leads back to this bug finds it dead and returns.
    thisBugState = BugState::BEING_DEAD;
    if (MainBugMovement* movement = thisBugMainMovement.Get()) {
        movement->thisAnimationState = MainBugMovement::BugAnimationState::STAYING_DEAD;
        movement->ShowDeadSprite();
        // Drops the current order, so the body is not carried on towards its old target.
        movement->movementInstructions.reset();
    }
    BattleData* battle = BattleData::Instance();
    // The object itself stays and only changes lists: from here on searches among the enemies miss
    // it, and the energy source list takes it up below.
    if (battle) battle->RemoveFromEnemiesList(&gameObject());
    auto* body = gameObject().AddComponent<BugEnergySource>();
    // The energy and kind are filled in before the body is listed, so whoever finds it there sees
    // a complete source.
    body->energy = energyAfterDeath;
    body->bugType = bugID;
    if (battle) battle->AddToEnergySourceList(&gameObject());
    if (SignToObject* sign = GetComponent<SignToObject>()) sign->DestroySign();
    engine::Vector3 here = transform().position();
    // Only the depth changes. Smaller z lies higher, so the body ends between 0.1 and 0.101 in
    // front of landZ.
    transform().SetPosition(
        {here.x, here.y, ZPositions::landZ - kDeadBugAboveLand - engine::Random::Value() / 1000.0f});
    // A death found by the health check, or dealt by something that is not a robot, has no killer
    // here and is reported as "other" with robot 0.
    const MainRobotScript* killer = killedBy ? killedBy->GetComponent<MainRobotScript>() : nullptr;
    BattleEvents::Emit("bugDied", {{"bugID", bugID},
                                   {"by", killer ? "robot" : "other"},
                                   {"robotID", killer ? killer->robotID : 0},
                                   {"x", here.x},
                                   {"y", here.y}});
}

// Also stores the choice in targetBase, which later bites use. With no base left the target is
// emptied and no order is returned.
std::optional<MovementInstructions> MainBugScript::GenerateMovingInstructionsToBase() {
    targetBase = FindTargetBase();
    engine::SceneObject* base = targetBase.Get();
    if (!base) return std::nullopt;
    return MovementInstructions(base->transform().position(), nullptr, MovementInstructions::TargetType::BASE,
                                true, false);
}

// Passes the same two closing flags as the rotating trap order below, and the robot itself along
// with its position.
std::optional<MovementInstructions> MainBugScript::GenerateMovingInstructionToThisRobotPosition(
    engine::SceneObject* robot) const {
    if (!robot) return std::nullopt;
    return MovementInstructions(robot->transform().position(), robot, MovementInstructions::TargetType::ENEMY,
                                true, true);
}

// Differs from the moving order for a trap only in the last flag: true here, false there.
std::optional<MovementInstructions> MainBugScript::GenerateRotatingInstructionToThisTrap(
    engine::SceneObject* trap) const {
    if (!trap) return std::nullopt;
    return MovementInstructions(trap->transform().position(), trap, MovementInstructions::TargetType::BASE,
                                true, true);
}

std::optional<MovementInstructions> MainBugScript::GenerateMovingInstructionToThisTrap(
    engine::SceneObject* trap) const {
    if (!trap) return std::nullopt;
    return MovementInstructions(trap->transform().position(), trap, MovementInstructions::TargetType::BASE,
                                true, false);
}

void MainBugScript::TurnToBaseMomentairly() {
    engine::SceneObject* base = targetBase.Get();
    HelperMethods* helpers = HelperMethods::Instance();
    if (!base || !helpers) return;
    engine::Vector3 there = base->transform().position();
    engine::Vector3 here = transform().position();
    // The helper measures clockwise while SetEulerZ takes the opposite sense, hence the minus: 90
    // degrees clockwise becomes -90.
    transform().SetEulerZ(
        -helpers->TransformDirectionToDegreesClockWise({there.x - here.x, there.y - here.y}));
}

void MainBugScript::GiveMovementOrder(std::optional<MovementInstructions> instructions) {
    if (MainBugMovement* movement = thisBugMainMovement.Get())
        movement->SetNewMovementInstructios(std::move(instructions));
}

void MainBugScript::SetAnimationState(MainBugMovement::BugAnimationState state) {
    if (MainBugMovement* movement = thisBugMainMovement.Get()) movement->thisAnimationState = state;
}

// The state becomes MOVING_TO_BASE even when no base is found; the movement component then
// receives an empty order.
void MainBugScript::HeadForABase() {
    thisBugState = BugState::MOVING_TO_BASE;
    SetAnimationState(MainBugMovement::BugAnimationState::MOVING);
    GiveMovementOrder(GenerateMovingInstructionsToBase());
}

// The state picks which target is named, because targetBase and targetRobot can both be filled at
// once: a bug that turned on a robot still remembers its base. A target that no longer exists
// gives an empty string.
std::string MainBugScript::TargetName() const {
    auto baseName = [](const engine::SceneObject* object) -> std::string {
        const BaseScript* base = object ? object->GetComponent<BaseScript>() : nullptr;
        return base ? "base " + std::to_string(base->baseID) : "";
    };
    auto robotName = [](const engine::SceneObject* object) -> std::string {
        const MainRobotScript* robot = object ? object->GetComponent<MainRobotScript>() : nullptr;
        return robot ? "robot " + std::to_string(robot->robotID) : "";
    };
    switch (thisBugState) {
        case BugState::MOVING_TO_BASE:
        case BugState::ATTACKING_BASE:
        case BugState::FLYING:
        case BugState::EXPLODING: return baseName(targetBase.Get());
        case BugState::MOVING_TO_ROBOT:
        case BugState::ROTATING_TO_ROBOT:
        case BugState::FIGHTING_ROBOTS: return robotName(targetRobot.Get());
        case BugState::ROTATING_TO_TRAP:
        case BugState::MOVING_TO_TRAP:
        case BugState::ATTACKING_TRAP: return "trap";
        case BugState::SLEEPING:
        case BugState::MOVEMENT_TEST:
        case BugState::BEING_DEAD: return "";
    }
    return "";
}

const char* MainBugScript::StateName(BugState state) {
    switch (state) {
        case BugState::SLEEPING: return "SLEEPING";
        case BugState::MOVEMENT_TEST: return "MOVEMENT_TEST";
        case BugState::FLYING: return "FLYING";
        case BugState::MOVING_TO_BASE: return "MOVING_TO_BASE";
        case BugState::MOVING_TO_ROBOT: return "MOVING_TO_ROBOT";
        case BugState::ROTATING_TO_ROBOT: return "ROTATING_TO_ROBOT";
        case BugState::ROTATING_TO_TRAP: return "ROTATING_TO_TRAP";
        case BugState::MOVING_TO_TRAP: return "MOVING_TO_TRAP";
        case BugState::ATTACKING_TRAP: return "ATTACKING_TRAP";
        case BugState::FIGHTING_ROBOTS: return "FIGHTING_ROBOTS";
        case BugState::ATTACKING_BASE: return "ATTACKING_BASE";
        case BugState::EXPLODING: return "EXPLODING";
        case BugState::BEING_DEAD: return "BEING_DEAD";
    }
    return "";
}

// The state, the targets and the attack priority are not copied from the bug here. The motion part
// is written only if there is a movement component.
persistence::BugSaveLoad MainBugScript::GetThisBugSaveLoad() const {
    persistence::BugSaveLoad record;
    persistence::WritePlacement(record, transform());
    record.bugID = bugID;
    record.bugUniqueNumber = bugUniqueNumber;
    record.maxHealth = maxHealth;
    record.thisBugAttack = thisBugAttack;
    record.energyAfterDeath = energyAfterDeath;
    record.waypointDistance = waypointDistance;
    record.thisBugCurrentHealth = thisBugCurrentHealth;
    record.thisBugWasDiscovered = thisBugWasDiscovered;
    record.discoveredPingTimer = discoveredPingTimer;
    record.thisbugHasAttackedABase = thisbugHasAttackedABase;
    record.timeThisBugIsAlive = timeThisBugIsAlive;
    if (const MainBugMovement* movement = thisBugMainMovement.Get())
        persistence::WriteMotion(record, *movement);
    return record;
}

// Dead bugs do not count, since death takes them off the enemies list. A bug at exactly the given
// distance is not near, and without a battle the answer is false.
bool ABugOtherThanASleeperIsNear(engine::Vector3 at, float distance) {
    BattleData* battle = BattleData::Instance();
    return battle &&
           FindFirstInList<MainBugScript>(
               battle->GetEnemiesList(), [&](const MainBugScript& bug, const engine::SceneObject& object) {
                   return bug.bugID != 30 && PlanarDistance(object.transform().position(), at) < distance;
               }) != nullptr;
}

}  // namespace game
