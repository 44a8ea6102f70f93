// A level-0 battle played headless the way the window plays it (frames of uneven length, taps,
// a drag, a pinch, the speed and pause keys and a focus loss pushed into the input before their
// frames) and
// recorded, then replayed in a world of its own: it ends in the same state; a replay cut off
// plays up to its cut; a tap moved by one frame parts from the recording at the next checksum.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/level/battle_state_json.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_player.h"
#include "game/replay/replay_recorder.h"
#include "game/replay/replay_start.h"
#include "scratch_profile.h"

namespace {

constexpr std::uint64_t kSeed = 42;
constexpr int kFrames = 2400;

// A returning player's profile (the tutorial seen, so pinches zoom) in the scratch folder.
void WriteReturningPlayersProfile() {
    engine::World world;
    game::GameData* profile = game::GameData::Instance();
    profile->tutorialWasNotShownBefore = false;
    ASSERT_TRUE(profile->SaveGameData1());
}

// Frame lengths as a window measures them: around 1/60 s, never twice the same in a row.
float FrameLength(int frame) { return 0.0125f + 0.0011f * static_cast<float>(frame % 7); }

struct Recording {
    std::string file;   // the replay's bytes
    std::string state;  // the state file when the battle closed
};

// Where a control of the battle screen is on the screen now.
engine::Vector2 ScreenPointOf(const engine::Ref<engine::SceneObject>& object) {
    const auto* area = object ? object->GetComponent<engine::TouchArea>() : nullptr;
    EXPECT_NE(area, nullptr);
    if (!area) return {};
    const engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    return engine::Camera::MainView().WorldToScreenPoint(centre);
}

// A player's hands, frame by frame, as the window delivers them: a finger's down and up in frames
// of their own, a drag and a pinch moving a little every frame, the speed and pause keys, the
// focus going and coming back.
void Hands(engine::InputSystem& input, int frame) {
    using engine::InputEvent;
    const game::NamesHolder& names = *game::NamesHolder::Instance();
    auto produce = [&](int kind, int at) {
        if (frame != at && frame != at + 2) return;
        const engine::Vector2 p = ScreenPointOf(names.battleScreenBotProductionBackgroundSprite[kind]);
        input.Push(frame == at ? InputEvent::PointerDown(1, p) : InputEvent::PointerUp(1, p));
    };
    auto key = [&](engine::KeyCode k, int at) {
        if (frame == at || frame == at + 2) input.Push(InputEvent::Key(k, frame == at));
    };
    produce(0, 60);
    produce(1, 70);
    if (frame >= 120 && frame <= 150) {
        const float f = static_cast<float>(frame - 120) / 30;
        const engine::Vector2 p{270 - 70 * f, 500 + 100 * f};
        input.Push(frame == 120   ? InputEvent::PointerDown(2, p)
                   : frame == 150 ? InputEvent::PointerUp(2, p)
                                  : InputEvent::PointerMove(2, p));
    }
    if (frame >= 200 && frame <= 230) {
        const float spread = 50 + 50 * static_cast<float>(frame - 200) / 30;
        for (int finger = 0; finger < 2; ++finger) {
            const engine::Vector2 p{270 + (finger ? spread : -spread), 480};
            input.Push(frame == 200   ? InputEvent::PointerDown(3 + finger, p)
                       : frame == 230 ? InputEvent::PointerUp(3 + finger, p)
                                      : InputEvent::PointerMove(3 + finger, p));
        }
    }
    key(engine::KeyCode::ALPHA2, 260);
    key(engine::KeyCode::SPACE, 600);
    key(engine::KeyCode::SPACE, 660);
    produce(0, 700);
    if (frame == 800) input.Push(InputEvent::Focus(false));
    if (frame == 830) input.Push(InputEvent::Focus(true));
    key(engine::KeyCode::SPACE, 860);
    key(engine::KeyCode::ALPHA3, 900);
}

Recording PlayAndRecord() {
    test_support::ScratchProfile folder("replay_record");
    WriteReturningPlayersProfile();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    const std::string path = testing::TempDir() + "/round_trip_" + std::to_string(::getpid()) + ".replay";
    Recording out;
    {
        engine::World world;
        engine::InputSystem input(world);
        const game::ReplayHeader header = game::BeginRecordableBattle(world, 0, 0, kSeed);
        game::ReplayRecorder recorder(world, header, path);
        EXPECT_TRUE(recorder.Recording()) << recorder.error();
        for (int frame = 0; frame < kFrames; ++frame) {
            Hands(input, frame);
            world.Frame(FrameLength(frame));
        }
        recorder.Finish();
        EXPECT_EQ(recorder.frames(), static_cast<std::size_t>(kFrames));
        out.state = game::BattleStateJson(kSeed);
    }
    std::ifstream in(path, std::ios::binary);
    out.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return out;
}

// Equal, or where two state files part, with a little of each around it.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at > 60 ? at - 60 : 0;
    return "they part at byte " + std::to_string(at) + ":\n  " + a.substr(from, 120) + "\n  " +
           b.substr(from, 120);
}

