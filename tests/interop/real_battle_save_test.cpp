// Real battle saves against Mono's BinaryFormatter: busy battles, played and saved at 300 s by the
// game's own executable, are read by Mono with every field equal, and the file Mono writes back
// from what it read decodes here to the same record and resumes to the same battle, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/persistence/level_save_format.h"
#include "game/persistence/level_save_traits.h"
#include "tests/game/persistence/record_dump.h"
#include "tests/interop/mono_peer.h"

namespace {

namespace fs = std::filesystem;
using game::persistence::SerializedLevelData;
using interop_test::Quoted;

// A battle the game plays from a new start and saves, and what the save must hold by then so
// that the comparison meets every kind of record with values of a real battle.
struct RealBattle {
    int level;
    const char* orders;  // in docs/orders
    bool flyingBug;      // a wasp (bugID 50 and up) in flight
    bool builtTurret;
    bool builtTrap;
    bool deadBugs;
};

void PrintTo(const RealBattle& battle, std::ostream* out) {
    *out << "level " << battle.level << " with " << battle.orders;
}

// Turret foundations come only on levels 1 and 2, trap foundations only on level 3, so it takes
// two battles. Level 3 has no sleeping bugs and its first wave is a single bug, still biting the
// trap at 300 s: no dead bug can lie there yet.
constexpr RealBattle kBattles[] = {
    {2, "rockets-defender-level2.txt", true, true, false, true},
    {3, "shield-trap-level3.txt", false, false, true, false},
};

// Battle time starts once creation is done and is summed frame by frame; it reaches 300 s a
// couple of frames after 300 s of game time, so the run goes on a little longer than the save.
constexpr const char* kSaveAt = "300";
constexpr const char* kRunFor = "300.05";
constexpr float kSavedAtSeconds = 300.0f;

template <class R, class Pred>
bool Any(const nrbf::NullableRecordArray<R>& list, Pred pred) {
    return list && std::any_of(list->begin(), list->end(),
                               [&](const std::optional<R>& entry) { return entry && pred(*entry); });
}

// What the record lacks of a busy battle, one phrase each; empty when it has it all.
std::string WhatIsMissing(const SerializedLevelData& record, const RealBattle& battle) {
    const auto any = [](const auto&) { return true; };
    std::string missing;
    const auto need = [&](bool there, const char* what) {
        if (!there) missing += std::string(missing.empty() ? "" : ", ") + what;
    };
    need(record.currentLevelID == battle.level, "the battle's level");
    need(std::fabs(record.timeSinceRoundStart - kSavedAtSeconds) < 1.0f / 60, "a save at 300 s");
    need(Any(record.robotSaveLoadDataArray, any), "robots");
    need(Any(record.bugSaveLoadArray, any), "live bugs");
    need(!battle.flyingBug || Any(record.bugSaveLoadArray, [](const auto& bug) { return bug.bugID >= 50; }),
         "a bug in flight");
    need(!battle.builtTurret ||
             Any(record.turretFoundationSaveLoadArray, [](const auto& f) { return f.turretIsBuilt; }),
         "a built turret");
    need(!battle.builtTrap ||
             Any(record.trapFoundationSaveLoadArray, [](const auto& f) { return f.trapIsBuilt; }),
         "a built trap");
    need(Any(record.containerSaveLoadArray, any), "containers");
    need(!battle.deadBugs || Any(record.deadBugSaveLoadArray, any), "dead bugs");
    const auto cells = [&](game::CloudCell::CloudType type) {
        return record.cloudCellArray &&
               std::any_of(record.cloudCellArray->cells.begin(), record.cloudCellArray->cells.end(),
                           [&](const std::optional<game::CloudCell>& cell) {
                               return cell && cell->cloudType == type;
                           });
    };
    need(cells(game::CloudCell::CloudType::FULL) && cells(game::CloudCell::CloudType::EMPTY),
         "clouded and clear cloud cells");
    return missing;
}

std::string RunSim(const std::string& arguments, int& status) {
    return test_support::RunCommand(std::string(TAVRENHOLD_EXE) + " sim " + arguments, status);
}

// Where two byte strings first differ, for a failure message that does not print them whole.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at " + std::to_string(at.first - a.begin());
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What one play of a battle left.
struct Saved {
    int status = -1;
    std::string log;  // what sim printed
    std::string file;
    std::vector<std::uint8_t> bytes;
    std::optional<SerializedLevelData> record;
    std::string readError;
};

class RealBattleSave : public ::testing::TestWithParam<RealBattle> {
public:
    // Playing 300 s under the sanitizers takes seconds: every battle is played once for the whole
    // process, side by side, and its save shared by the tests.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("real_battle_saves_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        std::vector<std::future<Saved>> plays;
        for (const RealBattle& battle : kBattles)
            plays.push_back(std::async(std::launch::async, Play, battle));
        for (std::size_t i = 0; i < plays.size(); ++i) saves_[kBattles[i].level] = plays[i].get();
    }
    static void TearDownTestSuite() {
        saves_.clear();
        fs::remove_all(dir_);
    }

protected:
    void SetUp() override {
        const Saved& saved = Save();
        ASSERT_EQ(saved.status, 0) << saved.log;
        ASSERT_TRUE(saved.record) << saved.readError;
        ASSERT_EQ(WhatIsMissing(*saved.record, GetParam()), "") << "the saved battle is not busy enough";
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        work_ = dir_ / name;
        fs::create_directories(work_);
    }

