/*
 * Tests audio sources against a fake device that records each call as text, so a test can compare
 * the whole sequence at once. The fixture installs the device globally before a test and removes
 * it afterwards; Source builds a sound on an inactive object, and activating that object is what
 * sets it going.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/world.h"

namespace {

// Keeps a journal of calls; voices play until stopped.
class FakeDevice final : public engine::AudioDevice {
public:
    std::vector<std::string> calls;
    std::vector<engine::VoiceId> playing;
    // Ids count up and are never reused, so the journal shows which of two voices a stop or volume
    // call was meant for.
    engine::VoiceId next = 1;
    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop, bool music) override {
        // Volume is written as a whole percentage, so 0.5 appears as 50 and the expected lines
        // need no float formatting.
        calls.push_back("play " + clip.name + " " + std::to_string(static_cast<int>(volume * 100)) +
                        (loop ? " loop" : "") + (music ? " music" : ""));
        playing.push_back(next);
        return next++;
    }
    void Stop(engine::VoiceId v) override {
        calls.push_back("stop " + std::to_string(v));
        std::erase(playing, v);
    }
    void SetVolume(engine::VoiceId v, float volume) override {
        calls.push_back("volume " + std::to_string(v) + " " + std::to_string(static_cast<int>(volume * 100)));
    }
    bool IsPlaying(engine::VoiceId v) const override {
        return std::find(playing.begin(), playing.end(), v) != playing.end();
    }
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { engine::Audio::SetDevice(&device); }
    // This body runs before the members are destroyed, so the global no longer points at the
    // device when the device goes.
    ~AudioSourceTest() override { engine::Audio::SetDevice(nullptr); }
    engine::AudioSource* Source(bool playOnAwake) {
        engine::SceneObject* o = world.CreateObject("sound");
        // Inactive before the component is added, so that clip, volume and playOnAwake are in
        // place by the time the object is activated.
        o->SetActive(false);
        auto* s = o->AddComponent<engine::AudioSource>();
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "Sounds/Boom";
        s->clip = clip;
        s->playOnAwake = playOnAwake;
        s->SetVolume(0.5f);
        return s;
    }
    FakeDevice device;  // outlives the world, whose sources stop their voices on the way out
    engine::World world;
};

TEST_F(AudioSourceTest, ReactivatingTheObjectRestartsTheSound) {
    engine::AudioSource* s = Source(true);
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);
    const std::vector<std::string> expected = {"play Sounds/Boom 50", "stop 1", "play Sounds/Boom 50"};
    EXPECT_EQ(device.calls, expected);
}

TEST_F(AudioSourceTest, PlayRestartsVolumeReachesThePlayingVoiceMuteSilences) {
    engine::AudioSource* s = Source(false);
    s->loop = true;
    s->music = true;
    s->gameObject().SetActive(true);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    // A second Play stops voice 1 and starts voice 2 instead of layering the sound.
    s->Play();
    s->SetVolume(2.0f);  // clamped
    // Muting sends volume 0 to the voice and leaves it playing, which is why the later Stop still
    // has voice 2 to stop.
    s->SetMute(true);
    s->Stop();
    // Nothing plays any more, so this adds no line to the journal.
    s->Stop();
    const std::vector<std::string> expected = {"play Sounds/Boom 50 loop music",
                                               "stop 1",
                                               "play Sounds/Boom 50 loop music",
                                               "volume 2 100",
                                               "volume 2 0",
                                               "stop 2"};
    EXPECT_EQ(device.calls, expected);
}

TEST_F(AudioSourceTest, WithoutAClipOrADeviceNothingPlays) {
    engine::AudioSource* s = Source(true);
    // Taken away while the object is still inactive, so activation finds playOnAwake set but
    // nothing to play.
    s->clip = nullptr;
    s->gameObject().SetActive(true);
    EXPECT_TRUE(device.calls.empty());
    engine::Audio::SetDevice(nullptr);  // the silent device
    engine::AudioSource* other = Source(true);
    other->gameObject().SetActive(true);
    EXPECT_FALSE(other->isPlaying());
    engine::Audio::SetDevice(&device);
}

}  // namespace
