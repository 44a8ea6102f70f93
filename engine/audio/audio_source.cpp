/*
 * Ties each source to at most one device voice, whose handle is 0 when none was started; volume
 * and mute changes reach a started voice at once.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) Audio::device().SetVolume(voice_, Effective());
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_) Audio::device().SetVolume(voice_, Effective());
}

void AudioSource::Play() {
    // The old voice must stop before its handle is overwritten, or nothing could stop it later.
    Stop();
    if (!clip) return;
    voice_ = Audio::device().Play(*clip, Effective(), loop, music);
}

void AudioSource::Stop() {
    if (voice_) Audio::device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::device().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
