// Both directions against Mono's BinaryFormatter: records we write are read by Mono with every
// field equal, records Mono writes are read by us with every field equal, and for the same data
// our bytes are Mono's bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"
#include "game/persistence/level_save_traits.h"
#include "tests/game/persistence/record_dump.h"
#include "tests/game/persistence/sample_records.h"
#include "tests/interop/mono_peer.h"

namespace {

namespace fs = std::filesystem;

using interop_test::ExpectSameDump;
using interop_test::MonoDump;
using interop_test::RunPeer;

class NrbfInterop : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("nrbf_interop_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::vector<std::uint8_t> Load(const std::string& path) { return interop_test::LoadBytes(path); }
    static void Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        interop_test::StoreBytes(path, bytes);
    }

    fs::path dir_;
};

TEST_F(NrbfInterop, LevelWrittenByMonoReadsWithEveryFieldEqualAndRewritesToTheSameBytes) {
    const std::string file = Path("mono_level.dat");
    std::string log;
    ASSERT_TRUE(RunPeer("sample-level " + file, &log)) << log;
    const std::vector<std::uint8_t> bytes = Load(file);

    auto level = game::persistence::ReadLevelSave(bytes);
    ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
    ExpectSameDump(test_support::RecordDump::Of(level.Value()), MonoDump(file));
    // The sample holds a lone null, a run of three and a run of 300 nulls, two empty lists
    // sharing one empty array, a null and an empty float array and non-ASCII strings.
    EXPECT_EQ(game::persistence::WriteLevelSave(level.Value()), bytes);
}

TEST_F(NrbfInterop, ProfileWrittenByMonoReadsWithEveryFieldEqualAndRewritesToTheSameBytes) {
    const std::string file = Path("mono_profile.dat");
    std::string log;
    ASSERT_TRUE(RunPeer("sample-profile " + file, &log)) << log;
    const std::vector<std::uint8_t> bytes = Load(file);

    auto profile = game::ReadSerializedGameData(bytes);
    ASSERT_TRUE(profile.Ok()) << profile.ErrorMessage();
    // NaNs (one with a payload), infinities and negative zero come through bit for bit.
    ExpectSameDump(test_support::RecordDump::Of(profile.Value()), MonoDump(file));
    EXPECT_EQ(game::WriteSerializedGameData(profile.Value()), bytes);
}

TEST_F(NrbfInterop, LevelWrittenByUsIsReadByMonoWithEveryFieldEqualAndRewrittenToTheSameBytes) {
    test_support::LevelCounts counts;
    counts.turretFoundations = 6;
    game::persistence::SerializedLevelData level = test_support::SampleLevel(21, counts);
    (*level.plantSaveLoadDataArray)[4].reset();
    (*level.robotSaveLoadDataArray)[9]->localScale.reset();
    (*level.bugSaveLoadArray)[0]->currentFaceDirection = std::vector<float>{};
    level.deadBugSaveLoadArray.reset();
    level.cloudCellArray->At(3, 4).reset();

    const std::string file = Path("our_level.dat");
    const std::vector<std::uint8_t> bytes = game::persistence::WriteLevelSave(level);
    Store(file, bytes);
    ExpectSameDump(test_support::RecordDump::Of(level), MonoDump(file));

    const std::string again = Path("mono_again.dat");
    std::string log;
    ASSERT_TRUE(RunPeer("roundtrip " + file + " " + again, &log)) << log;
    EXPECT_EQ(Load(again), bytes);
}

TEST_F(NrbfInterop, ProfileWrittenByUsIsReadByMonoWithEveryFieldEqualAndRewrittenToTheSameBytes) {
    const game::SerializedGameData profile = test_support::SampleProfile(5);
    const std::string file = Path("our_profile.dat");
    const std::vector<std::uint8_t> bytes = game::WriteSerializedGameData(profile);
    Store(file, bytes);
    ExpectSameDump(test_support::RecordDump::Of(profile), MonoDump(file));

    const std::string again = Path("mono_again.dat");
    std::string log;
    ASSERT_TRUE(RunPeer("roundtrip " + file + " " + again, &log)) << log;
    EXPECT_EQ(Load(again), bytes);
}

// A record as a freshly constructed C# object: every reference null.
TEST_F(NrbfInterop, EmptyRecordsWithEveryReferenceNullAreReadByMono) {
    const std::string level = Path("empty_level.dat");
    Store(level, game::persistence::WriteLevelSave({}));
    ExpectSameDump(test_support::RecordDump::Of(game::persistence::SerializedLevelData{}), MonoDump(level));
    const std::string profile = Path("empty_profile.dat");
    Store(profile, game::WriteSerializedGameData({}));
    ExpectSameDump(test_support::RecordDump::Of(game::SerializedGameData{}), MonoDump(profile));
}

}  // namespace
