/*
 * Fires at the target the shared turret machine has picked, splitting the shot in two: a shell
 * that only flies, and a routine that waits out the same flight time and then deals the damage.
 * Initiate must run before Shoot, since it fetches the shell's template. Without that template the
 * shot still sounds, recoils and hurts.
 */
#include "game/defences/cannon.h"

#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/bullet.h"

namespace game {

void Cannon::Initiate() {
    ShootingTurret::Initiate();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    bulletPrefab = catalogue ? catalogue->GetCannonBulletPrefab() : nullptr;
}

void Cannon::Shoot() {
    engine::SceneObject* target = targetEnemy.Get();
    if (!target) return;
    SoundAndMusic::Play(&SoundAndMusic::CannonShot);
    PlayRecoil();
    engine::Vector3 at = target->transform().position();
    engine::Vector3 p{at.x, at.y, 0};
    engine::Vector2 v = (p - thisPositionV3).XY();
    // Distance in the map plane over speed: 9 units at 90 a second take 0.1 s.
    float flightTime = v.Magnitude() / kShellSpeed;
    if (bulletPrefab) {
        engine::SceneObject* shell = world().Instantiate(
            *bulletPrefab, thisPositionV3, engine::Quaternion::FromEulerZ(-DegreesClockwise(v)));
        if (auto* bullet = shell ? shell->GetComponent<Bullet>() : nullptr) {
            bullet->flightTime = flightTime;
            bullet->endPos = p;
            bullet->isInitiated = true;
        }
    }
    EmitShot(target->GetComponent<MainBugScript>());
    // A bug on the muzzle is hit at once rather than a frame later.
    if (flightTime > 0)
        StartRoutine(DealDamageAfterFlight(flightTime, target));
    else
        DealShotDamage(target);
}

engine::SpritePtr Cannon::Picture(bool armed) const {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetCannonSprite(armed) : nullptr;
}

// The target is held as a Ref, so a bug destroyed during the wait reads as nullptr and takes no
// damage.
engine::Routine Cannon::DealDamageAfterFlight(float seconds, engine::Ref<engine::SceneObject> target) {
    co_await engine::Wait(seconds);
    DealShotDamage(target.Get());
}

void Cannon::DealShotDamage(engine::SceneObject* target) {
    MainBugScript* bug = target ? target->GetComponent<MainBugScript>() : nullptr;
    if (!bug || bug->thisBugCurrentHealth <= 0) return;
    // Worked out on landing, not on firing: at level 0, 6 a second times 4 s gives 24.
    bug->TryToTakeDamage(ShotDamage(kKind), nullptr);
}

}  // namespace game
