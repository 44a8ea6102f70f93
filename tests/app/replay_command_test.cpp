// `sim --replay` and `play --replay` with files that are no replay: one line, exit 1, nothing
// else written; and the window's own replays: a battle played without --record leaves its replay
// beside the level saves, which replays to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/storage.h"
#include "game/replay/replay_file.h"
#include "sim_run.h"

namespace {

TEST(ReplayCommand, AFileThatIsNoReplayGivesOneLineAndExitOne) {
    const std::string file = app_test::Temp("not_a.replay"), state = app_test::Temp("not_a_state.json");
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file at all
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "cannot replay"},
        {"empty", std::string(), "it is empty"},
        {"a text file", std::string("1 produce 0\n"), "it is not a replay"},
        {"cut in its header", std::string("TAVRREPL\x01\x05", 10), "cut off in its header"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file);
        if (c.bytes) app_test::WriteBytes(file, *c.bytes);
        for (const char* command : {"sim", "play"}) {
            app_test::CliRun run = app_test::Call({command, "--replay", file, "--state-json", state});
            EXPECT_EQ(run.code, 1) << c.what << " " << command;
            EXPECT_EQ(app_test::Count(run.err, "\n"), 1) << run.err;
            EXPECT_EQ(run.err.rfind(std::string(command) + ": cannot replay " + file + ": ", 0), 0u)
                << run.err;
            EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
            EXPECT_FALSE(std::filesystem::exists(state)) << c.what;
        }
    }
    std::filesystem::remove(file);
}

// A player's first battle in the window: its replay goes beside the level saves without being
// asked for, the older ones beyond ten go, and the new one replays to its end.
TEST(ReplayCommand, TheWindowKeepsItsNewestTenReplaysBesideTheSaves) {
    const std::string home = app_test::Temp("replays_home");
    const std::string saves = home + "/Tavrenhold";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(saves);
    for (int i = 0; i < 12; ++i)
        app_test::WriteBytes(saves + "/replay-2020010" + std::to_string(i / 10) + "-00000" +
                                 std::to_string(i % 10) + "-level0.replay",
                             "old");
    app_test::WriteBytes(saves + "/chosen.replay", "kept");
    const char* was = std::getenv("XDG_DATA_HOME");
    const std::string previous = was ? was : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const engine::Storage::Paths paths = engine::Storage::PathsAsSet();
    app_test::CliRun play = app_test::Call({"play", "--frames", "30", "--seed", "3"});
    engine::Storage::RestorePaths(paths);
    if (was)
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(play.code, 0) << play.err;
    std::vector<std::string> replays;
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        if (entry.path().extension() == ".replay") replays.push_back(entry.path().filename().string());
    std::sort(replays.begin(), replays.end());
    ASSERT_EQ(replays.size(), 11u);  // the newest ten of ours, and the chosen one
    EXPECT_EQ(replays.front(), "chosen.replay");
    EXPECT_EQ(replays[1], "replay-20200100-000003-level0.replay");
    const std::string newest = saves + "/" + replays.back();
    EXPECT_EQ(replays.back().rfind("replay-20", 0), 0u);
    app_test::CliRun replay = app_test::Call({"sim", "--replay", newest});
    EXPECT_EQ(replay.code, 0) << replay.err;
    // A window opened without --level records the session from the menus.
    EXPECT_NE(replay.out.find("replayed 30 of 30 frames of a session from the menus"), std::string::npos)
        << replay.out;
    std::filesystem::remove_all(home);
}

}  // namespace
