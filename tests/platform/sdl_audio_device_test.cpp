// Sound through SDL_mixer under the dummy driver, which mixes in real time into nothing: voices
// start, stop, change volume and end; files that cannot be read stay silent with one log line.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/sdl/sdl_audio_device.h"
#include "tests/platform/platform_fixture.h"

#if TAVRENHOLD_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

namespace {

using engine::AudioClip;
using platform::sdl::SdlAudioDevice;

// Waits up to three seconds of real time for the mixer to get somewhere.
bool Eventually(const std::function<bool()>& done) {
    // 300 tries 10 ms apart make up the three seconds; the wait ends as soon as done() holds.
    for (int i = 0; i < 300; ++i) {
        if (done()) return true;
        SDL_Delay(10);
    }
    return done();
}

// Mixer channels now playing at this volume (0 to MIX_MAX_VOLUME).
int ChannelsPlayingAt(int volume) {
    int n = 0;
    // An argument of -1 asks without changing anything: Mix_AllocateChannels gives the number of
    // channels, Mix_Volume the channel's volume. Idle channels are left out, since a channel keeps
    // its volume after its sound ends.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_Volume(ch, -1) == volume) ++n;
    return n;
}

#if TAVRENHOLD_HAVE_VORBISENC
// An Ogg Vorbis file of a mono tone, encoded here with libvorbisenc; false when it failed.
bool WriteOgg(const std::string& file, double seconds) {
    constexpr int kRate = 22050;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string bytes;
    ogg_page page;
    // libogg hands out a page as two separate buffers, header and body, which the file needs back
    // to back. They belong to the stream and may change with its next call, so they are copied at
    // once.
    auto writePage = [&bytes](const ogg_page& p) {
        bytes.append(reinterpret_cast<const char*>(p.header), static_cast<std::size_t>(p.header_len));
        bytes.append(reinterpret_cast<const char*>(p.body), static_cast<std::size_t>(p.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // Vorbis decoders expect the three headers in this order before any audio. The flush after
    // them forces out a page that is not yet full, so the audio begins on a page of its own.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    auto frames = static_cast<int>(seconds * kRate);
    // The extra pass at done == frames is what ends the stream. Half a second is 11025 frames: ten
    // blocks of 1024, one of 785, then n is 0 and the step of 1 takes done to 11026 and out of the
    // loop.
    for (int done = 0; done <= frames;) {
        int n = std::min(1024, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i)
                buffer[0][i] = 0.25f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(done + i) / kRate);
        }
        vorbis_analysis_wrote(&dsp, n);  // 0 marks the end of the stream
        done += n > 0 ? n : 1;
        // One write may complete no block or several, so the encoder is drained before more
        // samples go in. A block's packets come out through the bitrate calls, in VBR mode too.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage(page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
    // Taken down in the reverse order of setup: the block and the dsp state rest on info, so info
    // goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    platform_test::WriteBytes(file, bytes);
    return !bytes.empty();
}
#endif

// Each test makes its own device after the constructor has set the driver variable, because SDL
// reads it when audio is opened. The device is local to the test body, so it closes before the
// scratch folder goes and before the variable gets its old value back.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    // The dummy driver whatever the environment says, so no test plays through a real device.
    SdlAudioDeviceTest() : driver("SDL_AUDIODRIVER", "dummy"), dir("audio") {
        // The tone's full second outlasts checks made straight after Play; the blip's 0.05 s ends
        // well inside Eventually's three seconds.
        tone = {"Sounds/Tone", dir.File("tone.wav")};
        blip = {"Sounds/Blip", dir.File("blip.wav")};
        platform_test::WriteWav(tone.file, 1.0);
        platform_test::WriteWav(blip.file, 0.05);
        engine::Debug::Clear();
    }

    platform_test::ScopedEnv driver;
    platform_test::ScratchDir dir;
    AudioClip tone, blip;
};

TEST_F(SdlAudioDeviceTest, TheDummyDriverOpensAndSaysOnceThatNothingIsHeard) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_EQ(engine::Debug::Count("runs silently"), 1u);
}

TEST_F(SdlAudioDeviceTest, WithNoDeviceEveryCallIsSilentAndOneLineSaysSo) {
    // Overrides the fixture's value for this test; going out of scope puts "dummy" back, and the
    // fixture then restores what was there before.
    platform_test::ScopedEnv noDriver("SDL_AUDIODRIVER", "no_such_driver");
    SdlAudioDevice device;
    EXPECT_FALSE(device.open());
    EXPECT_EQ(engine::Debug::Count("no audio device"), 1u);
    engine::VoiceId voice = device.Play(tone, 1, false, false);
    EXPECT_EQ(voice, 0u);
    EXPECT_EQ(device.Play(tone, 1, true, true), 0u);
    device.SetVolume(voice, 0.5f);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    // Still one line after two Play calls and three calls on voice 0: the failure is reported
    // once, not per sound.
    EXPECT_EQ(engine::Debug::Count("no audio device"), 1u);
}

TEST_F(SdlAudioDeviceTest, AVoicePlaysAtItsVolumeUntilStoppedOrOver) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    engine::VoiceId voice = device.Play(tone, 0.5f, false, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.IsPlaying(voice));
    // 0.5 of MIX_MAX_VOLUME, which is 128, is 64; the 0.25 below gives 32.
    EXPECT_EQ(ChannelsPlayingAt(64), 1);
    device.SetVolume(voice, 0.25f);
    EXPECT_EQ(ChannelsPlayingAt(32), 1);
    // Volumes outside 0..1 are clamped.
    device.SetVolume(voice, 7);
    EXPECT_EQ(ChannelsPlayingAt(MIX_MAX_VOLUME), 1);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(ChannelsPlayingAt(MIX_MAX_VOLUME), 0);

