/*
 * Decides what a marching bug does next, as a state machine. Each frame may look for a trap before
 * the common step. A trap found replaces the march with a turn, then a walk, then bites, and each
 * end of a movement order comes to ThisMovementInsructionsWereCompleted, which picks the next step
 * from the current state. Biting a trap has no order to end, so a one-second routine calls that
 * same method again, until the trap is gone and the bug heads for a base.
 */
#include "game/bugs/bug1.h"

#include "engine/time.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/object_search.h"
#include "game/defences/trap_foundation.h"

namespace game {

// The priority is written after the common set-up, so the constructor's value stands whatever that
// set-up stored: BASE for a plain Bug1, ROBOTS for Bug2.
void Bug1::Initiate() {
    MainBugScript::Initiate();
    thisBugAttackPriority = startingAttackPriority;
    HeadForABase();
    TurnToBaseMomentairly();
}

void Bug1::Update() {
    // The timer advances only during the march; in other states it keeps its value, so a bug back
    // on the march resumes a partly elapsed interval.
    if (thisBugState == BugState::MOVING_TO_BASE) PingForTrap();
    MainBugScript::Update();
}

void Bug1::PingForTrap() {
    pingFortrapTimer += engine::Time::deltaTime();
    const BattleData* battle = BattleData::Instance();
    // With a coefficient of 5 the search runs once more than 0.5 s has gathered. The reset below
    // drops any excess instead of carrying it over.
    if (!battle || !(pingFortrapTimer > battle->coefficientForPingTime * kTrapPingFactor)) return;
    pingFortrapTimer = 0;
    engine::SceneObject* trap = GetTrapThatIsClose();
    if (!trap) return;
    // Leaving MOVING_TO_BASE also ends the searching, so a second trap cannot replace this one on
    // the way.
    thisBugState = BugState::ROTATING_TO_TRAP;
    targetTrap = trap;
    GiveMovementOrder(GenerateRotatingInstructionToThisTrap(trap));
    SetAnimationState(MainBugMovement::BugAnimationState::ROTATING);
}

engine::SceneObject* Bug1::GetTrapThatIsClose() const {
    BattleData* battle = BattleData::Instance();
    if (!battle) return nullptr;
    engine::Vector3 here = transform().position();
    TrapFoundation* found = FindFirstInList<TrapFoundation>(
        battle->trapFoundationList, [&](const TrapFoundation& foundation, const engine::SceneObject& object) {
            // A foundation can be built and yet hold no trap, so both are asked. The distance is
            // strict: a trap at exactly 14 does not draw the bug.
            return foundation.thisTrapObject && foundation.trapIsBuilt &&
                   PlanarDistance(object.transform().position(), here) < kTrapAttractionDistance;
        });
    return found ? &found->gameObject() : nullptr;
}

void Bug1::AttackTrapAndWait() {
    engine::SceneObject* trap = targetTrap.Get();
    if (TrapFoundation* foundation = trap ? trap->GetComponent<TrapFoundation>() : nullptr) {
        if (MainBugMovement* movement = thisBugMainMovement.Get()) movement->ShowAttackAnimation();
        foundation->TryToTakeDamageFromBug();
    }
    // Started even when the trap has vanished and no bite was made; the next completion then finds
    // no trap and sends the bug to a base.
    StartRoutine(CompleteAfterTrapBite());
}

engine::Routine Bug1::CompleteAfterTrapBite() {
    co_await engine::Wait(kBiteIntervalSeconds);
    if (!IsDead()) ThisMovementInsructionsWereCompleted();
}

bool Bug1::TargetTrapHoldsATrap() const {
    const engine::SceneObject* trap = targetTrap.Get();
    const TrapFoundation* foundation = trap ? trap->GetComponent<TrapFoundation>() : nullptr;
    return foundation && foundation->thisTrapObject;
}

void Bug1::ThisMovementInsructionsWereCompleted() {
    using Animation = MainBugMovement::BugAnimationState;
    switch (thisBugState) {
        case BugState::MOVING_TO_BASE:
            GiveMovementOrder(std::nullopt);
            BiteTargetBaseOrHeadForABase();
            break;
        case BugState::MOVING_TO_TRAP:
            GiveMovementOrder(std::nullopt);
            // Biting a trap keeps the state: the bug is still "at" the trap between bites.
            if (TargetTrapHoldsATrap()) {
                SetAnimationState(Animation::ATTACKING);
                AttackTrapAndWait();
            } else {
                HeadForABase();
            }
            break;
        case BugState::ATTACKING_BASE:
            GiveMovementOrder(std::nullopt);
            // Something that is not a base under the bug's teeth: it waits where it is.
            if (targetBase && !targetBase->GetComponent<BaseScript>()) break;
            // Also reached when the target no longer exists, since the check above stops only for
            // an existing object without a BaseScript.
            BiteTargetBaseOrHeadForABase();
            break;
        case BugState::ROTATING_TO_ROBOT:
        case BugState::FIGHTING_ROBOTS: BiteTargetRobotOrHeadForABase(); break;
        case BugState::ROTATING_TO_TRAP:
            // Only the foundation's existence matters here; whether it still holds a trap is asked
            // on arrival, in MOVING_TO_TRAP.
            if (targetTrap) {
                thisBugState = BugState::MOVING_TO_TRAP;
                GiveMovementOrder(GenerateMovingInstructionToThisTrap(targetTrap.Get()));
                SetAnimationState(Animation::MOVING);
            } else {
                HeadForABase();
            }
            break;
        // In these states a completion changes nothing: no new order, no new state.
        case BugState::SLEEPING:
        case BugState::MOVEMENT_TEST:
        case BugState::FLYING:
        case BugState::MOVING_TO_ROBOT:
        case BugState::ATTACKING_TRAP:
        case BugState::EXPLODING:
        case BugState::BEING_DEAD: break;
    }
}

}  // namespace game
