#include "game/bugs/bug_exploding.h"

#include <algorithm>
#include <cmath>

#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/object_search.h"
#include "game/robots/defender_script.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

// Falls off linearly from 'strength' at the centre to nothing at the edge; float, truncated.
int ExplosionDamage(int strength, float distance) {
    float damage = static_cast<float>(strength) * (BugExploding::kExplosionRadius - distance) /
                   BugExploding::kExplosionRadius;
    return std::max(0, static_cast<int>(std::trunc(damage)));
}

}  // namespace

void BugExploding::Initiate() {
    MainBugScript::Initiate();
    HeadForABase();
    TurnToBaseMomentairly();
}

void BugExploding::ThisMovementInsructionsWereCompleted() {
    switch (thisBugState) {
        case BugState::MOVING_TO_BASE:
        case BugState::ATTACKING_BASE:
            GiveMovementOrder(std::nullopt);
            if (TargetBaseHasHitPointsLeft())
                Explode();
            else
                HeadForABase();
            break;
        case BugState::ROTATING_TO_ROBOT:
        case BugState::FIGHTING_ROBOTS:
            if (TargetRobotIsAlive())
                Explode();
            else
                HeadForABase();
            break;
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

void BugExploding::Explode() {
    thisBugState = BugState::EXPLODING;
    // The movement plays the swelling frames and shows the blast at the third.
    SetAnimationState(MainBugMovement::BugAnimationState::EXPLODING);
    StartRoutine(DealDamageToBasesAndRobotsAfterDelay(kDamageDelaySeconds));
    StartRoutine(SwitchToDeadAfterDelay(kDeathDelaySeconds));
}

engine::Routine BugExploding::DealDamageToBasesAndRobotsAfterDelay(float delay) {
    co_await engine::Wait(delay);
    DealExplosionDamageToBases();
    DealExplosionDamageToRobots();
}

engine::Routine BugExploding::SwitchToDeadAfterDelay(float delay) {
    co_await engine::Wait(delay);
    if (!IsDead()) TurnTisBugToDeadBug();
}

void BugExploding::DealExplosionDamageToBases() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    engine::Vector3 here = transform().position();
    // A destroyed base may change the battle's lists; the blast goes over the bases as they were.
    const ObjectList bases = battle->baseList;
    ForEachInList<BaseScript>(bases, [&](BaseScript& base, engine::SceneObject& object) {
        float d = PlanarDistance(object.transform().position(), here);
        if (d < kExplosionRadius) base.TryToTakeDamage(ExplosionDamage(thisBugAttack, d));
    });
}

void BugExploding::DealExplosionDamageToRobots() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    engine::Vector3 here = transform().position();
    // A robot killed by the blast leaves the live list at once; the blast goes over it as it was.
    const ObjectList robots = battle->GetListOfRobotObjects();
    ForEachInList<MainRobotScript>(robots, [&](MainRobotScript& robot, engine::SceneObject& object) {
        float d = PlanarDistance(object.transform().position(), here);
        if (!(d < kExplosionRadius)) return;
        int strength = thisBugAttack;
        if (object.GetComponent<DefenderScript>()) strength = std::max(1, robot.thisRobotCurrentHealth / 2);
        robot.TryToTakeDamage(ExplosionDamage(strength, d), &gameObject());
    });
}

}  // namespace game
