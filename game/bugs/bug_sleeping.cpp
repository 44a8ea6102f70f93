/*
 * Holds a bug in the SLEEPING state until its discovery callback heads it for a base. From then on
 * each completed order is answered by state: with a bite or a new march.
 */
#include "game/bugs/bug_sleeping.h"

#include "game/core/battle_events.h"

namespace game {

void BugSleeping::Initiate() {
    MainBugScript::Initiate();
    if (thisBugWasDiscovered) {
        HeadForABase();
        return;
    }
    // Set after the base class's Initiate, so the sleep has the last word over the state that call
    // leaves.
    thisBugState = BugState::SLEEPING;
    SetAnimationState(MainBugMovement::BugAnimationState::NOT_ANIMATING);
}

void BugSleeping::DoStuffWhenBugWasDiscovered() {
    if (IsDead()) return;
    MainBugScript::DoStuffWhenBugWasDiscovered();
    HeadForABase();
    engine::Vector3 here = transform().position();
    BattleEvents::Emit("bugWoke", {{"bugID", bugID}, {"x", here.x}, {"y", here.y}});
}

void BugSleeping::ThisMovementInsructionsWereCompleted() {
    switch (thisBugState) {
        case BugState::MOVING_TO_BASE:
        case BugState::ATTACKING_BASE:
            GiveMovementOrder(std::nullopt);
            BiteTargetBaseOrHeadForABase();
            break;
        case BugState::ROTATING_TO_ROBOT:
        case BugState::FIGHTING_ROBOTS: BiteTargetRobotOrHeadForABase(); break;
        // These states need no answer here; listing them instead of a default lets a compiler that
        // checks enum switches point out a newly added state.
        case BugState::SLEEPING:
        case BugState::MOVEMENT_TEST:
        case BugState::FLYING:
        case BugState::MOVING_TO_ROBOT:
        case BugState::ROTATING_TO_TRAP:
        case BugState::MOVING_TO_TRAP:
        case BugState::ATTACKING_TRAP:
        case BugState::EXPLODING:
        case BugState::BEING_DEAD: break;
    }
}

}  // namespace game