    const Saved& Save() const { return saves_.at(GetParam().level); }
    std::string Path(const std::string& name) const { return (work_ / name).string(); }

    // The state file of one stopped frame of the battle resumed from the file, as the player
    // first sees it; empty (and a failure) when the resume did not go through.
    std::string ResumedState(const std::string& file, const std::string& tag) const {
        const std::string level = std::to_string(GetParam().level);
        const fs::path data = work_ / tag;
        fs::create_directories(data);
        fs::copy_file(file, data / ("levelProgress" + level + ".dat"));
        const std::string state = (data / "state.json").string();
        int status = 0;
        const std::string log = RunSim("--resume " + level + " --seed 1 --speed 0 --frames 1 --data-dir " +
                                           Quoted(data.string()) + " --state-json " + Quoted(state),
                                       status);
        if (status != 0 || log.find("level " + level + " resumed at") == std::string::npos) {
            ADD_FAILURE() << tag << ": " << log;
            return {};
        }
        return ReadText(state);
    }

private:
    static Saved Play(const RealBattle& battle) {
        const std::string level = std::to_string(battle.level);
        const fs::path data = dir_ / ("level" + level);
        Saved saved;
        saved.log = RunSim("--level " + level + " --seed 1 --seconds " + kRunFor + " --save-at " + kSaveAt +
                               " --orders " +
                               Quoted(std::string(TAVRENHOLD_SOURCE_DIR) + "/docs/orders/" + battle.orders) +
                               " --data-dir " + Quoted(data.string()),
                           saved.status);
        saved.file = (data / ("levelProgress" + level + ".dat")).string();
        auto bytes = nrbf::ReadFileCapped(saved.file);
        if (!bytes) {
            saved.readError = bytes.ErrorMessage();
            return saved;
        }
        saved.bytes = bytes.Value();
        auto record = game::persistence::ReadLevelSave(saved.bytes);
        if (record)
            saved.record = std::move(record.Value());
        else
            saved.readError = record.ErrorMessage();
        return saved;
    }

    static inline fs::path dir_;
    static inline std::map<int, Saved> saves_;
    fs::path work_;
};

TEST_P(RealBattleSave, MonoReadsOurSaveWithEveryFieldEqual) {
    interop_test::ExpectSameDump(test_support::RecordDump::Of(*Save().record),
                                 interop_test::MonoDump(Save().file));
}

TEST_P(RealBattleSave, MonosRewriteDecodesToOurRecordAndResumesToTheSameState) {
    const std::string mono = Path("mono_rewrite.dat");
    std::string log;
    ASSERT_TRUE(interop_test::RunPeer("roundtrip " + Quoted(Save().file) + " " + Quoted(mono), &log)) << log;
    const std::vector<std::uint8_t> monoBytes = interop_test::LoadBytes(mono);
    auto decoded = game::persistence::ReadLevelSave(monoBytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    interop_test::ExpectSameDump(test_support::RecordDump::Of(*Save().record),
                                 test_support::RecordDump::Of(decoded.Value()));
    // Mono writes these records exactly as our writer does; should that ever change, the resumes
    // below still say whether the difference matters.
    EXPECT_TRUE(monoBytes == Save().bytes)
        << FirstDifference(std::string(monoBytes.begin(), monoBytes.end()),
                           std::string(Save().bytes.begin(), Save().bytes.end()));

    const std::string ours = ResumedState(Save().file, "ours"), theirs = ResumedState(mono, "mono");
    ASSERT_FALSE(ours.empty());
    EXPECT_TRUE(ours == theirs) << FirstDifference(ours, theirs);
}

INSTANTIATE_TEST_SUITE_P(RealBattles, RealBattleSave, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<RealBattle>& param) {
                             return "Level" + std::to_string(param.param.level);
                         });

}  // namespace