    // A short sound ends by itself; a looping one does not.
    engine::VoiceId once = device.Play(blip, 1, false, false);
    // The same clip started just after the other, so it would be over at about the same time if it
    // did not repeat.
    engine::VoiceId looping = device.Play(blip, 1, true, false);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looping, 0u);
    EXPECT_NE(once, looping);
    EXPECT_TRUE(Eventually([&] { return !device.IsPlaying(once); }));
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);
    EXPECT_FALSE(device.IsPlaying(looping));
}

TEST_F(SdlAudioDeviceTest, AVoiceWhoseChannelWasTakenOverNoLongerControlsIt) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    std::vector<engine::VoiceId> voices;
    // They all loop, so none frees its channel by ending before the newest voice needs one.
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i) voices.push_back(device.Play(tone, 1, true, false));
    for (engine::VoiceId v : voices) ASSERT_TRUE(device.IsPlaying(v));
    // Every channel is busy: the newest voice takes the channel of one that started first
    // (all started within the same moment here, so which one is the mixer's choice).
    engine::VoiceId newest = device.Play(tone, 0.5f, true, false);
    ASSERT_NE(newest, 0u);
    std::vector<engine::VoiceId> ended;
    for (engine::VoiceId v : voices)
        if (!device.IsPlaying(v)) ended.push_back(v);
    ASSERT_EQ(ended.size(), 1u);
    // The channel this voice had now belongs to the newest one. If the device went by channel
    // alone, these two calls would set the newest to 32 or stop it; it has to stay at 64, while
    // the other voices play at 128.
    device.SetVolume(ended[0], 0.25f);
    device.Stop(ended[0]);
    EXPECT_TRUE(device.IsPlaying(newest));
    EXPECT_EQ(ChannelsPlayingAt(64), 1);
    EXPECT_EQ(ChannelsPlayingAt(32), 0);
}

