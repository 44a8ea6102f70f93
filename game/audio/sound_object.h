#pragma once
// One sound effect on its own scene object. Its audio source plays whenever the object is
// activated, so playing means deactivating and activating the object again: a sound still
// playing starts over from its beginning.
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace game {

class SoundObject : public engine::Component {
public:
    void Awake() override { SetUp(); }
    void Update() override;

    // Plays the sound unless the profile has sound off; says so to the battle's events.
    void PlayAttachedSound();

    float TimeSinceLastActivation() const { return timeSinceLastActivation; }

private:
    void SetUp();

    float timeSinceLastActivation = 0;
    engine::Ref<engine::AudioSource> audioSource;
    bool isAwake = false;
    // The source as the scene set it; kept for the record, nothing reads them yet.
    float baseVolume = 1;
    float basePitch = 1;
};

}  // namespace game
