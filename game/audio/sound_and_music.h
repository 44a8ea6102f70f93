#pragma once
// The game's music and sound effects: two music objects (menus, battle) and thirteen sound
// objects, made by the scene. Game code plays a sound through Play, which stays silent where no
// scene made them (logic tests that build only part of a battle).
#include <array>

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

    // With the profile's music on, the battle music plays exactly while the battle screen is
    // shown and the menu music otherwise; with it off, neither. The track that was playing fades
    // out before the other fades in. The screen manager calls this at each switch.
    void TurnMusicOnOrOff(bool battleScreenShown);
    // TurnMusicOnOrOff on the scene's instance, if there is one.
    static void TurnMusicOnOrOffIfThereIsMusic(bool battleScreenShown);

    // Without focus the game is silent: every sound and both tracks are muted until it returns.
    void OnApplicationFocus(bool hasFocus) override;
    bool Muted() const { return muted; }

    // The thirteen sound fields in the order above, for whoever handles them all alike.
    static const std::array<Sound, 13>& AllSounds();

    // Real seconds the track playing takes to fade out when the other one starts.
    static constexpr float kSwitchFadeOutSeconds = 1;

private:
    void MuteEverything(bool mute);
    bool muted = false;
};

}  // namespace game
