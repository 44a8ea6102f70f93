/*
 * Checks how the player profile is loaded, repaired, given a default language and saved, with
 * every path pointed into a temporary folder. The profile is read when GameData::Instance() is
 * first called in a new engine::World, so a test puts its files in place, then makes the world,
 * then looks at loadedFrom: 0 for no file, 1 for the primary, 2 for the spare, 3 for the second
 * spare. Saved() builds a record in a short-lived world of its own, and Write() stores it as
 * bytes. Tests that count log lines clear the log just before the step they measure.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/game_data.h"
#include "game/core/serialized_game_data.h"

namespace {

namespace fs = std::filesystem;
using engine::Storage;
using game::GameData;

// A device whose system language the test chooses; German unless a test says otherwise.
class Device : public engine::PlatformServices {
public:
    engine::SystemLanguage GetSystemLanguage() override { return language; }
    engine::SystemLanguage language = engine::SystemLanguage::GERMAN;
};

// The storage paths and the platform services are global to the process, so SetUp keeps the old
// paths and TearDown puts them back for whichever test runs next.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test name keeps
        // the tests of one program apart.
        dir = fs::temp_directory_path() / ("tavrenhold_profile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would otherwise be read as a
        // saved profile.
        fs::remove_all(dir);
        oldPersistent = Storage::PersistentDataPath();
        oldData = Storage::DataPath();
        Storage::SetPersistentDataPath((dir / "persistent").string());
        Storage::SetDataPath((dir / "data").string());
        engine::Application::SetServices(&device);
    }
    void TearDown() override {
        // The services pointer refers to the device member, so it is withdrawn before the fixture
        // and its device are destroyed.
        engine::Application::SetServices(nullptr);
        Storage::SetPersistentDataPath(oldPersistent);
        Storage::SetDataPath(oldData);
        fs::remove_all(dir);
    }
    // A profile as the previous run would have left it.
    static game::SerializedGameData Saved(int languageID, int highScore0) {
        // This world ends with the function, while the record is returned by value and outlives
        // it. The profile made here reads the files already in place like any other, so fields
        // other than the two set below come from those files or from the defaults.
        engine::World world;
        GameData* profile = GameData::Instance();
        profile->languageID = languageID;
        profile->thisLevelHighScore[0] = highScore0;
        return profile->GetSerializedCopyOfGameData();
    }
    static void Write(const std::string& path, const game::SerializedGameData& record) {
        std::vector<std::uint8_t> bytes = game::WriteSerializedGameData(record);
        // A failed ASSERT_TRUE returns from this helper alone: the calling test is marked as
        // failed but carries on.
        ASSERT_TRUE(Storage::WriteFileAtomic(path, std::string(bytes.begin(), bytes.end())));
    }

    fs::path dir;
    std::string oldPersistent, oldData;
    Device device;
};

TEST_F(GameDataTest, DefaultsOnAGermanDeviceWithoutFiles) {
    engine::World world;
    GameData* p = GameData::Instance();
    EXPECT_EQ(p->loadedFrom, 0);
    EXPECT_EQ(p->languageID, 13);
    EXPECT_TRUE(p->soundIsOn);
    EXPECT_FALSE(p->musicIsOn);
    EXPECT_TRUE(p->tutorialWasNotShownBefore);
    EXPECT_EQ(p->generalInt2, 0);
    ASSERT_EQ(p->thisLevelIsUnlocked.size(), 20u);
    EXPECT_TRUE(p->thisLevelIsUnlocked[0]);
    // Together with the check of entry 0 above, a count of one means that the other 19 levels
    // start locked.
    EXPECT_EQ(std::count(p->thisLevelIsUnlocked.begin(), p->thisLevelIsUnlocked.end(), true), 1);
    for (const auto* scores :
         {&p->thisLevelHighScore, &p->achievementsIntArray1, &p->achievementsIntArray2}) {
        EXPECT_EQ(std::count(scores->begin(), scores->end(), 0), 20);
    }
    EXPECT_EQ(p->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel,
              std::vector<bool>(12, false));
    EXPECT_EQ(p->scoreRequirementToUnlockThisLevel, (std::array<int, 5>{0, 1200, 1800, 4000, 1300}));
    EXPECT_EQ(p->levelIDToUnlockThisLevel, (std::array<int, 5>{0, 0, 1, 2, 1}));
    EXPECT_FALSE(Storage::FileExists(GameData::PrimaryPath())) << "defaults are not written until a save";
}

TEST_F(GameDataTest, SystemLanguageChoosesTheDefaultLanguage) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage system;
        int expectedID;
    };
    // Every system language the platform can report; 18 is nobody's default.
    const Case cases[] = {
        {SystemLanguage::UNKNOWN, 10},
        {SystemLanguage::ENGLISH, 10},
        {SystemLanguage::RUSSIAN, 11},
        {SystemLanguage::UKRAINIAN, 11},
        {SystemLanguage::BELARUSIAN, 11},
        {SystemLanguage::FRENCH, 12},
        {SystemLanguage::GERMAN, 13},
        {SystemLanguage::PORTUGUESE, 14},
        {SystemLanguage::ITALIAN, 15},
        {SystemLanguage::SPANISH, 16},
        {SystemLanguage::POLISH, 17},
        {SystemLanguage::KOREAN, 19},
        {SystemLanguage::JAPANESE, 20},
        {SystemLanguage::CHINESE_SIMPLIFIED, 21},
        {SystemLanguage::CHINESE_TRADITIONAL, 22},
        {SystemLanguage::DUTCH, 23},
        {SystemLanguage::SWEDISH, 24},
        {SystemLanguage::TURKISH, 25},
    };
    // This count is right only while the enum runs from 0 without gaps and TURKISH is its last
    // value: TURKISH is 17, so 18 rows are needed. A language added before it stops the build
    // until it has a row here.
    static_assert(std::size(cases) == static_cast<std::size_t>(SystemLanguage::TURKISH) + 1,
                  "one row per system language");
    engine::World world;
    GameData* p = GameData::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.system));
        // The language is asked for at each SetLanguageToSystem() call, so one profile can serve
        // all the rows.
        device.language = c.system;
        // Start from an id no row gives, so a row that sets nothing is seen.
        p->languageID = 18;
        p->SetLanguageToSystem();
        EXPECT_EQ(p->languageID, c.expectedID);
    }
}

TEST_F(GameDataTest, FirstReadableFileWinsInTheFixedOrder) {
    // Each copy carries its own high score (100, 200 or 300), so the score shows which file was
    // really read, independently of what loadedFrom claims.
    struct Case {
        bool primary, spare, secondSpare, primaryCorrupt;
        int expectedFrom;
        int expectedScore;
    };
    const Case cases[] = {
        {true, true, true, false, 1, 100},
        {true, true, true, true, 2, 200},  // corrupt primary, valid spare
        {false, false, true, false, 3, 300},
        {false, true, false, false, 2, 200},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty folder, or a copy written for the row before could be the
        // one that is found.
        fs::remove_all(dir);
        Storage::SetPersistentDataPath((dir / "persistent").string());
        Storage::SetDataPath((dir / "data").string());
        if (c.primary) {
            Write(GameData::PrimaryPath(), Saved(12, 100));
        }
        if (c.primaryCorrupt) {
            // Replaces the valid primary written just above, so in that row the file exists but
            // cannot be parsed, and loading has to go on to the spare with score 200.
            ASSERT_TRUE(Storage::WriteFileAtomic(GameData::PrimaryPath(), "not a profile"));
        }
        if (c.spare) Write(GameData::SparePath(), Saved(12, 200));
        if (c.secondSpare) Write(GameData::SecondSparePath(), Saved(12, 300));
        // Made after the files and anew for each row: a profile that already exists in a world
        // would not be read again.
        engine::World world;
        GameData* p = GameData::Instance();
        EXPECT_EQ(p->loadedFrom, c.expectedFrom);
        EXPECT_EQ(p->thisLevelHighScore[0], c.expectedScore);
        // The device is German, which would give 13, so 12 can only have come from the file.
        EXPECT_EQ(p->languageID, 12) << "a loaded profile replaces the system language";
        EXPECT_EQ(p->scoreRequirementToUnlockThisLevel[3], 4000) << "unlock tables are fixed";
    }
}

TEST_F(GameDataTest, NextPrimarySaveRewritesACorruptPrimary) {
    ASSERT_TRUE(Storage::WriteFileAtomic(GameData::PrimaryPath(), "garbage"));
    Write(GameData::SparePath(), Saved(14, 777));
    {
        // The inner block ends this world, so the second one below has to read the profile from
        // disk again instead of reusing the one in memory.
        engine::World world;
        EXPECT_EQ(GameData::Instance()->loadedFrom, 2);
        EXPECT_TRUE(GameData::Instance()->SaveGameData1());
    }
    engine::World world;
    EXPECT_EQ(GameData::Instance()->loadedFrom, 1);
    // The score 777 was only in the spare, so finding it with loadedFrom 1 shows that the save
    // carried the loaded profile into the primary.
    EXPECT_EQ(GameData::Instance()->thisLevelHighScore[0], 777);
}

// Whatever stands at the primary's path and cannot be read: the start says so once, names the
// copy it used instead, and moves the refused file aside so the next save cannot destroy it.
TEST_F(GameDataTest, ARefusedPrimaryIsSaidOnceAndKeptAside) {
    // For each row, make() puts an unreadable thing at the given path, reason is text the warning
    // must contain, and spare says whether a valid copy is there to fall back on. Some rows would
    // never finish if the file were simply opened and read: /dev/zero has no end, and opening a
    // FIFO for reading waits for a writer.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
        bool spare;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "is a directory",
         true},
        {"a link loop",
         [](const std::string& p) {
             // The two links point at each other, so following either one never reaches a file and
             // the system gives up with an error. Creating them works because a link's target need
             // not exist.
             fs::create_symlink(p + ".other", p);
             fs::create_symlink(p, p + ".other");
         },
         "Too many levels of symbolic links", false},
        {"over the size cap",
         [](const std::string& p) { std::ofstream(p) << std::string(game::kMaxProfileBytes + 1, 'x'); },
         "larger than the limit", true},
        {"a sparse file of 2 GB",
         [](const std::string& p) {
             // ftruncate sets the length to 2147483648 bytes without writing data, so the file is
             // far over the limit yet quick to make.
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
             ::close(fd);
         },
         "larger than the limit", false},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file", true},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file", false},
        {"garbage", [](const std::string& p) { std::ofstream(p) << "not a profile"; },
         "not a readable profile", true},
    };
    // The warnings are expected here, so they are kept out of the test's output; they are still
    // recorded for Debug::Lines().
    engine::Debug::SetEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        Storage::SetPersistentDataPath((dir / "persistent").string());
        Storage::SetDataPath((dir / "data").string());
        // The spare first: making its record starts a profile of its own.
        if (c.spare) Write(GameData::SparePath(), Saved(12, 200));
        const std::string primary = GameData::PrimaryPath();
        c.make(primary);
        // symlink_status looks at the link itself instead of its target, so the /dev/zero row
        // counts as a link and not as a device.
        const fs::file_type kind = fs::symlink_status(primary).type();
        engine::Debug::Clear();
        engine::World world;
        GameData* p = GameData::Instance();
        EXPECT_EQ(p->loadedFrom, c.spare ? 2 : 0);
        EXPECT_EQ(p->thisLevelHighScore[0], c.spare ? 200 : 0);
        const std::vector<engine::LogLine> lines = engine::Debug::Lines();
        // Exactly one line for the whole start; the assertion also guards the access to lines[0]
        // below.
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0].text;
        EXPECT_EQ(lines[0].level, engine::LogLevel::WARNING);
        EXPECT_NE(line.find("profile " + primary + " refused"), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find(c.spare ? "using " + GameData::SparePath() + " instead"
                                    : "starting from a new profile"),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find("kept as " + primary + ".bad"), std::string::npos) << line;
        // The next save writes a fresh primary and leaves the refused file as it was.
        EXPECT_TRUE(p->SaveGameData1());
        // The kind is compared and not the content, since a FIFO or a link to /dev/zero has no
        // content that could be read to its end.
        EXPECT_EQ(fs::symlink_status(primary + ".bad").type(), kind);
        EXPECT_EQ(fs::symlink_status(primary).type(), fs::file_type::regular);
    }
    engine::Debug::SetEchoToStderr(true);
}

// A damaged record is mended field by field instead of being thrown away: lists of 3 and 2 entries
// grow to 12 and 20 with their saved values still in front, and the missing unlock list comes back
// with level 0 open.
TEST_F(GameDataTest, LoadedValuesAreRepaired) {
    game::SerializedGameData record = Saved(99, 5);
    record.hasSavedProgressForThisLevel = std::vector<bool>{true, false, true};
    record.thisLevelHighScore = std::vector<int>{1, 2};
    record.thisLevelIsUnlocked.reset();  // null in the file
    record.generalInt2 = 7;
    Write(GameData::PrimaryPath(), record);
    engine::World world;
    GameData* p = GameData::Instance();
    EXPECT_EQ(p->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel.size(), 12u);
    EXPECT_TRUE(p->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[2])
        << "loaded values kept";
    EXPECT_EQ(p->thisLevelHighScore.size(), 20u);
    EXPECT_EQ(p->thisLevelHighScore[1], 2);
    EXPECT_TRUE(p->thisLevelIsUnlocked.at(0));
    EXPECT_EQ(p->languageID, 13) << "an unknown language falls back to the system's";
    EXPECT_EQ(p->generalInt2, 0);
}

// The rows sit on both sides of each end of the table: 9 and 26 fall just outside and become 13,
// while 10 and 25 are the outermost ids that are kept.
TEST_F(GameDataTest, LoadedLanguageIsKeptOnlyWithinTheTable) {
    struct Case {
        int saved;
        int expectedID;
    };
    // The device is German (13); the table runs from 10 to 25.
    const Case cases[] = {{9, 13}, {10, 10}, {25, 25}, {26, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Write(GameData::PrimaryPath(), Saved(c.saved, 5));
        // From the second row on, Saved() loads the previous row's file in its own world, which
        // can log an unknown language too. Clearing here leaves only the messages of the load
        // under test.
        engine::Debug::Clear();
        engine::World world;
        GameData* p = GameData::Instance();
        ASSERT_EQ(p->loadedFrom, 1);
        EXPECT_EQ(p->languageID, c.expectedID);
        EXPECT_EQ(engine::Debug::Count("profile language " + std::to_string(c.saved) + " is unknown"),
                  c.saved == c.expectedID ? 0u : 1u);
    }
}

TEST_F(GameDataTest, FailedSaveIsLoggedAndKeepsTheOldFile) {
    engine::World world;
    GameData* p = GameData::Instance();
    // The second save writes the spare, which serves below as the file that must not change.
    ASSERT_TRUE(p->SaveGameData2());
    // At most 1 << 20 bytes, that is 1048576, are asked for.
    auto before = Storage::ReadFile(GameData::SparePath(), 1 << 20);
    // The data folder vanishes: the third save cannot be written.
    fs::remove_all(dir / "data");
    engine::Debug::Clear();
    EXPECT_FALSE(p->SaveGameData3());
    // The text is matched exactly as it is logged, spelling included.
    EXPECT_EQ(engine::Debug::Count("ERROR: saving third file was not successfull"), 1u);
    EXPECT_EQ(Storage::ReadFile(GameData::SparePath(), 1 << 20), before);
}

// SetUp leaves the folder empty and loading writes no file, so both files found here must come
// from the one save call.
TEST_F(GameDataTest, MenuSaveWritesThePrimaryToo) {
    engine::World world;
    GameData* p = GameData::Instance();
    p->soundIsOn = false;
    p->SaveGameData3AndPrimary();
    EXPECT_TRUE(Storage::FileExists(GameData::SecondSparePath()));
    EXPECT_TRUE(Storage::FileExists(GameData::PrimaryPath()));
}

}  // namespace
