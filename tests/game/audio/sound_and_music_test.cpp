// The scene's sound effects and music against a device that records what it is asked to do:
// which sounds exist, when they play, the music's pause and fades, the switch between tracks
// and the silence while the application has no focus.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "game/audio/music_controller.h"
#include "game/audio/sound_and_music.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "tests/game/level/battle_fixture.h"

namespace {

using game::SoundAndMusic;

// Remembers every voice: its clip, its volume now and whether it still plays.
class RecordingAudioDevice final : public engine::AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume = 0;
        bool music = false;
        bool playing = true;
    };
    // Hands out ids from 1 upwards and keeps each voice under its own id, so a restarted clip
    // shows up as a second voice. The unnamed flag is not recorded.
    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool, bool music) override {
        voices[++last] = {clip.name, volume, music, true};
        // A new music voice silences the other music voices, while effects play on.
        if (music)
            for (auto& [id, v] : voices)
                if (v.music && id != last) v.playing = false;
        return last;
    }
    // A stopped voice stays in the map, so tests can still look at it. An id that was not handed
    // out makes at() throw, which fails the test.
    void Stop(engine::VoiceId id) override { voices.at(id).playing = false; }
    void SetVolume(engine::VoiceId id, float volume) override { voices.at(id).volume = volume; }
    bool IsPlaying(engine::VoiceId id) const override { return voices.at(id).playing; }

    // The voices of the clip started so far, oldest first.
    std::vector<Voice> Of(const std::string& clip) const {
        // Ids grow with each start and the map is sorted by id, so this is the order of starting.
        // The result is a copy and does not follow later changes.
        std::vector<Voice> out;
        for (const auto& [id, v] : voices)
            if (v.clip == clip) out.push_back(v);
        return out;
    }
    // The newest voice of the clip; a test failure when it never played.
    const Voice& Last(const std::string& clip) const {
        for (auto it = voices.rbegin(); it != voices.rend(); ++it)
            if (it->second.clip == clip) return it->second;
        ADD_FAILURE() << clip << " never played";
        // Lets the caller go on after the failure is reported, with a reference that stays valid.
        static const Voice none;
        return none;
    }

    std::map<engine::VoiceId, Voice> voices;
    engine::VoiceId last = 0;
};

class Audio : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Qualified with engine, because the fixture itself is named Audio. The base SetUp runs
        // first, so the SoundAndMusic instance fetched below already exists.
        engine::Audio::SetDevice(&device);
        sounds = SoundAndMusic::ExistingInstance();
        ASSERT_NE(sounds, nullptr);
    }
    void TearDown() override {
        // The order matters: the world goes while the recording device is still installed, so
        // calls made during its destruction reach a live object. The engine then lets go of the
        // device before the fixture is destroyed.
        world.reset();
        engine::Audio::SetDevice(nullptr);
        BattleFixture::TearDown();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off, so 1.95 seconds is 117
        // frames even if the product falls slightly short.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world->Frame(1.0f / 60);
    }
    game::GameData& Profile() { return *game::GameData::Instance(); }
    engine::SceneObject& Battle() { return *sounds->battleMusicObject.Get(); }
    engine::SceneObject& Menu() { return *sounds->menuMusicObject.Get(); }
    static float StartingVolume(engine::SceneObject& track) {
        return track.GetComponent<game::MusicController>()->StartingVolume();
    }

    RecordingAudioDevice device;
    SoundAndMusic* sounds = nullptr;
    game::RecordingEventSink events;
};