TEST_F(SdlAudioDeviceTest, MusicPlaysOnItsOwnChannelAndANewPieceReplacesTheOld) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    engine::VoiceId first = device.Play(tone, 0.5f, true, true);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(device.IsPlaying(first));
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // Music and effects do not share voices.
    engine::VoiceId effect = device.Play(tone, 1, false, false);
    EXPECT_TRUE(device.IsPlaying(effect));
    EXPECT_TRUE(device.IsPlaying(first));

    engine::VoiceId second = device.Play(blip, 0.75f, true, true);
    ASSERT_NE(second, 0u);
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(second));
    // The replaced piece's voice reaches nothing any more.
    device.SetVolume(first, 0.1f);
    device.Stop(first);
    EXPECT_TRUE(device.IsPlaying(second));
    // 96 is the second piece's 0.75 of 128. Had the call on the replaced voice got through, this
    // would be about 12.
    EXPECT_EQ(Mix_VolumeMusic(-1), 96);
    device.SetVolume(second, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    device.Stop(second);
    EXPECT_FALSE(device.IsPlaying(second));
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(device.IsPlaying(effect));
}

TEST_F(SdlAudioDeviceTest, MissingAndCorruptFilesAreSilentWithOneLogLineEach) {
    const AudioClip missing{"Sounds/Missing", dir.File("missing.wav")};
    const AudioClip garbage{"Sounds/Garbage", dir.File("garbage.wav")};
    const AudioClip cut{"Sounds/Cut", dir.File("cut.wav")};
    const AudioClip oggNoise{"Sounds/Noise", dir.File("noise.ogg")};
    platform_test::WriteBytes(garbage.file, "RIFF\x10\0\0\0WAVEfmt this is not a sound");
    // 30 bytes stop inside the format chunk, which ends at byte 36 of the file, so no sample data
    // is left.
    platform_test::WriteBytes(cut.file, platform_test::ReadPrefix(tone.file, 30));
    platform_test::WriteBytes(oggNoise.file, std::string("OggS") + std::string(200, '\x7f'));
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    for (const AudioClip* clip : {&missing, &garbage, &cut, &oggNoise}) {
        // Effects go first, then music, and the log is not cleared in between: the count is 1
        // after both effect attempts and 2 after both music ones. The second attempt shows that a
        // failed file is not logged again.
        for (bool music : {false, true}) {
            for (int attempt = 0; attempt < 2; ++attempt) {
                engine::VoiceId voice = device.Play(*clip, 1, false, music);
                EXPECT_EQ(voice, 0u) << clip->file << (music ? " as music" : "");
                EXPECT_FALSE(device.IsPlaying(voice));
            }
            // Once as an effect and once as music, however often it is asked for.
            EXPECT_EQ(engine::Debug::Count(clip->file), music ? 2u : 1u) << clip->file;
        }
    }
    // The device still plays what it can read.
    engine::VoiceId voice = device.Play(tone, 1, false, false);
    EXPECT_TRUE(device.IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, OggVorbisPlaysAsEffectAndAsMusic) {
#if TAVRENHOLD_HAVE_VORBISENC
    const AudioClip ogg{"Music/Theme", dir.File("theme.ogg")};
    ASSERT_TRUE(WriteOgg(ogg.file, 0.5));
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    // SDL_mixer handles effects and music by separate paths, so the same file is tried on each.
    engine::VoiceId effect = device.Play(ogg, 1, false, false);
    ASSERT_NE(effect, 0u) << Mix_GetError();
    EXPECT_TRUE(device.IsPlaying(effect));
    engine::VoiceId music = device.Play(ogg, 1, false, true);
    ASSERT_NE(music, 0u) << Mix_GetError();
    EXPECT_TRUE(device.IsPlaying(music));
    // Half a second long: both end by themselves.
    EXPECT_TRUE(Eventually([&] { return !device.IsPlaying(effect) && !device.IsPlaying(music); }));
    EXPECT_EQ(engine::Debug::Count("not loaded"), 0u);
#else
    GTEST_SKIP() << "no libvorbisenc to make an Ogg file with";
#endif
}

}  // namespace
