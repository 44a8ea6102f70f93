/*
 * Runs a wasp as a chain of states: it flies toward a base, lands, rests, then repeats searching,
 * chasing and biting. Most steps start when the movement reports a finished order to
 * ThisMovementInsructionsWereCompleted, which picks the next step from thisBugState; a search that
 * finds nothing continues through a timed routine instead. targetRobot links the steps: the search
 * sets it, and the chase and the bites read it.
 */
#include "game/bugs/bug_wasp.h"

#include "game/core/battle_data.h"
#include "game/core/object_search.h"
#include "game/robots/main_robot_script.h"

namespace game {

void BugWasp::Initiate() {
    MainBugScript::Initiate();
    thisBugState = BugState::FLYING;
    // The wasp's movement starts out not animating, and in that state its Update carries out no
    // order, so the flight needs this state as well as the order.
    SetAnimationState(MainBugMovement::BugAnimationState::FLYING);
    GiveMovementOrder(GenerateFlyingMovingInstructions());
}

std::optional<MovementInstructions> BugWasp::GenerateFlyingMovingInstructions() {
    targetBase = FindTargetBase();
    engine::SceneObject* base = targetBase.Get();
    if (!base) return std::nullopt;
    engine::Vector3 there = base->transform().position();
    engine::Vector3 here = transform().position();
    // A weighted mean of the two places: with the wasp at x = 0 and the base at x = 50, it lands
    // around 0.6 * 50 + 0.4 * 0 = 30. Depth is taken from the base.
    engine::Vector3 landing{kFlightFraction * there.x + (1 - kFlightFraction) * here.x,
                            kFlightFraction * there.y + (1 - kFlightFraction) * here.y, there.z};
    // No object is passed to follow, so the landing place stays fixed. The BASE type makes the
    // movement use its wider arrival radius of 2 units.
    return MovementInstructions(landing, nullptr, MovementInstructions::TargetType::BASE, true, false);
}

std::optional<MovementInstructions> BugWasp::GenerateMovingInstructionsToRobot() const {
    engine::SceneObject* robot = targetRobot.Get();
    if (!robot) return std::nullopt;
    return MovementInstructions(robot->transform().position(), robot, MovementInstructions::TargetType::ENEMY,
                                true, false);
}

engine::SceneObject* BugWasp::FindClosestRobot() const {
    BattleData* battle = BattleData::Instance();
    if (!battle) return nullptr;
    // The same test of life as the movement uses for following, so a robot chosen here is also one
    // that is tracked as it drives.
    MainRobotScript* nearest = FindNearestInList<MainRobotScript>(
        battle->GetListOfRobotObjects(), transform().position(), kRobotSearchLimit,
        [](const MainRobotScript& robot, const engine::SceneObject&) {
            return !robot.IsDead() && robot.thisRobotCurrentHealth > 0;
        });
    return nearest ? &nearest->gameObject() : nullptr;
}

// Wider than the 0.5 units at which a chase ends, so small moves of the robot do not restart it:
// at 1.2 units it is bitten again, at 2 units it is chased.
bool BugWasp::TargetRobotIsClose() const {
    const engine::SceneObject* robot = targetRobot.Get();
    return robot && PlanarDistance(robot->transform().position(), transform().position()) < kBiteReach;
}

void BugWasp::SearchForRobotNow() {
    // Overwrites the old target even when nothing is found, so a dead robot is not kept as the
    // target.
    targetRobot = FindClosestRobot();
    if (targetRobot)
        GoForTargetRobot();
    else
        StartRoutine(SearchForRobotLater(kRobotSearchSeconds));
}

engine::Routine BugWasp::SearchForRobotLater(float delay) {
    co_await engine::Wait(delay);
    // A dead wasp hunts nothing.
    if (IsDead()) co_return;
    SearchForRobotNow();
}

void BugWasp::GoForTargetRobot() {
    thisBugState = BugState::MOVING_TO_ROBOT;
    // Arrival left the movement not animating; without MOVING the new order would be stored but
    // not carried out.
    SetAnimationState(MainBugMovement::BugAnimationState::MOVING);
    GiveMovementOrder(GenerateMovingInstructionsToRobot());
}

void BugWasp::ThisMovementInsructionsWereCompleted() {
    switch (thisBugState) {
        case BugState::FLYING:
            // Landed: it rests a moment before it hunts.
            thisBugState = BugState::SLEEPING;
            SetAnimationState(MainBugMovement::BugAnimationState::NOT_ANIMATING);
            GiveMovementOrder(std::nullopt);
            StartRoutine(SearchForRobotLater(kFirstRobotSearchSeconds));
            break;
        case BugState::MOVING_TO_ROBOT:
            // The robot may have died during the chase, in which case the wasp has only reached
            // the last place it was followed to.
            if (TargetRobotIsAlive()) {
                thisBugState = BugState::FIGHTING_ROBOTS;
                DealDamageToThisRobot(targetRobot.Get());
            } else {
                SearchForRobotNow();
            }
            break;
        case BugState::FIGHTING_ROBOTS:
            if (!TargetRobotIsAlive()) {
                SearchForRobotNow();
            } else if (TargetRobotIsClose()) {
                DealDamageToThisRobot(targetRobot.Get());
            } else {
                // It drove off between bites: after it.
                GoForTargetRobot();
            }
            break;
        case BugState::SLEEPING:
        case BugState::MOVEMENT_TEST:
        case BugState::MOVING_TO_BASE:
        case BugState::ROTATING_TO_ROBOT:
        case BugState::ROTATING_TO_TRAP:
        case BugState::MOVING_TO_TRAP:
        case BugState::ATTACKING_TRAP:
        case BugState::ATTACKING_BASE:
        case BugState::EXPLODING:
        case BugState::BEING_DEAD: break;
    }
}

}  // namespace game