TEST_F(Audio, TheSceneHasThirteenSilentEffectsAndTwoTracksWithTheirClips) {
    std::vector<std::string> names;
    for (SoundAndMusic::Sound sound : SoundAndMusic::AllSounds()) {
        game::SoundObject* object = (sounds->*sound).Get();
        // AllSounds yields pointers to members, so each is applied to the scene's instance to
        // reach the object.
        ASSERT_NE(object, nullptr);
        const engine::SceneObject& o = object->gameObject();
        EXPECT_FALSE(o.activeSelf()) << o.name();
        auto* source = o.GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr) << o.name();
        // The clip is the one baked from the recipe of the same name.
        ASSERT_NE(source->clip, nullptr) << o.name();
        EXPECT_EQ(source->clip->name, "Sounds/" + o.name());
        // Effects start as soon as their object is activated, which is why the objects must be
        // inactive in the scene.
        EXPECT_TRUE(source->playOnAwake && !source->loop && !source->music) << o.name();
        names.push_back(o.name());
    }
    // std::unique finds only neighbouring duplicates, so the names have to be sorted first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "every effect is a sound of its own";
    for (engine::SceneObject* track : {&Menu(), &Battle()}) {
        EXPECT_FALSE(track->activeSelf());
        auto* source = track->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip, nullptr) << track->name();
        EXPECT_EQ(source->clip->name, "Music/" + track->name());
        // The reverse of the effects: activating a track makes no sound by itself, which leaves
        // room for the pause before the music.
        EXPECT_TRUE(source->loop && source->music && !source->playOnAwake);
    }
    EXPECT_TRUE(device.voices.empty()) << "nothing plays before it is asked for";
}

