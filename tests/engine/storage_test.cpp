/*
 * Exercises the static Storage interface against a real folder on disk: whole-file replacement,
 * bounded reads, the sweeping of leftover temporaries and the choice of a save folder. Two further
 * tests cover the key-value store and the analytics log, which keep their files under the same
 * persistent path. The fixture gives a test its own empty folder, points the persistent path at it
 * and puts the former path back afterwards. That path is shared by the whole process, so whatever
 * a test changes beyond it has to be restored by the test itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/analytics.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace {

namespace fs = std::filesystem;
using engine::Storage;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep parallel runs of the binary, and the
        // tests within one run, out of each other's folders.
        dir = fs::temp_directory_path() / ("tavrenhold_storage_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a crashed earlier run may have left a folder of this
        // very name. FilesIn() can only be compared with exact numbers if the folder starts empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Read before the path is switched; one line later it would give back the test folder and
        // TearDown would restore nothing.
        previous = Storage::PersistentDataPath();
        Storage::SetPersistentDataPath(dir.string());
    }
    void TearDown() override {
        // The path moves away first, so Storage does not point at a folder that is being deleted.
        Storage::SetPersistentDataPath(previous);
        fs::remove_all(dir);
    }
    // Counts the direct entries of the folder, hidden files and subfolders included, which is how
    // a forgotten temporary shows up. It does not descend into subfolders.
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
    // Two writes to one name must leave one entry: the second replaced the first instead of
    // standing beside it.
    EXPECT_EQ(FilesIn(), 1u) << "no temporary file is left behind";
}

TEST_F(StorageTest, InterruptedWriteLeavesThePreviousFileIntact) {
    std::string path = (dir / "save.dat").string();
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "the old profile"));
    // Both stops fall before the new content takes the file's name, so a reader must still find
    // the old text. The second round also shows that an earlier broken attempt does not hinder the
    // next one. How many files remain is not checked here.
    for (auto stop : {Storage::WriteStop::AFTER_PARTIAL_WRITE, Storage::WriteStop::BEFORE_RENAME}) {
        std::string error;
        EXPECT_FALSE(Storage::WriteFileAtomicForTest(path, "a new profile that never lands", stop, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Storage::ReadFile(path, 1024).value(), "the old profile");
    }
}

TEST_F(StorageTest, FailedWriteReportsAndTouchesNothing) {
    std::string error;
    // The parent folder does not exist and the write is expected not to create it; the count of 0
    // below would catch a folder made on the way.
    EXPECT_FALSE(Storage::WriteFileAtomic((dir / "missing_folder" / "x.dat").string(), "data", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    EXPECT_EQ(FilesIn(), 0u);
}

TEST_F(StorageTest, ReadIsBoundedAndReportsMissingFiles) {
    std::string path = (dir / "big.dat").string();
    ASSERT_TRUE(Storage::WriteFileAtomic(path, std::string(100, 'x')));
    std::string error;
    // The limit is inclusive: the file holds 100 bytes, so 99 refuses it outright instead of
    // returning a shortened text, and 100 accepts it.
    EXPECT_FALSE(Storage::ReadFile(path, 99, &error));
    EXPECT_NE(error.find("larger than"), std::string::npos);
    EXPECT_TRUE(Storage::ReadFile(path, 100));
    EXPECT_FALSE(Storage::ReadFile((dir / "nope").string(), 100, &error));
}

// A process id that no process has now: a child that has already ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    // The child leaves through _exit so that it runs none of the exit handlers and flushes none of
    // the buffers it inherited from the test process. The wait that follows reaps it; until then
    // its id would still belong to a zombie.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(StorageTest, TemporariesOfEndedWritersAreRemovedAndNothingElse) {
    const std::string dead = std::to_string(EndedProcess());
    const std::string mine = std::to_string(::getpid());
    auto touch = [&](const std::string& name) { std::ofstream(dir / name) << "left over"; };
    // Temporaries are named with a leading dot, the target's name, ".tmp", the writer's process
    // id, an underscore and a number. Each entry here misses one condition for removal: its writer
    // is alive, the dot is missing, the id is not a number, or it is an ordinary save file.
    const std::vector<std::string> kept = {
        ".save.dat.tmp" + mine + "_3",  // a write of this process, perhaps under way
        ".save.dat.tmp1_0",             // a live process's
        "notes.tmp" + dead + "_0",      // not one of our hidden temporaries
        ".save.dat.tmpabc_1",
        "save.dat",
    };
    for (const std::string& name : kept) touch(name);
    touch(".save.dat.tmp" + dead + "_0");
    touch(".settings.txt.tmp" + dead + "_7");

    // A write sweeps its own file's leftovers only...
    ASSERT_TRUE(Storage::WriteFileAtomic((dir / "save.dat").string(), "new"));
    EXPECT_FALSE(fs::exists(dir / (".save.dat.tmp" + dead + "_0")));
    // The writer of this one has ended too, but it belongs to settings.txt, and a write to
    // save.dat must leave it alone.
    EXPECT_TRUE(fs::exists(dir / (".settings.txt.tmp" + dead + "_7")));
    // ...and taking the folder into use sweeps them all.
    Storage::SetPersistentDataPath(dir.string());
    EXPECT_FALSE(fs::exists(dir / (".settings.txt.tmp" + dead + "_7")));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    // Both leftovers of the ended writer are gone, and save.dat was overwritten in place, so the
    // number of entries is that of the kept names.
    EXPECT_EQ(FilesIn(), kept.size());
}

TEST_F(StorageTest, SavesGoToAFolderOfTheUsersOwnAndSayWhereWhenItIsNotTheUsualOne) {
    // A regular file standing where a folder is needed makes creation beneath it fail for every
    // user, even for root, whom permission bits would not stop.
    const fs::path homeFile = dir / "home-is-a-file";
    std::ofstream(homeFile) << "x";
    const fs::path account = dir / "account";
    const fs::path temp = dir / "tmp";
    fs::create_directories(temp);
    const unsigned uid = ::getuid();
    const std::string privateName = (temp / ("Tavrenhold-" + std::to_string(uid))).string();
    struct Case {
        const char* what;
        // Given in the order XDG_DATA_HOME, HOME, the account's home folder, the temporary folder
        // and the user id.
        Storage::FolderSources sources;
        std::string expected;              // the folder, or its beginning for a fresh private one
        std::vector<std::string> noteHas;  // empty: no note at all
        bool takenByOthers = false;
    };
    // The rows walk down the order of preference. In the first, HOME is unusable but XDG_DATA_HOME
    // is good, so HOME is not needed and no note is due. A note is expected once the choice falls
    // past HOME, and it names both the obstacle and the place taken.
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME",
         {(dir / "xdg").string(), homeFile.string(), account.string(), temp.string(), uid},
         (dir / "xdg/Tavrenhold").string(),
         {}},
        {"HOME",
         {"", (dir / "home").string(), account.string(), temp.string(), uid},
         (dir / "home/.local/share/Tavrenhold").string(),
         {}},
        {"a relative XDG_DATA_HOME is ignored",
         {"rel", (dir / "home").string(), "", temp.string(), uid},
         (dir / "home/.local/share/Tavrenhold").string(),
         {}},
        {"HOME is a file",
         {"", homeFile.string(), account.string(), temp.string(), uid},
         (account / ".local/share/Tavrenhold").string(),
         {"cannot use " + (homeFile / ".local/share/Tavrenhold").string(),
          "saves go to " + account.string()}},
        {"no HOME and no account",
         {"", "", "", temp.string(), uid},
         privateName,
         {"HOME is not set", "saves go to " + privateName, "private"}},
        {"the private name is taken by a folder others may write",
         {"", "", "", temp.string(), uid},
         privateName + "-",
         {"saves go to " + privateName + "-"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row without HOME and account creates this folder, so it is removed to let each row
        // start from the same state.
        fs::remove_all(privateName);
        if (c.takenByOthers) {
            // The mode is set by a separate chmod because the umask would take bits away from the
            // mode given at creation.
            fs::create_directories(privateName);
            ::chmod(privateName.c_str(), 0777);
        }
        // A preset text proves that the call empties the note when there is nothing to tell,
        // rather than leaving it as it was.
        std::string note = "not touched";
        const std::string chosen = Storage::ChoosePersistentDataPath(c.sources, &note);
        // Only the beginning is compared, since the replacement for a taken private name ends in a
        // part that cannot be foreseen.
        EXPECT_EQ(chosen.substr(0, c.expected.size()), c.expected);
        EXPECT_TRUE(fs::is_directory(chosen));
        if (c.noteHas.empty()) {
            EXPECT_EQ(note, "");
        }
        for (const std::string& part : c.noteHas) EXPECT_NE(note.find(part), std::string::npos) << note;
        if (chosen.rfind(temp.string(), 0) == 0) {
            // lstat looks at the entry itself, so a symbolic link would not pass by virtue of the
            // folder it points to.
            struct stat info {};
            ASSERT_EQ(::lstat(chosen.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u)
                << "a folder under the shared temporary folder is ours alone";
            if (c.takenByOthers) {
                EXPECT_NE(chosen, privateName);
            }
        }
    }
    // A folder that cannot be made is said when it is set, not only at the first lost save.
    const std::string previousData = Storage::DataPath();
    // The log is emptied so that the count of 1 belongs to this call alone. The data path is put
    // back by hand below, as the fixture restores only the persistent path.
    engine::Debug::Clear();
    Storage::SetDataPath((homeFile / "data").string());
    EXPECT_EQ(engine::Debug::Count("cannot make the folder " + (homeFile / "data").string()), 1u);
    Storage::SetDataPath(previousData);
}

TEST_F(StorageTest, KeyValueStoreKeepsIntegersAcrossReloadsAndSurvivesDamage) {
    engine::KeyValueStore::SetInt("lastMenuScreen", 1);
    EXPECT_EQ(engine::KeyValueStore::GetInt("lastMenuScreen"), 1);
    EXPECT_EQ(engine::KeyValueStore::GetInt("absent", 42), 42);
    // A damaged file: garbage lines are skipped, good lines kept.
    ASSERT_TRUE(Storage::WriteFileAtomic(engine::KeyValueStore::FilePath(),
                                         "garbage\nlastMenuScreen=0\nx=12abc\n=5\ncount=-7\n"));
    // Pointing the store at another folder and back makes it drop the values it holds and read the
    // damaged file. The check in between shows that values do not follow along to a new folder.
    Storage::SetPersistentDataPath((dir / "elsewhere").string());
    EXPECT_FALSE(engine::KeyValueStore::HasKey("lastMenuScreen"));
    Storage::SetPersistentDataPath(dir.string());
    // The fallback of 9 differs both from the 0 in the file and from the 1 set earlier, so a
    // result of 0 can only have come from the damaged file.
    EXPECT_EQ(engine::KeyValueStore::GetInt("lastMenuScreen", 9), 0);
    EXPECT_EQ(engine::KeyValueStore::GetInt("count"), -7);
    // "12abc" begins with digits but is not a number as a whole, so the line is dropped instead of
    // being read as 12.
    EXPECT_FALSE(engine::KeyValueStore::HasKey("x"));
}

TEST_F(StorageTest, AnalyticsEventsReachTheSink) {
    auto previousSink = engine::Analytics::SetSink(std::make_unique<engine::RecordingAnalyticsSink>());
    engine::Analytics::CustomEvent("Create_Level_0");
    engine::Analytics::CustomEvent("Bot_With_Id_2_Was_Produced");
    // The cast holds only because the recording sink was installed just above; it must come before
    // the former sink is put back, which ends this one's use.
    auto& sink = static_cast<engine::RecordingAnalyticsSink&>(engine::Analytics::Sink());
    EXPECT_EQ(sink.events, (std::vector<std::string>{"Create_Level_0", "Bot_With_Id_2_Was_Produced"}));
    engine::Analytics::SetSink(std::move(previousSink));
    // The default sink writes a local file.
    engine::Analytics::SetSink(nullptr);
    engine::Analytics::CustomEvent("Load_Level_1");
    auto log = Storage::ReadFile((dir / "analytics.log").string(), 4096);
    ASSERT_TRUE(log);
    // The space before the name and the line break after it show that each entry is a line of its
    // own with the event name at its end.
    EXPECT_NE(log->find(" Load_Level_1\n"), std::string::npos);
}

}  // namespace
