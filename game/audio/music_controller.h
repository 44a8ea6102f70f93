#pragma once
// One music track on its own scene object. Activating the object starts the track from silence
// after a pause and fades it in to the volume the scene gave its source; switching tracks fades
// the old one out first (FadeOutAndDeactivate).
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace game {

class MusicController : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    // Waits `delay` seconds of game time, starts the track and raises its volume to the starting
    // volume over `timeToIncreaseVolume` seconds.
    engine::Routine IncreaseVolumeAfterDelay(float timeToIncreaseVolume, float delay);

    // Lowers the volume to 0 over `seconds` of real time, then deactivates the object; the
    // listener's ears decide the length, not the game's speed.
    void FadeOutAndDeactivate(float seconds);
    bool FadingOut() const { return fadeOutSeconds > 0; }
    float StartingVolume() const { return startingVolume; }

    // Both as the music starts on activation: 2 s of silence, then 5 s of fade-in.
    static constexpr float kFadeInSeconds = 5;
    static constexpr float kDelaySeconds = 2;
    // The step limit of the fade-in, a guard against a fade that never ends.
    static constexpr int kMaxFadeSteps = 1000;

private:
    engine::Ref<engine::AudioSource> source;
    float startingVolume = 1;

    // The fade-in runs once per physics step while fadeInSteps >= 0.
    int fadeInSteps = -1;
    float fadeInSeconds = 0;
    double fadeInStartTime = 0;

    // > 0 while fading out.
    float fadeOutSeconds = 0;
    float fadeOutElapsed = 0;
    float fadeOutFromVolume = 0;
};

}  // namespace game
