/*
 * Passes sound requests to the scene's sound objects, chooses between menu and battle music, and
 * mutes both kinds while the application lacks focus. The static entry points work on an existing
 * instance or do nothing. Tracks are switched by activating and deactivating their objects, with
 * MusicController doing the fades.
 */
#include "game/audio/sound_and_music.h"

#include "engine/audio/audio_source.h"
#include "game/audio/music_controller.h"
#include "game/core/game_data.h"

namespace game {

void SoundAndMusic::Play(Sound sound) {
    // Only the scene makes the sounds; asking for them must not make an empty manager.
    SoundAndMusic* sounds = ExistingInstance();
    if (!sounds) return;
    // The sound is a pointer to a member, so it selects a field of this instance; an empty
    // reference plays nothing.
    if (SoundObject* object = (sounds->*sound).Get()) object->PlayAttachedSound();
}

const std::array<SoundAndMusic::Sound, 13>& SoundAndMusic::AllSounds() {
    // MuteEverything walks this list, so a sound left out of it would not follow a focus change.
    static const std::array<Sound, 13> all = {
        &SoundAndMusic::Alarm,          &SoundAndMusic::BaseDiscovered,   &SoundAndMusic::BuildComplete,
        &SoundAndMusic::CannonShot,     &SoundAndMusic::BringEnergyOrOre, &SoundAndMusic::ContainerOpen,
        &SoundAndMusic::Explosion,      &SoundAndMusic::RocketLaunch,     &SoundAndMusic::BugAttack,
        &SoundAndMusic::BugDeath,       &SoundAndMusic::RobotProduction,  &SoundAndMusic::BringOre,
        &SoundAndMusic::NewLevelUnlock,
    };
    return all;
}

void SoundAndMusic::TurnMusicOnOrOff(bool battleScreenShown) {
    const GameData* profile = GameData::Instance();
    bool musicOn = profile && profile->musicIsOn;
    engine::SceneObject* menu = menuMusicObject.Get();
    engine::SceneObject* battle = battleMusicObject.Get();
    // A missing profile counts as music off, which leaves nothing wanted. With the menu track
    // playing and the battle screen shown, the menu starts fading and the battle track is
    // activated in this same call.
    engine::SceneObject* wanted = !musicOn ? nullptr : battleScreenShown ? battle : menu;
    for (engine::SceneObject* track : {menu, battle}) {
        if (!track || track == wanted || !track->activeSelf()) continue;
        // Music switched off stops at once; a track giving way to the other fades out.
        MusicController* controller = track->GetComponent<MusicController>();
        if (wanted && controller)
            controller->FadeOutAndDeactivate(kSwitchFadeOutSeconds);
        else
            track->SetActive(false);
    }
    if (!wanted) return;
    // A track caught fading out is started over, from silence, like any newly chosen track.
    MusicController* controller = wanted->GetComponent<MusicController>();
    // Going off and on again reruns OnEnable, which clears the fade-out. A wanted track that is
    // active and not fading is left alone, so repeated calls don't restart it.
    if (wanted->activeSelf() && controller && controller->FadingOut()) wanted->SetActive(false);
    if (!wanted->activeSelf()) wanted->SetActive(true);
}

void SoundAndMusic::TurnMusicOnOrOffIfThereIsMusic(bool battleScreenShown) {
    if (SoundAndMusic* sounds = ExistingInstance()) sounds->TurnMusicOnOrOff(battleScreenShown);
}

void SoundAndMusic::OnApplicationFocus(bool hasFocus) { MuteEverything(!hasFocus); }

void SoundAndMusic::MuteEverything(bool mute) {
    muted = mute;
    auto muteOn = [mute](engine::SceneObject* object) {
        if (!object) return;
        if (auto* source = object->GetComponent<engine::AudioSource>()) source->SetMute(mute);
    };
    muteOn(menuMusicObject.Get());
    muteOn(battleMusicObject.Get());
    for (Sound sound : AllSounds()) {
        if (SoundObject* object = (this->*sound).Get()) muteOn(&object->gameObject());
    }
}

}  // namespace game
