#pragma once
// The game's music and sound effects: two music objects (menus, battle) and thirteen sound
// objects, made by the scene. Game code plays a sound through Play, which stays silent where no
// scene made them (logic tests that build only part of a battle).
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/audio/sound_object.h"
#include "game/core/singleton_mono.h"

namespace game {

class SoundAndMusic : public SingletonMono<SoundAndMusic> {
public:
    using Sound = engine::Ref<SoundObject> SoundAndMusic::*;

    engine::Ref<engine::SceneObject> menuMusicObject;
    engine::Ref<engine::SceneObject> battleMusicObject;

    // A bug discovered under the clouds.
    engine::Ref<SoundObject> Alarm;
    // Not played by anything; kept with the others.
    engine::Ref<SoundObject> BaseDiscovered;
    // A trap or turret built, a base healed.
    engine::Ref<SoundObject> BuildComplete;
    engine::Ref<SoundObject> CannonShot;
    // A loader delivering energy.
    engine::Ref<SoundObject> BringEnergyOrOre;
    // A container tapped open.
    engine::Ref<SoundObject> ContainerOpen;
    // Bases, rockets and bugs exploding.
    engine::Ref<SoundObject> Explosion;
    engine::Ref<SoundObject> RocketLaunch;
    // Bugs biting a base.
    engine::Ref<SoundObject> BugAttack;
    // A bug turning into a dead bug.
    engine::Ref<SoundObject> BugDeath;
    // Not played by anything; kept with the others.
    engine::Ref<SoundObject> RobotProduction;
    // A miner delivering ore.
    engine::Ref<SoundObject> BringOre;
    // A level unlocked.
    engine::Ref<SoundObject> NewLevelUnlock;

    // Plays one of the sounds, e.g. Play(&SoundAndMusic::Explosion); nothing when the scene has
    // no sounds.
    static void Play(Sound sound);
};

}  // namespace game