TEST_F(Audio, APlayedSoundStartsOverAndSoundOffTouchesNothing) {
    SoundAndMusic::Play(&SoundAndMusic::CannonShot);
    SoundAndMusic::Play(&SoundAndMusic::CannonShot);
    std::vector<RecordingAudioDevice::Voice> shots = device.Of("Sounds/CannonShot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FALSE(shots[0].playing) << "the second play restarts the sound";
    EXPECT_TRUE(shots[1].playing);
    EXPECT_EQ(events.OfType("soundPlayed").size(), 2u);
    EXPECT_EQ(std::get<std::string>(*events.OfType("soundPlayed")[0]->Find("name")), "CannonShot");

    Profile().soundIsOn = false;
    engine::SceneObject& shot = sounds->CannonShot.Get()->gameObject();
    // Asks for every sound while sound is off. The voice and event counts must stay at 2, and the
    // shot already playing must not be stopped.
    for (SoundAndMusic::Sound sound : SoundAndMusic::AllSounds()) SoundAndMusic::Play(sound);
    EXPECT_EQ(device.voices.size(), 2u);
    EXPECT_EQ(events.OfType("soundPlayed").size(), 2u);
    EXPECT_TRUE(shot.activeSelf()) << "a sound playing when sound is turned off is left alone";
    EXPECT_TRUE(device.Last("Sounds/CannonShot").playing);
}

TEST_F(Audio, TheBattleMusicStartsTwoSecondsAfterActivationAndIsFullFiveSecondsLater) {
    Profile().musicIsOn = true;
    sounds->TurnMusicOnOrOff(true);
    EXPECT_TRUE(Battle().activeSelf());
    EXPECT_FALSE(Menu().activeSelf());
    Run(1.95);
    EXPECT_TRUE(device.Of("Music/BattleMusic").empty()) << "silent for the first 2 seconds";
    Run(0.1);
    ASSERT_EQ(device.Of("Music/BattleMusic").size(), 1u);
    // The clock stands at 2.05 seconds, 0.05 into a five-second fade, so the volume is about 1% of
    // full.
    EXPECT_LT(device.Last("Music/BattleMusic").volume, 0.05f * StartingVolume(Battle())) << "from silence";
    Run(2.5);  // half-way through the fade-in
    EXPECT_NEAR(device.Last("Music/BattleMusic").volume, 0.5f * StartingVolume(Battle()), 0.05f);
    Run(2.4);
    // At 6.95 seconds the fade is at 4.95 of 5, still just short of full; the next 0.2 seconds
    // take it past the end.
    EXPECT_LT(device.Last("Music/BattleMusic").volume, StartingVolume(Battle()));
    Run(0.2);
    EXPECT_FLOAT_EQ(device.Last("Music/BattleMusic").volume, StartingVolume(Battle()));
    EXPECT_TRUE(device.Last("Music/BattleMusic").playing);
}

TEST_F(Audio, SwitchingTracksFadesTheOldOneOutAndMusicOffStopsBoth) {
    Profile().musicIsOn = true;
    sounds->TurnMusicOnOrOff(true);
    // Longer than the 2 seconds of pause plus 5 of fade-in, so the battle track is at full volume
    // before the switch.
    Run(8);
    const float full = StartingVolume(Battle());
    sounds->TurnMusicOnOrOff(false);
    EXPECT_TRUE(Menu().activeSelf());
    EXPECT_TRUE(Battle().activeSelf()) << "still fading out";
    Run(0.5);
    EXPECT_NEAR(device.Last("Music/BattleMusic").volume, 0.5f * full, 0.05f);
    EXPECT_TRUE(device.Last("Music/BattleMusic").playing);
    // Together with the half second above this makes 1.05 seconds, just past the one-second
    // fade-out.
    Run(0.55);
    EXPECT_FALSE(Battle().activeSelf());
    EXPECT_FALSE(device.Last("Music/BattleMusic").playing);
    // The menu track was activated at the switch, 2.05 seconds ago by now, so its two-second pause
    // has just ended.
    Run(1);
    ASSERT_EQ(device.Of("Music/MenuMusic").size(), 1u) << "the menu music follows its own pause";

    // Back before the fade-out ends: the battle track starts over from silence.
    sounds->TurnMusicOnOrOff(true);
    Run(0.3);
    sounds->TurnMusicOnOrOff(false);
    sounds->TurnMusicOnOrOff(true);
    EXPECT_TRUE(Battle().activeSelf());
    Run(2.1);
    // One voice from the first activation and one from this return; the quick switch away and back
    // adds none of its own.
    EXPECT_EQ(device.Of("Music/BattleMusic").size(), 2u);

    Profile().musicIsOn = false;
    // With music off in the profile the argument makes no difference. Both tracks stop at once,
    // without a fade, as no frame runs before the checks.
    sounds->TurnMusicOnOrOff(true);
    EXPECT_FALSE(Battle().activeSelf());
    EXPECT_FALSE(Menu().activeSelf());
    for (const auto& [id, voice] : device.voices) EXPECT_FALSE(voice.playing) << voice.clip;
}

TEST_F(Audio, ANewBattleStartsItsMusicOnlyWithMusicOn) {
    Create(0);
    EXPECT_FALSE(Battle().activeSelf()) << "the profile starts with music off";
    Profile().musicIsOn = true;
    Create(0);
    EXPECT_TRUE(Battle().activeSelf());
    EXPECT_FALSE(Menu().activeSelf());
}

TEST_F(Audio, WithoutFocusEverythingIsMutedAndComesBackWithIt) {
    Profile().musicIsOn = true;
    sounds->TurnMusicOnOrOff(true);
    Run(8);
    SoundAndMusic::Play(&SoundAndMusic::Alarm);
    // Kept before the focus is lost, to compare with the volume that comes back.
    const float alarm = device.Last("Sounds/Alarm").volume;
    ASSERT_GT(alarm, 0);
    world->SendApplicationFocus(false);
    EXPECT_EQ(device.Last("Music/BattleMusic").volume, 0);
    EXPECT_EQ(device.Last("Sounds/Alarm").volume, 0);
    // The sound gets a voice even without focus, at volume 0, so it can become audible when the
    // focus returns.
    SoundAndMusic::Play(&SoundAndMusic::BugDeath);
    EXPECT_EQ(device.Last("Sounds/BugDeath").volume, 0) << "a sound played meanwhile is silent too";
    world->SendApplicationFocus(true);
    // No frame runs after the focus returns, so the volumes must be restored by the focus call
    // itself and without a new fade-in.
    EXPECT_FLOAT_EQ(device.Last("Music/BattleMusic").volume, StartingVolume(Battle()));
    EXPECT_FLOAT_EQ(device.Last("Sounds/Alarm").volume, alarm);
    EXPECT_GT(device.Last("Sounds/BugDeath").volume, 0);
}

}  // namespace
