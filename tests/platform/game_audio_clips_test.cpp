// The game's own clips, as baked into the build's assets, through SDL_mixer on the dummy
// driver: every effect and both tracks load and play; each track is a loop of at least a
// minute whose end flows into its start without a jump.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "platform/sdl/sdl_audio_device.h"
#include "tests/platform/platform_fixture.h"

namespace {

const char* const kSounds[] = {
    "Alarm",           "BaseDiscovered", "BuildComplete", "CannonShot", "BringEnergyOrOre",
    "ContainerOpen",   "Explosion",      "RocketLaunch",  "BugAttack",  "BugDeath",
    "RobotProduction", "BringOre",       "NewLevelUnlock"};
const char* const kTracks[] = {"MenuMusic", "BattleMusic"};

class GameAudioClips : public ::testing::Test {
protected:
    GameAudioClips() : driver("SDL_AUDIODRIVER", "dummy") { engine::Debug::Clear(); }
    platform_test::ScopedEnv driver;
};

TEST_F(GameAudioClips, EveryEffectAndTrackLoadsAndPlays) {
    platform::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    for (const char* name : kSounds) {
        engine::AudioClipPtr clip = engine::AudioClips::Load(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        engine::VoiceId voice = device.Play(*clip, 1, false, false);
        EXPECT_NE(voice, 0u) << name;
        EXPECT_TRUE(device.IsPlaying(voice)) << name;
        device.Stop(voice);
    }
    for (const char* name : kTracks) {
        engine::AudioClipPtr clip = engine::AudioClips::Load(std::string("Music/") + name);
        ASSERT_NE(clip, nullptr) << name;
        engine::VoiceId voice = device.Play(*clip, 1, true, true);
        EXPECT_NE(voice, 0u) << name;
        EXPECT_TRUE(device.IsPlaying(voice)) << name;
        device.Stop(voice);
    }
    for (const engine::LogLine& line : engine::Debug::Lines())
        EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
}

// The largest step between neighbouring samples of one channel, where `next` follows `at`.
int Step(const std::vector<std::int16_t>& pcm, std::size_t at, std::size_t next, int channel) {
    return std::abs(pcm[2 * next + channel] - pcm[2 * at + channel]);
}

TEST_F(GameAudioClips, EachTrackIsAMinuteLongLoopWithoutAJumpAtItsSeam) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const char* name : kTracks) {
        engine::AudioClipPtr clip = engine::AudioClips::Load(std::string("Music/") + name);
        ASSERT_NE(clip, nullptr) << name;
        // Decoded whole, as the mixer plays it: 16-bit stereo at 44.1 kHz.
        Mix_Chunk* chunk = Mix_LoadWAV(clip->file.c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        std::vector<std::int16_t> pcm(chunk->alen / 2);
        std::copy_n(reinterpret_cast<const std::int16_t*>(chunk->abuf), pcm.size(), pcm.begin());
        Mix_FreeChunk(chunk);
        const std::size_t frames = pcm.size() / 2;
        EXPECT_GE(frames, 60u * 44100) << name << " lasts " << frames / 44100.0 << " s";
        ASSERT_GT(frames, 44100u);
        for (int channel = 0; channel < 2; ++channel) {
            // The ordinary steps: what the loudest 0.1 % of the track's own steps reach.
            std::vector<int> steps;
            steps.reserve(frames);
            for (std::size_t i = 1; i < frames; ++i) steps.push_back(Step(pcm, i - 1, i, channel));
            auto top = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
            std::nth_element(steps.begin(), top, steps.end());
            const int ordinary = *top;
            EXPECT_LE(Step(pcm, frames - 1, 0, channel), ordinary) << name << " jumps at its seam";
            // The wave goes on across the seam: the step there is like those just before it.
            int before = 0;
            for (std::size_t i = frames - 64; i < frames; ++i)
                before = std::max(before, Step(pcm, i - 1, i, channel));
            EXPECT_LE(Step(pcm, frames - 1, 0, channel), std::max(2 * before, 64)) << name;
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
