/*
 * Runs a robot that roams until a timed search finds a base, turret or trap to raise or repair,
 * then drives there and adds hit points step by step. thisBuilderState decides what a frame or a
 * finished order means. Arrival and the end of a work step both lead to
 * MovementInstructionsWereCompleted, which either starts the next step or sends the robot roaming.
 * A step is a routine that waits, heals the target and calls that method again, so work is a chain
 * whose pending link is held in workStep. Leaving work early means stopping that link as well as
 * changing the state.
 */
#include "game/robots/builder_script.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/random.h"
#include "engine/time.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/bot_data.h"
#include "game/core/object_search.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"

namespace game {
namespace {

using State = BuilderScript::BuilderState;

// Row of BotData::botAttack and also index into levelOfThisBot. Both tables must keep the builder
// at this place, or the work amount comes from another robot kind.
constexpr int kBuilderKind = 4;
// The searches look over the whole map.
constexpr float kAnyDistance = std::numeric_limits<float>::max();

// Returns the owning object rather than the component, because the targets are kept as references
// to scene objects. Null means that no entry of the list passed accept.
template <class C, class Accept>
engine::SceneObject* NearestIn(const ObjectList& list, engine::Vector3 from, Accept accept) {
    C* nearest = FindNearestInList<C>(list, from, kAnyDistance, accept);
    return nearest ? &nearest->gameObject() : nullptr;
}

}  // namespace

// The target references are emptied before the base class sets itself up, so no earlier target is
// left in them. With basePingTimer at 0, the first search comes only after a full interval.
void BuilderScript::Initiate() {
    targetBase.Reset();
    targetTurret.Reset();
    targetTrap.Reset();
    MainRobotScript::Initiate();
    thisBuilderState = State::WAITING;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
    basePingTimer = 0;
    checkIfBaseIsAttackedTimer = 0;
}

void BuilderScript::Update() {
    MainRobotScript::Update();
    // Read after the common step, so a state changed during that step is acted on in the same
    // frame.
    switch (thisBuilderState) {
        case State::WAITING: IncreaseEnergySearchTimerAndPingForBases(); break;
        case State::BUILDING_OR_REPAIRING_BASE: CheckIfBaseIsAttacked(); break;
        // On the way, or at work on a foundation, which nothing attacks.
        case State::MOVING_TO_BASE:
        case State::MOVING_TO_TURRET:
        case State::BUILDING_OR_REPAIRING_TURRET:
        case State::MOVING_TO_TRAP:
        case State::BUILDING_OR_REPAIRING_TRAP: break;
    }
}

// A MOVING state shares its branch with the matching BUILDING state, since arrival and a finished
// step ask the same question. A bought base at 80 of 100 hit points gets another step; at 100 of
// 100 the robot goes roaming.
void BuilderScript::MovementInstructionsWereCompleted() {
    switch (thisBuilderState) {
        case State::WAITING: GiveMovementOrder(GenerateWaypointMovementInstruction()); break;
        case State::MOVING_TO_BASE:
        case State::BUILDING_OR_REPAIRING_BASE:
            if (TargetBaseNeedsWork())
                StartWorking(State::BUILDING_OR_REPAIRING_BASE,
                             TryToGiveTargetBaseHealingPointsAfterDelayCoroutine(kWorkIntervalSeconds));
            else
                ReturnToRoaming();
            break;
        case State::MOVING_TO_TURRET:
        case State::BUILDING_OR_REPAIRING_TURRET:
            if (TargetTurretNeedsWork())
                StartWorking(
                    State::BUILDING_OR_REPAIRING_TURRET,
                    TryToGiveTargetTurretFoundationHealingPointsAfterDelayCoroutine(kWorkIntervalSeconds));
            else
                ReturnToRoaming();
            break;
        case State::MOVING_TO_TRAP:
        case State::BUILDING_OR_REPAIRING_TRAP:
            if (TargetTrapNeedsWork())
                StartWorking(State::BUILDING_OR_REPAIRING_TRAP,
                             TryToGiveTargetTurretTrapHealingPointsAfterDelayCoroutine(kWorkIntervalSeconds));
            else
                ReturnToRoaming();
            break;
    }
}

engine::Vector3 BuilderScript::FindWayPointDependingOnDistanceFromBase() {
    return FindWayPointAroundMotherBase(waypointDistance, kWanderingLeash);
}

void BuilderScript::StartWorking(BuilderState working, engine::Routine step) {
    // The builder stands still while it works; nothing checks the distance after arrival.
    GiveMovementOrder(std::nullopt);
    // The routine compares this state after its wait and gives up if it differs, so working must
    // name the same kind of work as the step passed in.
    thisBuilderState = working;
    // An id already in workStep would be overwritten without being stopped, so no step may be
    // pending here. The work routines clear the id before they lead back to this method.
    workStep = StartRoutine(std::move(step));
}

void BuilderScript::ReturnToRoaming() {
    // Left running, an old step could wake after the builder had begun the same kind of work
    // elsewhere, pass the state check and start a second chain.
    if (workStep != 0) StopRoutine(workStep);
    workStep = 0;
    TurnSpriteToNormal();
    thisBuilderState = State::WAITING;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
}

// A target is worked on only while it is bought: a base that fell to a ruin on the builder's way
// is not raised again for free.
bool BuilderScript::TargetBaseNeedsWork() const {
    // A missing component counts as no work, so a builder that arrives where its base is gone goes
    // back to roaming. baseIsBuilt is not asked, so raising and repairing end by the same test.
    const BaseScript* base = ComponentOf<BaseScript>(targetBase);
    return base && base->baseIsBought && base->baseCurrentHP < base->baseMaxHp;
}

bool BuilderScript::TargetTurretNeedsWork() const {
    // Hit points decide when the work is over, not turretIsBuilt: a foundation that becomes built
    // below its maximum still gets further steps.
    const TurretFoundation* foundation = ComponentOf<TurretFoundation>(targetTurret);
    return foundation && foundation->turretIsBought &&
           foundation->thisTurretCurrentHP < foundation->thisTurretCurrentMaxHP;
}

bool BuilderScript::TargetTrapNeedsWork() const {
    // The search offers only traps that are not yet built, but this test ignores trapIsBuilt, so a
    // trap once begun is worked on up to its maximum.
    const TrapFoundation* foundation = ComponentOf<TrapFoundation>(targetTrap);
    return foundation && foundation->trapIsBought &&
           foundation->thisTrapCurrentHP < foundation->thisTrapMaxHP;
}

// --- The search for work -----------------------------------------------------------------------

void BuilderScript::IncreaseEnergySearchTimerAndPingForBases() {
    // Time counts only in WAITING, and the search that found the last target zeroed the timer, so
    // a builder back from work waits a full interval again. With a ping coefficient of 2 the limit
    // is 0.1 * 2 = 0.2 seconds.
    basePingTimer += engine::Time::deltaTime();
    if (!(basePingTimer > kSearchIntervalFactor * BattleData::Instance()->coefficientForPingTime)) return;
    basePingTimer = 0;
    // Distance counts only within one search: a damaged built base far away still wins over an
    // unfinished one close by.
    engine::SceneObject* base = FindClosestDamagedBase();
    if (!base) base = FindClosestBaseThatWasBought();
    if (base) {
        targetBase = base;
        TurnSpriteToSignal();
        thisBuilderState = State::MOVING_TO_BASE;
        GiveMovementOrder(GenerateMovingInstructionsToThisBase(*base));
        return;
    }
    // Reached only when both base searches came back empty, so one distant base keeps the builder
    // from a damaged turret beside it.
    engine::SceneObject* turret = FindClosestDamagedTurretFoundation();
    if (!turret) turret = FindClosestTargetTurretThatWasBought();
    if (turret) {
        targetTurret = turret;
        TurnSpriteToSignal();
        thisBuilderState = State::MOVING_TO_TURRET;
        GiveMovementOrder(GenerateMovingInstructionsToThisTurretFoundation(*turret));
        return;
    }
    // The last choice. If this is empty too, the state and the roaming order stay as they are
    // until the next search.
    if (engine::SceneObject* trap = FindTargetTrapThatWasBought()) {
        targetTrap = trap;
        // The sprite stays as it is on the way to a trap.
        thisBuilderState = State::MOVING_TO_TRAP;
        GiveMovementOrder(GenerateMovingInstructionsToThisTurretFoundation(*trap));
    }
}

engine::SceneObject* BuilderScript::FindClosestDamagedBase() const {
    return NearestIn<BaseScript>(BattleData::Instance()->baseList, transform().position(),
                                 [](const BaseScript& base, const engine::SceneObject&) {
                                     // Bases under attack are passed over to match
                                     // CheckIfBaseIsAttacked. Otherwise the next search could send
                                     // a builder straight back to the base it has just left.
                                     return base.baseIsBought && base.baseIsBuilt &&
                                            base.baseCurrentHP < base.baseMaxHp &&
                                            !base.baseIsUnderAttackRightNow;
                                 });
}

engine::SceneObject* BuilderScript::FindClosestBaseThatWasBought() const {
    return NearestIn<BaseScript>(BattleData::Instance()->baseList, transform().position(),
                                 [](const BaseScript& base, const engine::SceneObject&) {
                                     // Differs from the damaged-base filter only in baseIsBuilt,
                                     // so no base can match both.
                                     return base.baseIsBought && !base.baseIsBuilt &&
                                            base.baseCurrentHP < base.baseMaxHp &&
                                            !base.baseIsUnderAttackRightNow;
                                 });
}

engine::SceneObject* BuilderScript::FindClosestDamagedTurretFoundation() const {
    return NearestIn<TurretFoundation>(BattleData::Instance()->turretFoundationList, transform().position(),
                                       [](const TurretFoundation& foundation, const engine::SceneObject&) {
                                           // The attack flag matters only for the choice: once the
                                           // builder is on its way to a turret or at work on it,
                                           // the flag is not looked at again.
                                           return foundation.turretIsBought && foundation.turretIsBuilt &&
                                                  foundation.thisTurretCurrentHP <
                                                      foundation.thisTurretCurrentMaxHP &&
                                                  !foundation.turretIsUnderAttackRightNow;
                                       });
}

engine::SceneObject* BuilderScript::FindClosestTargetTurretThatWasBought() const {
    return NearestIn<TurretFoundation>(BattleData::Instance()->turretFoundationList, transform().position(),
                                       [](const TurretFoundation& foundation, const engine::SceneObject&) {
                                           return foundation.turretIsBought && !foundation.turretIsBuilt &&
                                                  foundation.thisTurretCurrentHP <
                                                      foundation.thisTurretCurrentMaxHP &&
                                                  !foundation.turretIsUnderAttackRightNow;
                                       });
}

engine::SceneObject* BuilderScript::FindTargetTrapThatWasBought() const {
    const ObjectList& traps = BattleData::Instance()->trapFoundationList;
    // Leaves before the random draw, so a map without trap foundations uses up no random number.
    if (traps.empty()) return nullptr;
    auto unfinished = [](const TrapFoundation& foundation, const engine::SceneObject&) {
        return foundation.trapIsBought && !foundation.trapIsBuilt &&
               foundation.thisTrapCurrentHP < foundation.thisTrapMaxHP;
    };
    // The same filter serves the random pick and the nearest search, so an empty list here also
    // means a null result at the end.
    std::vector<engine::SceneObject*> candidates = CollectInList<TrapFoundation>(traps, unfinished);
    // The chance is drawn whenever there are trap foundations, candidates or not.
    if (engine::Random::Value() < kRandomTrapChance && !candidates.empty()) {
        // The upper bound has to be exclusive for the index to stay in range: with 3 candidates
        // the pick must be 0, 1 or 2. A draw of 0.25 is below 0.4 and leads here; 0.7 goes on to
        // the nearest trap.
        int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        return candidates[static_cast<std::size_t>(pick)];
    }
    return NearestIn<TrapFoundation>(traps, transform().position(), unfinished);
}

// --- Work ----------------------------------------------------------------------------------------

int BuilderScript::WorkOnBaseAtCurrentLevel() {
    const auto& row = BotData::botAttack[kBuilderKind];
    // The level is held inside the row: with 5 entries, level 7 reads index 4 and level -1 reads
    // index 0.
    const int level =
        std::clamp(BattleData::Instance()->levelOfThisBot[kBuilderKind], 0, static_cast<int>(row.size()) - 1);
    return row[static_cast<std::size_t>(level)];
}

void BuilderScript::CheckIfBaseIsAttacked() {
    // At 0.04 seconds a frame the sum goes 0.04, 0.08, 0.12, so the check runs in the third frame.
    // The surplus of 0.02 is dropped by the reset, not carried over.
    checkIfBaseIsAttackedTimer += engine::Time::deltaTime();
    if (!(checkIfBaseIsAttackedTimer > kUnderAttackCheckSeconds)) return;
    checkIfBaseIsAttackedTimer = 0;
    const BaseScript* base = ComponentOf<BaseScript>(targetBase);
    if (!base || !base->baseIsUnderAttackRightNow) return;
    // Off to look for other work; the sprite stays until the search finds some.
    if (workStep != 0) StopRoutine(workStep);
    // The stopped routine never reaches its own reset, so the id is cleared here.
    workStep = 0;
    thisBuilderState = State::WAITING;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
}

engine::Routine BuilderScript::TryToGiveTargetBaseHealingPointsAfterDelayCoroutine(float delay) {
    co_await engine::Wait(delay);
    // Must come before MovementInstructionsWereCompleted, which may store the id of the next step
    // or, through ReturnToRoaming, stop whatever workStep names. With the old id still there, that
    // would be this very routine.
    workStep = 0;
    // Killed in the frame the wait ends: the object goes at the frame's end.
    if (IsDead() || thisBuilderState != State::BUILDING_OR_REPAIRING_BASE) co_return;
    BaseScript* base = ComponentOf<BaseScript>(targetBase);
    if (!base) co_return;
    base->TryToTakeHealingFromBot(WorkOnBaseAtCurrentLevel());
    // Called after the healing, so the decision uses the new hit points: a step that fills the
    // base ends the chain without another wait.
    MovementInstructionsWereCompleted();
}

engine::Routine BuilderScript::TryToGiveTargetTurretFoundationHealingPointsAfterDelayCoroutine(float delay) {
    co_await engine::Wait(delay);
    workStep = 0;
    // The state may have changed during the wait, and a step meant for a turret must not be
    // carried out once the builder is busy with something else.
    if (IsDead() || thisBuilderState != State::BUILDING_OR_REPAIRING_TURRET) co_return;
    TurretFoundation* foundation = ComponentOf<TurretFoundation>(targetTurret);
    if (!foundation) co_return;
    // A table entry of 15 gives 2 * 15 = 30 here. The amount is read at each step, so a change of
    // level counts from the next step on.
    foundation->TryToTakeHealingFromBot(kFoundationWorkFactor * WorkOnBaseAtCurrentLevel());
    MovementInstructionsWereCompleted();
}

engine::Routine BuilderScript::TryToGiveTargetTurretTrapHealingPointsAfterDelayCoroutine(float delay) {
    co_await engine::Wait(delay);
    workStep = 0;
    if (IsDead() || thisBuilderState != State::BUILDING_OR_REPAIRING_TRAP) co_return;
    TrapFoundation* foundation = ComponentOf<TrapFoundation>(targetTrap);
    if (!foundation) co_return;
    foundation->TryToTakeHealingFromBot(kFoundationWorkFactor * WorkOnBaseAtCurrentLevel());
    MovementInstructionsWereCompleted();
}

// The switch has no default, so a compiler can warn when a new state lacks a name. The return
// after it covers a value outside the enum.
std::string BuilderScript::StateName() const {
    switch (thisBuilderState) {
        case State::WAITING: return "WAITING";
        case State::MOVING_TO_BASE: return "MOVING_TO_BASE";
        case State::BUILDING_OR_REPAIRING_BASE: return "BUILDING_OR_REPAIRING_BASE";
        case State::MOVING_TO_TURRET: return "MOVING_TO_TURRET";
        case State::BUILDING_OR_REPAIRING_TURRET: return "BUILDING_OR_REPAIRING_TURRET";
        case State::MOVING_TO_TRAP: return "MOVING_TO_TRAP";
        case State::BUILDING_OR_REPAIRING_TRAP: return "BUILDING_OR_REPAIRING_TRAP";
    }
    return "";
}

}  // namespace game