struct Played {
    std::string state;
    std::string divergence;
    std::size_t frames = 0;
    std::size_t matched = 0;
};

Played Replay(const game::Replay& replay, std::size_t limit = SIZE_MAX) {
    test_support::ScratchProfile folder("replay_play");
    engine::Screen::SetSize(replay.header.screenWidth, replay.header.screenHeight);
    engine::World world;
    engine::InputSystem input(world);
    game::BeginReplayedBattle(world, replay.header);
    game::ReplayPlayer player(world, replay);
    while (player.framesPlayed() < limit) {
        std::optional<float> seconds = player.NextFrame();
        if (!seconds) break;
        world.Frame(*seconds);
    }
    return {game::BattleStateJson(replay.header.seed), player.divergence(), player.framesPlayed(),
            player.checksumsMatched()};
}

class ReplayRoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite() { recording = new Recording(PlayAndRecord()); }
    static void TearDownTestSuite() {
        delete recording;
        recording = nullptr;
    }
    static game::Replay Decoded(const std::string& bytes) {
        std::string error;
        std::optional<game::Replay> replay = game::DecodeReplay(bytes, error);
        EXPECT_TRUE(replay) << error;
        return replay ? *replay : game::Replay{};
    }
    static Recording* recording;
};
Recording* ReplayRoundTrip::recording = nullptr;

TEST_F(ReplayRoundTrip, TheReplayEndsInTheStateTheRecordedBattleEndedIn) {
    const game::Replay replay = Decoded(recording->file);
    EXPECT_TRUE(replay.complete);
    ASSERT_EQ(replay.frames.size(), static_cast<std::size_t>(kFrames));
    // Speed 3 from 14 s on: well past a minute of battle, a checksum every 10 s.
    EXPECT_GE(replay.checksums.size(), 6u);
    const Played played = Replay(replay);
    EXPECT_EQ(played.divergence, "");
    EXPECT_EQ(played.matched, replay.checksums.size());
    EXPECT_EQ(FirstDifference(played.state, recording->state), "");
    // The hands were felt: three robots made, the view zoomed in and moved, speed 3.
    EXPECT_NE(recording->state.find("\"robotsAlive\":3"), std::string::npos);
    EXPECT_NE(recording->state.find("\"speed\":3"), std::string::npos);
    EXPECT_EQ(recording->state.find("\"camera\":{\"x\":0,\"y\":0,\"zoom\":1}"), std::string::npos);
}

TEST_F(ReplayRoundTrip, ACutOffReplayPlaysUpToItsCutAsTheWholeOneDoesThere) {
    const game::Replay whole = Decoded(recording->file);
    const game::Replay cut = Decoded(recording->file.substr(0, recording->file.size() / 2));
    EXPECT_FALSE(cut.complete);
    ASSERT_GT(cut.frames.size(), 100u);
    ASSERT_LT(cut.frames.size(), whole.frames.size());
    const Played fromCut = Replay(cut);
    EXPECT_EQ(fromCut.divergence, "");
    EXPECT_EQ(fromCut.frames, cut.frames.size());
    EXPECT_EQ(FirstDifference(fromCut.state, Replay(whole, cut.frames.size()).state), "");
}

TEST_F(ReplayRoundTrip, ATapMovedByOneFramePartsFromTheRecordingAtTheNextChecksum) {
    game::Replay changed = Decoded(recording->file);
    // The first finger lifted after the first checksum (off the production panel, the moment the
    // tap counts) comes a frame later.
    std::size_t tap = changed.checksums.at(0).frames;
    while (tap < changed.frames.size() &&
           (changed.frames[tap].events.empty() ||
            changed.frames[tap].events[0].type != engine::InputEvent::Type::POINTER_UP))
        ++tap;
    ASSERT_LT(tap + 1, changed.frames.size());
    ASSERT_EQ(changed.frames[tap].events.size(), 1u);
    ASSERT_TRUE(changed.frames[tap + 1].events.empty());
    std::swap(changed.frames[tap].events, changed.frames[tap + 1].events);
    // Through the file, as a changed file would come.
    const game::Replay reread = Decoded(game::EncodeReplay(changed));
    const game::ReplayChecksum* expected = nullptr;
    for (const game::ReplayChecksum& c : reread.checksums)
        if (!expected && c.frames > tap) expected = &c;
    ASSERT_NE(expected, nullptr);
    const Played played = Replay(reread);
    char at[64];
    std::snprintf(at, sizeof at, "at %.2f s of battle time (frame %zu): ", expected->battleTime,
                  expected->frames);
    EXPECT_NE(played.divergence.find(at), std::string::npos) << played.divergence;
    EXPECT_NE(played.divergence.find("the state differs in "), std::string::npos) << played.divergence;
    EXPECT_EQ(played.frames, expected->frames);
}

}  // namespace
