#pragma once
// What a backend provides for sound: voices on mixing channels and one music channel. The
// installed device is used by every AudioSource; the default is silent.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 is no voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the clip from its beginning; music replaces the music playing before. 0 on failure.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, bool music) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// Plays nothing: every voice has ended at once.
class SilentAudioDevice final : public AudioDevice {
public:
    VoiceId Play(const AudioClip&, float, bool, bool) override { return 0; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }
};

class Audio {
public:
    static AudioDevice& device();
    // Not owned; nullptr restores the silent device.
    static void SetDevice(AudioDevice* device);
};

}  // namespace engine
