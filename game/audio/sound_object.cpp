/*
 * Restarts a sound effect by toggling its scene object, keeps the time since the last start and
 * reports each start as a battle event.
 */
#include "game/audio/sound_object.h"

#include "engine/scene_object.h"
#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"

namespace game {

void SoundObject::SetUp() {
    timeSinceLastActivation = 0;
    audioSource = GetComponent<engine::AudioSource>();
    isAwake = true;
    if (engine::AudioSource* source = audioSource.Get()) {
        baseVolume = source->volume();
        basePitch = source->pitch;
    }
}

void SoundObject::Update() { timeSinceLastActivation += engine::Time::deltaTime(); }

void SoundObject::PlayAttachedSound() {
    // The builder leaves the object inactive, so a first play can come before Awake has run SetUp.
    if (!isAwake) SetUp();
    GameData* profile = GameData::Instance();
    // Leaving here keeps the timer's count and emits no event.
    if (!profile || !profile->soundIsOn) return;
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    gameObject().SetActive(true);
    timeSinceLastActivation = 0;
    BattleEvents::Emit("soundPlayed", {{"name", gameObject().name()}});
}

}  // namespace game
