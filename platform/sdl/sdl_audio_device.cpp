/*
 * Plays the engine's sounds and music through SDL_mixer. Files are loaded at their first use and
 * kept until the destructor. Play hands out a voice ID made from a running serial number, and
 * Stop, SetVolume and IsPlaying check that serial against the one last stored for the channel or
 * the music, so an ID whose place has been taken over no longer has effect. When no device could
 * be opened, open_ stays false and the calls do nothing.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace platform::sdl {
namespace {
// Clamped before scaling to SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("no audio device (") + SDL_GetError() +
                                  "); the game runs silently");
        return;
    }
    // Kept apart from open_, so the destructor shuts the subsystem down even when opening the
    // mixer fails below.
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Debug::LogWarning(std::string("no audio device (") + Mix_GetError() +
                                  "); the game runs silently");
        return;
    }
    open_ = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    if (driver_ == "dummy" || driver_ == "disk")
        engine::Debug::Log("audio driver '" + driver_ + "': the game runs silently");
    Mix_AllocateChannels(kChannels);
    // Serial 0 marks a channel without a voice, which is why Play never gives it out.
    channelVoice_.assign(kChannels, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        // Playback halts before chunks and music are freed, and they are freed before the mixer
        // closes, since it may still be reading them.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [file, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        for (auto& [file, music] : music_) {
            if (music) Mix_FreeMusic(music);
        }
        Mix_CloseAudio();
    }
    if (subsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        engine::Debug::LogError("sound " + file + " not loaded: " + Mix_GetError() + "; it stays silent");
    // A failed load is stored as null too, so the file is tried and the error logged once, not at
    // each play.
    chunks_.emplace(file, chunk);
    return chunk;
}

_Mix_Music* SdlAudioDevice::Music(const std::string& file) {
    auto it = music_.find(file);
    if (it != music_.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music)
        engine::Debug::LogError("music " + file + " not loaded: " + Mix_GetError() + "; it stays silent");
    music_.emplace(file, music);
    return music;
}

engine::VoiceId SdlAudioDevice::Play(const engine::AudioClip& clip, float volume, bool loop, bool music) {
    if (!open_) return 0;
    std::uint32_t serial = nextSerial_++;
    // After the 32-bit counter wraps, 0 is skipped.
    if (nextSerial_ == 0) nextSerial_ = 1;
    if (music) {
        Mix_Music* m = Music(clip.file);
        if (!m) return 0;
        Mix_VolumeMusic(MixVolume(volume));
        // The two calls count differently: music takes the number of plays, so 1 is once, while a
        // channel takes the number of repeats, so 0 is once. In both -1 loops without end.
        if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) return 0;
        musicSerial_ = serial;
        return kMusicBit | serial;
    }
    Mix_Chunk* chunk = Chunk(clip.file);
    if (!chunk) return 0;
    // Set the channel's volume before it starts, so no buffer goes out at the old one.
    int channel = Mix_GroupAvailable(-1);
    // With all channels busy the longest-playing sound gives way; storing the new serial below
    // makes its old ID stale.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return 0;
    Mix_Volume(channel, MixVolume(volume));
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    channelVoice_[static_cast<std::size_t>(channel)] = serial;
    // The channel sits in the low 8 bits with the serial above: serial 5 on channel 3 gives 5 *
    // 256 + 3 = 1283. ChannelOf takes it apart again, so kChannels must not exceed 256.
    return (engine::VoiceId{serial} << 8) | static_cast<engine::VoiceId>(channel);
}

int SdlAudioDevice::ChannelOf(engine::VoiceId voice) const {
    if (!open_ || voice == 0 || (voice & kMusicBit)) return -1;
    auto channel = static_cast<int>(voice & 0xFF);
    auto serial = static_cast<std::uint32_t>(voice >> 8);
    if (channel >= kChannels || channelVoice_[static_cast<std::size_t>(channel)] != serial) return -1;
    return channel;
}

void SdlAudioDevice::Stop(engine::VoiceId voice) {
    if (!open_) return;
    if (voice & kMusicBit) {
        // The cast drops the bits above the serial, so an ID of earlier music does not stop what
        // plays now.
        if (static_cast<std::uint32_t>(voice) == musicSerial_) {
            Mix_HaltMusic();
            musicSerial_ = 0;
        }
        return;
    }
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
    if (!open_) return;
    if (voice & kMusicBit) {
        if (static_cast<std::uint32_t>(voice) == musicSerial_) Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(engine::VoiceId voice) const {
    if (!open_) return false;
    if (voice & kMusicBit) return static_cast<std::uint32_t>(voice) == musicSerial_ && Mix_PlayingMusic();
    int channel = ChannelOf(voice);
    // A sound that has ended keeps its serial until its channel is reused, so the mixer must be
    // asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

}  // namespace platform::sdl
