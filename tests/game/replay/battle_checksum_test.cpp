// Checksums of a battle: a change shows in the part it belongs to and in no other, the checksums
// come every 10 s of battle time (afresh for a new battle, from the next multiple for a resumed
// one), they go to the events, and the recorder hands its file over at a pause and a focus loss.
#include "game/replay/battle_checksum.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/input/input.h"
#include "engine/random.h"
#include "game/bases/base_script.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/serialized_game_data.h"
#include "game/level/battle_fixture.h"
#include "game/replay/replay_recorder.h"

namespace {

class BattleChecksum : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
    }
    std::vector<std::string> ChangedParts(const std::function<void()>& change) {
        const game::BattleChecksum before = game::ComputeBattleChecksum();
        change();
        const game::BattleChecksum after = game::ComputeBattleChecksum();
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < before.parts.size(); ++i)
            if (before.parts[i] != after.parts[i]) parts.push_back(game::BattleChecksumParts()[i]);
        return parts;
    }
    game::RecordingEventSink events;
};

TEST_F(BattleChecksum, AChangeShowsInItsOwnPartAlone) {
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> parts;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"a base's hit points by a thousandth", [this] { Base(0).baseCurrentHP -= 0.001f; }, {"bases"}},
        {"one more energy", [this] { Battle().AddEnergy(1); }, {"economy"}},
        {"a draw of the generator", [] { (void)engine::Random::Value(); }, {"random"}},
        {"the camera moved a little",
         [] {
             engine::Transform& holder = game::NamesHolder::Instance()->cameraHolder->transform();
             holder.SetPosition(holder.position() + engine::Vector3{0.0001f, 0, 0});
         },
         {"camera"}},
        {"the battle clock", [this] { Battle().timeSinceRoundStart += 0.5f; }, {"clock"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangedParts(c.change), c.parts) << c.what;
}

TEST_F(BattleChecksum, ChecksumsComeEveryTenSecondsOfBattleTimeAndGoToTheEvents) {
    game::BattleChecksums checksums;
    // Battle times frame after frame, and whether a checksum was taken after each.
    const struct {
        float t;
        bool taken;
    } frames[] = {{0, false},
                  {9.99f, false},
                  {10.01f, true},
                  {15, false},
                  {20, true},
                  {20.1f, false},
                  // a new battle: its clock starts again
                  {0.5f, false},
                  {10, true},
                  {10.5f, false},
                  // a battle resumed at 123 s: the next is at 130
                  {123, true},
                  {125, false},
                  {130, true}};
    std::size_t taken = 0;
    for (const auto& f : frames) {
        Battle().timeSinceRoundStart = f.t;
        std::optional<game::BattleChecksum> c = checksums.AfterFrame();
        EXPECT_EQ(c.has_value(), f.taken) << f.t;
        if (c) {
            EXPECT_FLOAT_EQ(static_cast<float>(c->battleTime), f.t);
            ++taken;
        }
    }
    ASSERT_EQ(events.OfType("checksum").size(), taken);
    const game::BattleEvent& last = *events.OfType("checksum").back();
    const auto* whole = last.Find("hash");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(std::get<std::string>(*whole).size(), 18u);
    for (const std::string& part : game::BattleChecksumParts()) EXPECT_NE(last.Find(part), nullptr) << part;
}

TEST_F(BattleChecksum, TheRecorderHandsItsFileOverAtAPauseAndWhenTheFocusGoes) {
    engine::InputSystem input(*world);
    const std::string path = testing::TempDir() + "/flush_" + std::to_string(::getpid()) + ".replay";
    game::ReplayHeader header;
    header.version = "test";
    header.screenWidth = 540;
    header.screenHeight = 960;
    const std::vector<std::uint8_t> record = game::WriteSerializedGameData(game::SerializedGameData{});
    header.profile.assign(record.begin(), record.end());
    header.checksumParts = game::BattleChecksumParts();
    game::ReplayRecorder recorder(*world, header, path);
    ASSERT_TRUE(recorder.Recording()) << recorder.error();
    auto framesOnDisk = [&] {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        std::optional<game::Replay> replay = game::DecodeReplay(bytes, error);
        EXPECT_TRUE(replay) << error;
        return replay ? replay->frames.size() : 0;
    };
    const struct {
        const char* what;
        std::vector<engine::InputEvent> events;
    } stops[] = {
        {"the pause key", {engine::InputEvent::Key(engine::KeyCode::SPACE, true)}},
        {"the focus going", {engine::InputEvent::Focus(false)}},
    };
    for (const auto& stop : stops) {
        // A running battle first, so that the stop is a change.
        engine::Time::SetTimeScale(1);
        for (int i = 0; i < 20; ++i) world->Frame(1.0f / 60);
        for (const engine::InputEvent& e : stop.events) input.Push(e);
        world->Frame(1.0f / 60);
        EXPECT_EQ(framesOnDisk(), recorder.frames()) << stop.what;
        input.Push(engine::InputEvent::Key(engine::KeyCode::SPACE, false));
        input.Push(engine::InputEvent::Focus(true));
        world->Frame(1.0f / 60);
        // A running frame stays in memory: what the stop wrote was the stop's doing.
        EXPECT_LT(framesOnDisk(), recorder.frames()) << stop.what;
        // Close the pause panel the stop opened.
        input.Push(engine::InputEvent::Key(engine::KeyCode::SPACE, true));
        world->Frame(1.0f / 60);
        input.Push(engine::InputEvent::Key(engine::KeyCode::SPACE, false));
        world->Frame(1.0f / 60);
    }
    recorder.Finish();
    std::remove(path.c_str());
}

}  // namespace
