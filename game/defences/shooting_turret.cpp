/*
 * Runs a turret's barrel as a machine of three states: waiting, sweeping to a random direction,
 * and following a bug. Each frame Update first searches for a target or checks the one held, then
 * acts on the state that results, so a bug found in a frame is turned toward in that same frame.
 * Turning, aiming and firing share one unit vector, currentDirectionV2, and the holder's rotation
 * is derived from it. The derived kind supplies the state field, the pictures and Shoot.
 */
#include "game/defences/shooting_turret.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/random.h"
#include "engine/time.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/helper_methods.h"
#include "game/core/object_search.h"
#include "game/core/turret_data.h"
#include "game/core/unit_vector.h"
#include "game/defences/turret_foundation.h"

namespace game {

// The base call comes first because it takes the position that ranges and aiming are measured
// from. The barrel vector and the holder's angle are reset together: (0, 1) is angle 0, and the
// two must agree.
void ShootingTurret::Initiate() {
    Turret::Initiate();
    targetEnemy.Reset();
    StateField() = TurretState::WAITING;
    waitingTimer = 0;
    randomDirectionV2 = {};
    currentDirectionV2 = {0, 1};
    if (engine::SceneObject* holder = RotationHolder()) holder->transform().SetEulerZ(0);
    rechargeTimer = 0;
}

void ShootingTurret::Update() {
    rechargeTimer += engine::Time::deltaTime();
    if (StateField() == TurretState::FOLLOWING_ENEMY)
        CheckIfTargetIsGoodAndWell();
    else
        PingForClosestAliveEnemy();
    switch (StateField()) {
        case TurretState::ROTATING_TO_RANDOM_DIRECTION: RotateToRandomDirectionDuringUpdate(); break;
        case TurretState::WAITING: WaitForOneUpdate(); break;
        case TurretState::FOLLOWING_ENEMY: {
            const MainBugScript* bug = TargetBug();
            // Health is looked at every frame here, so a dead target is dropped without waiting
            // for the next ping. Range is not: a bug that walks out of reach is kept until
            // CheckIfTargetIsGoodAndWell next looks, up to about 0.6 s later.
            if (bug && bug->thisBugCurrentHealth > 0) {
                RotateToEnemyDuringUpdate();
            } else {
                targetEnemy.Reset();
                StateField() = TurretState::WAITING;
                PingForClosestAliveEnemy();
            }
            break;
        }
    }
}

void ShootingTurret::PingForClosestAliveEnemy() {
    pingTimer += engine::Time::deltaTime();
    if (!(pingTimer > kPingSeconds)) return;
    pingTimer = 0;
    // The wasp search covers the full range before other bugs are considered, so a wasp 14 units
    // away is chosen over a beetle at 3. This holds only when choosing: a target already held is
    // not given up for a wasp that arrives later.
    engine::SceneObject* found = FindClosestAliveWasp();
    if (!found) found = FindClosestAliveBug();
    targetEnemy = found;
    ShowPicture(found != nullptr);
    // With nothing found the state stays as it was, so an idle sweep or wait goes on undisturbed
    // by the search.
    if (found) StateField() = TurretState::FOLLOWING_ENEMY;
}

void ShootingTurret::CheckIfTargetIsGoodAndWell() {
    pingTimer += engine::Time::deltaTime();
    if (!(pingTimer > kPingSeconds)) return;
    pingTimer = 0;
    const MainBugScript* bug = TargetBug();
    if (bug && TrueIfEnemyIsClose(kRange, bug->gameObject()) && bug->thisBugCurrentHealth > 0) return;
    targetEnemy.Reset();
    StateField() = TurretState::WAITING;
    // The ping timer was set to zero just above, so unless this frame alone is longer than 0.6 s,
    // the call only starts the count and the search itself comes at a later ping.
    PingForClosestAliveEnemy();
}

void ShootingTurret::WaitForOneUpdate() {
    waitingTimer += engine::Time::deltaTime();
    if (!(waitingTimer > kWaitingSeconds)) return;
    waitingTimer = 0;
    randomDirectionV2 = GetRandomVector2();
    StateField() = TurretState::ROTATING_TO_RANDOM_DIRECTION;
}

void ShootingTurret::RotateToRandomDirectionDuringUpdate() {
    TurnToward(randomDirectionV2);
    // The sweep ends on nearly reaching the direction, not on matching it, since steps of a
    // frame's length seldom land on it exactly.
    if (Dot(randomDirectionV2, currentDirectionV2) > kAimedDot) SwitchToWaiting();
}

void ShootingTurret::RotateToEnemyDuringUpdate() {
    const MainBugScript* bug = TargetBug();
    if (!bug) return;
    engine::Vector3 at = bug->transform().position();
    engine::Vector2 toTarget{at.x - thisPositionV3.x, at.y - thisPositionV3.y};
    engine::Vector2 t = UnitVector(toTarget);
    TurnToward(t);
    // A bug on the muzzle has no direction to aim at: it is in the line of fire whatever the aim.
    bool aimed = !HasDirection(toTarget) || Dot(t, currentDirectionV2) > kAimedDot;
    // The timer runs on while the barrel turns, so a loaded turret fires in the first frame it is
    // aimed. It restarts from zero, dropping the excess, so a shot never comes sooner than the
    // reload time. Kind() indexes the table unclamped and must be a valid kind.
    if (aimed && rechargeTimer > TurretData::secondsPerShot[static_cast<std::size_t>(Kind())]) {
        rechargeTimer = 0;
        Shoot();
    }
}

engine::SceneObject* ShootingTurret::FindClosestAliveWasp() const {
    BattleData* battle = BattleData::Instance();
    if (!battle) return nullptr;
    MainBugScript* wasp = FindNearestInList<MainBugScript>(
        battle->GetEnemiesList(), thisPositionV3, kRange,
        [](const MainBugScript& bug, const engine::SceneObject&) {
            return bug.IsWasp() && bug.thisBugWasDiscovered && bug.thisBugCurrentHealth > 0;
        });
    return wasp ? &wasp->gameObject() : nullptr;
}

engine::SceneObject* ShootingTurret::FindClosestAliveBug() const {
    BattleData* battle = BattleData::Instance();
    if (!battle) return nullptr;
    MainBugScript* bug = FindNearestInList<MainBugScript>(
        battle->GetEnemiesList(), thisPositionV3, kRange,
        [](const MainBugScript& b, const engine::SceneObject&) {
            return !b.IsWasp() && b.thisBugWasDiscovered && b.thisBugCurrentHealth > 0;
        });
    return bug ? &bug->gameObject() : nullptr;
}

engine::Vector2 ShootingTurret::GetRandomVector2() const {
    float r1 = engine::Random::Value();
    float r2 = engine::Random::Value();
    // Draws of 0.75 and 0.5 give (0.25, 0), which becomes (1, 0).
    return UnitVector(engine::Vector2{r1 - 0.5f, r2 - 0.5f});
}

void ShootingTurret::SwitchToWaiting() {
    StateField() = TurretState::WAITING;
    waitingTimer = 0;
}

// Kind and level are clamped to the tables, so a level past the last entry uses the last one, and
// without a battle the first level counts. The product is cut to a whole number: an attack of 15 a
// second with a reload of 0.5 s gives 7.5, so 7. The attack table must not be empty.
int ShootingTurret::ShotDamage(int kind) {
    const BattleData* battle = BattleData::Instance();
    auto k = static_cast<std::size_t>(std::clamp(kind, 0, 3));
    int level = battle ? battle->turretLevel[k] : 0;
    const auto& attack = TurretData::turretAttack[k];
    auto l = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(attack.size()) - 1));
    return static_cast<int>(static_cast<float>(attack[l]) * TurretData::secondsPerShot[k]);
}

