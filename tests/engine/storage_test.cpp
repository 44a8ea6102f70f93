#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/analytics.h"
#include "engine/key_value_store.h"
#include "engine/storage.h"

namespace {

namespace fs = std::filesystem;
using engine::Storage;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tavrenhold_storage_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        previous = Storage::PersistentDataPath();
        Storage::SetPersistentDataPath(dir.string());
    }
    void TearDown() override {
        Storage::SetPersistentDataPath(previous);
        fs::remove_all(dir);
    }
    std::size_t FilesIn() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path dir;
    std::string previous;
};

TEST_F(StorageTest, AtomicWriteReplacesTheFile) {
    std::string path = (dir / "save.dat").string();
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "second, longer"));
    EXPECT_EQ(Storage::ReadFile(path, 1024).value(), "second, longer");
    EXPECT_EQ(FilesIn(), 1u) << "no temporary file is left behind";
}

TEST_F(StorageTest, InterruptedWriteLeavesThePreviousFileIntact) {
    std::string path = (dir / "save.dat").string();
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "the old profile"));
    for (auto stop : {Storage::WriteStop::AFTER_PARTIAL_WRITE, Storage::WriteStop::BEFORE_RENAME}) {
        std::string error;
        EXPECT_FALSE(Storage::WriteFileAtomicForTest(path, "a new profile that never lands", stop, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Storage::ReadFile(path, 1024).value(), "the old profile");
    }
}

TEST_F(StorageTest, FailedWriteReportsAndTouchesNothing) {
    std::string error;
    EXPECT_FALSE(Storage::WriteFileAtomic((dir / "missing_folder" / "x.dat").string(), "data", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    EXPECT_EQ(FilesIn(), 0u);
}

TEST_F(StorageTest, ReadIsBoundedAndReportsMissingFiles) {
    std::string path = (dir / "big.dat").string();
    ASSERT_TRUE(Storage::WriteFileAtomic(path, std::string(100, 'x')));
    std::string error;
    EXPECT_FALSE(Storage::ReadFile(path, 99, &error));
    EXPECT_NE(error.find("larger than"), std::string::npos);
    EXPECT_TRUE(Storage::ReadFile(path, 100));
    EXPECT_FALSE(Storage::ReadFile((dir / "nope").string(), 100, &error));
}

TEST_F(StorageTest, KeyValueStoreKeepsIntegersAcrossReloadsAndSurvivesDamage) {
    engine::KeyValueStore::SetInt("lastMenuScreen", 1);
    EXPECT_EQ(engine::KeyValueStore::GetInt("lastMenuScreen"), 1);
    EXPECT_EQ(engine::KeyValueStore::GetInt("absent", 42), 42);
    // A damaged file: garbage lines are skipped, good lines kept.
    ASSERT_TRUE(Storage::WriteFileAtomic(engine::KeyValueStore::FilePath(),
                                         "garbage\nlastMenuScreen=0\nx=12abc\n=5\ncount=-7\n"));
    Storage::SetPersistentDataPath((dir / "elsewhere").string());
    EXPECT_FALSE(engine::KeyValueStore::HasKey("lastMenuScreen"));
    Storage::SetPersistentDataPath(dir.string());
    EXPECT_EQ(engine::KeyValueStore::GetInt("lastMenuScreen", 9), 0);
    EXPECT_EQ(engine::KeyValueStore::GetInt("count"), -7);
    EXPECT_FALSE(engine::KeyValueStore::HasKey("x"));
}

TEST_F(StorageTest, AnalyticsEventsReachTheSink) {
    auto previousSink = engine::Analytics::SetSink(std::make_unique<engine::RecordingAnalyticsSink>());
    engine::Analytics::CustomEvent("Create_Level_0");
    engine::Analytics::CustomEvent("Bot_With_Id_2_Was_Produced");
    auto& sink = static_cast<engine::RecordingAnalyticsSink&>(engine::Analytics::Sink());
    EXPECT_EQ(sink.events, (std::vector<std::string>{"Create_Level_0", "Bot_With_Id_2_Was_Produced"}));
    engine::Analytics::SetSink(std::move(previousSink));
    // The default sink writes a local file.
    engine::Analytics::SetSink(nullptr);
    engine::Analytics::CustomEvent("Load_Level_1");
    auto log = Storage::ReadFile((dir / "analytics.log").string(), 4096);
    ASSERT_TRUE(log);
    EXPECT_NE(log->find(" Load_Level_1\n"), std::string::npos);
}

}  // namespace
