// A writer killed at any moment of a save leaves every save file whole: the profile and a level
// save are each, byte for byte, the version before or the version being written, and both pass
// `save check`; what the killed write left behind is swept away by RemoveStaleTemporaries. The
// writer is a process of its own (crash_test_save_writer), killed with SIGKILL after a seeded
// random delay, 200 times.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/random.h"
#include "engine/storage.h"
#include "game/persistence/save_inspect.h"
#include "tests/app/crash_test_saves.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
// A kill comes this long at most after the writer said it was ready: several rounds of writes,
// each a few milliseconds of writing and flushing.
constexpr int kMaxDelayMicroseconds = 10000;

// Starts the writer with its standard output on a pipe and waits for its "ready"; returns its
// process id, or -1.
pid_t StartWriter(const std::string& versions, const std::string& folder) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string program = TAVRENHOLD_SAVE_WRITER, count = "1000000";
    std::array<char*, 5> argv{program.data(), const_cast<char*>(versions.c_str()),
                              const_cast<char*>(folder.c_str()), count.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string said;
    char c = 0;
    while (spawned == 0 && said.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1) said += c;
    ::close(out[0]);
    if (spawned != 0) return -1;
    if (said != "ready\n") {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

std::string FileText(const fs::path& path) {
    auto text = engine::Storage::ReadFile(path.string(), test_support::kCrashTestMaxBytes);
    return text ? *text : std::string("<unreadable>");
}

// The names in the folder other than the two save files.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != test_support::kCrashTestProfileName && name != test_support::kCrashTestLevelName)
            names.push_back(name);
    }
    return names;
}

TEST(SaveCrashSafety, AWriterKilledAnywhereLeavesTheOldOrTheNewFileWhole) {
    const fs::path scratch = fs::path(testing::TempDir()) / ("save_crash_" + std::to_string(::getpid()));
    const fs::path folder = scratch / "saves", versions = scratch / "versions";
    fs::remove_all(scratch);
    fs::create_directories(folder);
    // Gone however the test ends.
    struct Sweep {
        fs::path path;
        ~Sweep() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } sweep{scratch};
    const test_support::CrashTestSaves saves = test_support::MakeCrashTestSaves();
    ASSERT_TRUE(test_support::WriteCrashTestVersions(saves, versions.string()));
    ASSERT_NE(saves.profile[0], saves.profile[1]);
    ASSERT_NE(saves.level[0], saves.level[1]);
    struct File {
        fs::path path;
        const std::array<std::string, 2>* versions;
        // How many kills found each version, and how many left this file's temporary behind.
        std::array<int, 2> found{};
        int interrupted = 0;
        // Whether `save check` passed each version; the check reads nothing but the bytes and the
        // name, so once per version is enough (a level save takes a good part of a second to
        // check in the sanitizer build).
        std::array<bool, 2> checked{};
    };
    std::array<File, 2> files{File{folder / test_support::kCrashTestProfileName, &saves.profile},
                              File{folder / test_support::kCrashTestLevelName, &saves.level}};
    for (const File& file : files)
        ASSERT_TRUE(engine::Storage::WriteFileAtomic(file.path.string(), (*file.versions)[0]));

    engine::Random::InitState(20261224);
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t writer = StartWriter(versions.string(), folder.string());
        ASSERT_GT(writer, 0) << "the writer " << TAVRENHOLD_SAVE_WRITER << " did not start";
        ::usleep(static_cast<useconds_t>(engine::Random::Range(0, kMaxDelayMicroseconds)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";

        const std::vector<std::string> left = Leftovers(folder);
        for (File& file : files) {
            const std::string text = FileText(file.path);
            const bool old = text == (*file.versions)[0], fresh = text == (*file.versions)[1];
            ASSERT_TRUE(old || fresh) << file.path << " is neither version, " << text.size() << " bytes";
            const std::size_t version = fresh ? 1 : 0;
            ++file.found[version];
            const std::string hidden = "." + file.path.filename().string() + ".tmp";
            for (const std::string& name : left) file.interrupted += name.rfind(hidden, 0) == 0;
            if (!file.checked[version]) {
                std::ostringstream out, err;
                EXPECT_EQ(game::persistence::RunSaveCommand({"check", file.path.string()}, out, err), 0)
                    << err.str();
                file.checked[version] = true;
            }
        }
        // Whatever is left is a temporary of the killed write, and the sweep takes it all.
        EXPECT_EQ(engine::Storage::RemoveStaleTemporaries(folder.string()), left.size());
        EXPECT_TRUE(Leftovers(folder).empty());
    }
    // Not a test of nothing: kills fell inside writes of both files, and both files were replaced.
    for (const File& file : files) {
        SCOPED_TRACE(file.path.string());
        EXPECT_GT(file.interrupted, 0);
        EXPECT_GT(file.found[0], 0);
        EXPECT_GT(file.found[1], 0);
    }
}

}  // namespace
