#pragma once
// Sound through SDL_mixer: effects on mixing channels, music on the music channel. With no
// audio device the game goes on silently and says so once.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform::sdl {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // A mixer is open (the dummy driver counts: it mixes into nothing).
    bool open() const { return open_; }
    const std::string& driver() const { return driver_; }

    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop, bool music) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;

private:
    Mix_Chunk* Chunk(const std::string& file);
    _Mix_Music* Music(const std::string& file);
    int ChannelOf(engine::VoiceId voice) const;

    bool open_ = false;
    bool subsystem_ = false;
    std::string driver_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, _Mix_Music*> music_;
    std::vector<std::uint32_t> channelVoice_;  // serial of the voice each channel plays
    std::uint32_t nextSerial_ = 1;
    std::uint32_t musicSerial_ = 0;
    static constexpr int kChannels = 32;
    static constexpr engine::VoiceId kMusicBit = engine::VoiceId{1} << 63;
};

}  // namespace platform::sdl