void ShootingTurret::PlayRecoil() {
    if (engine::Animation* recoil = recoilAnimator.Get()) recoil->Play(kRecoilClipName);
}

void ShootingTurret::EmitShot(const MainBugScript* target) const {
    // Listeners get -1 for column and row when there is no foundation, and bug 0 when the target
    // is no bug.
    const TurretFoundation* foundation = thisTurretFoundation.Get();
    BattleEvents::Emit("turretShot", {{"column", foundation ? foundation->thisTurretFoundationColumn : -1},
                                      {"row", foundation ? foundation->thisTurretFoundationRow : -1},
                                      {"kind", Kind()},
                                      {"bugID", target ? target->bugID : 0}});
}

float ShootingTurret::DegreesClockwise(engine::Vector2 direction) {
    const HelperMethods* helpers = HelperMethods::Instance();
    return helpers ? helpers->TransformDirectionToDegreesClockWise(direction) : 0;
}

void ShootingTurret::TurnToward(engine::Vector2 t) {
    engine::Vector2 c = currentDirectionV2;
    // The two perpendiculars of the barrel: for (0, 1) they are (1, 0) and (-1, 0). The dot
    // products with t are opposite in sign, so the larger one tells the shorter way round.
    engine::Vector2 right{c.y, -c.x};
    engine::Vector2 left{-c.y, c.x};
    float dr = Dot(t, right);
    float dl = Dot(t, left);
    // Nearly ahead, adding t itself draws the barrel onto it, where a sideways step could swing
    // past and back. Otherwise the step is sideways: from (0, 1) toward (1, 0) in a 0.1 s frame
    // the sum is (0.1, 1), a turn of about 5.7 degrees once brought back to unit length.
    engine::Vector2 step = std::fabs(dr) <= kStraightDot ? t : (dr < dl ? left : right);
    engine::Vector2 turned = c + step * engine::Time::deltaTime();
    // A whole step straight back (a second-long frame at triple speed) cancels the direction:
    // the barrel then points where the step goes rather than nowhere.
    if (HasDirection(turned))
        currentDirectionV2 = UnitVector(turned);
    else if (HasDirection(step))
        currentDirectionV2 = UnitVector(step);
    if (engine::SceneObject* holder = RotationHolder())
        holder->transform().SetEulerZ(-DegreesClockwise(currentDirectionV2));
}

MainBugScript* ShootingTurret::TargetBug() const {
    engine::SceneObject* target = targetEnemy.Get();
    return target ? target->GetComponent<MainBugScript>() : nullptr;
}

void ShootingTurret::ShowPicture(bool armed) {
    if (engine::SpriteRenderer* renderer = PictureRenderer()) renderer->SetSprite(Picture(armed));
}

}  // namespace game
