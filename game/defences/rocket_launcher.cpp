/*
 * Launches a rocket at the target the shared turret machine has picked and leaves the damage to
 * it, worked out at the burst. Initiate has to run first to fetch the template; without one, Shoot
 * still plays its sound and recoil and reports the shot, but nothing flies.
 */
#include "game/defences/rocket_launcher.h"

#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/defences/rocket.h"

namespace game {

void RocketLauncher::Initiate() {
    ShootingTurret::Initiate();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    rocketPrefab = catalogue ? catalogue->GetRocketPrefab() : nullptr;
}

void RocketLauncher::Shoot() {
    engine::SceneObject* target = targetEnemy.Get();
    if (!target) return;
    SoundAndMusic::Play(&SoundAndMusic::RocketLaunch);
    PlayRecoil();
    if (rocketPrefab) {
        engine::Vector3 at = target->transform().position();
        // Sets the starting angle only; the rocket turns itself again as it flies.
        engine::Vector2 facing{at.x - thisPositionV3.x, at.y - thisPositionV3.y};
        engine::SceneObject* rocketObject =
            world().Instantiate(*rocketPrefab, thisPositionV3 + engine::Vector3{0, 0, kRocketDepthOffset},
                                engine::Quaternion::FromEulerZ(-DegreesClockwise(facing)),
                                RegistryHolder(&NamesHolder::battleScreenItemsBasesHolder));
        // Launch arms the rocket: without it Rocket::Update returns at once and the rocket would
        // hang over the turret.
        if (auto* rocket = rocketObject ? rocketObject->GetComponent<Rocket>() : nullptr)
            rocket->Launch(target);
    }
    EmitShot(target->GetComponent<MainBugScript>());
}

engine::SpritePtr RocketLauncher::Picture(bool armed) const {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetRocketLauncherSprite(armed) : nullptr;
}

}  // namespace game
