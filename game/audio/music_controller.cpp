/*
 * Fades one music track in and out through its audio source. Enabling silences the source and
 * starts a routine that, after the pause, plays it and arms the fade-in, which FixedUpdate carries
 * out in scaled time. FadeOutAndDeactivate cancels that and arms the fade-out, which Update runs
 * in real time until it deactivates the object.
 */
#include "game/audio/music_controller.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/time.h"

namespace game {

void MusicController::Awake() {
    source = GetComponent<engine::AudioSource>();
    // Read before OnEnable sets the volume to 0; read later, the fade-in's target would be
    // silence.
    if (engine::AudioSource* s = source.Get()) startingVolume = s->volume();
}

void MusicController::OnEnable() {
    fadeOutSeconds = 0;
    fadeInSteps = -1;
    if (engine::AudioSource* s = source.Get()) {
        s->SetVolume(0);
        s->Stop();
    }
    StartRoutine(IncreaseVolumeAfterDelay(kFadeInSeconds, kDelaySeconds));
}

engine::Routine MusicController::IncreaseVolumeAfterDelay(float timeToIncreaseVolume, float delay) {
    co_await engine::Wait(delay);
    // A fade-out begun during the pause wins: the track must not start under it.
    if (FadingOut()) co_return;
    if (engine::AudioSource* s = source.Get()) s->Play();
    fadeInStartTime = engine::Time::time();
    fadeInSeconds = timeToIncreaseVolume;
    fadeInSteps = 0;
}

void MusicController::FixedUpdate() {
    if (fadeInSteps < 0) return;
    engine::AudioSource* s = source.Get();
    if (!s) {
        fadeInSteps = -1;
        return;
    }
    auto passed = static_cast<float>(engine::Time::time() - fadeInStartTime);
    // With a starting volume of 0.8 and a 5 s fade, 2.5 s passed gives 0.4; a zero length goes
    // straight to the starting volume.
    float volume = fadeInSeconds > 0 ? passed / fadeInSeconds * startingVolume : startingVolume;
    s->SetVolume(std::min(volume, startingVolume));
    ++fadeInSteps;
    if (passed >= fadeInSeconds || fadeInSteps > kMaxFadeSteps) fadeInSteps = -1;
}

void MusicController::FadeOutAndDeactivate(float seconds) {
    if (!gameObject().activeInHierarchy()) return;
    engine::AudioSource* s = source.Get();
    // A track still in its opening pause isn't playing, so its object goes inactive at once.
    if (!s || !s->isPlaying() || !(seconds > 0)) {
        gameObject().SetActive(false);
        return;
    }
    fadeInSteps = -1;
    fadeOutSeconds = seconds;
    fadeOutElapsed = 0;
    fadeOutFromVolume = s->volume();
}

void MusicController::Update() {
    if (!FadingOut()) return;
    fadeOutElapsed += engine::Time::unscaledDeltaTime();
    float left = std::max(0.0f, 1 - fadeOutElapsed / fadeOutSeconds);
    if (engine::AudioSource* s = source.Get()) s->SetVolume(fadeOutFromVolume * left);
    if (left <= 0) {
        fadeOutSeconds = 0;
        gameObject().SetActive(false);
    }
}

}  // namespace game
