#pragma once
// Plays a clip from its object. With playOnAwake it starts each time its object is activated
// (so deactivating and activating restarts a sound); deactivation stops it.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool playOnAwake = true;
    bool loop = false;
    bool music = false;  // plays on the music channel
    float pitch = 1;     // kept for the game's records; the device plays at the clip's own pitch

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

private:
    float Effective() const { return mute_ ? 0.0f : volume_; }
    float volume_ = 1;
    bool mute_ = false;
    VoiceId voice_ = 0;
};

}  // namespace engine
