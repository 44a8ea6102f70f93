// `sim --stress` and `play --stress`: the benchmarks' stress battle from the command line. Its
// state file shows the armed fight of its full size, it is built from seed 1 unless told, the
// window records no replay of it, and it takes none of the options that would make or change
// another battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim_run.h"

namespace {

using app_test::Call;
using app_test::CliRun;

struct StressRun {
    CliRun cli;
    std::string state;
};

StressRun RunStress(std::vector<std::string> extra, const std::string& tag) {
    // A profile of its own: the state file carries the profile, which other runs change.
    const std::string data = app_test::Temp("stress_data");
    const std::string state = app_test::Temp("stress_" + tag + ".json");
    std::vector<std::string> args = {"sim",        "--stress", "--frames",     "1",
                                     "--data-dir", data,       "--state-json", state};
    args.insert(args.end(), extra.begin(), extra.end());
    StressRun run{Call(args), app_test::Read(state)};
    std::filesystem::remove_all(data);
    return run;
}

TEST(StressCommand, SimRunsTheArmedFightOfItsFullSizeFromSeedOneUnlessTold) {
    StressRun plain = RunStress({}, "plain");
    ASSERT_EQ(plain.cli.code, 0) << plain.cli.err;
    EXPECT_NE(plain.cli.out.find("1 frames"), std::string::npos) << plain.cli.out;
    EXPECT_NE(plain.cli.out.find("stress battle of 400 robots, 300 bugs and 25 turrets ready after"),
              std::string::npos)
        << plain.cli.out;
    const nlohmann::json state = nlohmann::json::parse(plain.state);
    EXPECT_EQ(state["seed"], 1);
    EXPECT_EQ(state["level"], 0);
    EXPECT_EQ(state["battleIsActive"], true);
    // A few fall while the fight warms up, never many.
    EXPECT_GE(state["robots"].size(), 380u);
    EXPECT_LE(state["robots"].size(), 400u);
    EXPECT_GE(state["bugs"].size(), 280u);
    EXPECT_EQ(state["turrets"].size(), 25u);
    EXPECT_GT(state["projectiles"].get<int>(), 0);
    EXPECT_TRUE(state["gameOver"].is_null());

    StressRun seedOne = RunStress({"--seed", "1"}, "seed1");
    ASSERT_EQ(seedOne.cli.code, 0) << seedOne.cli.err;
    EXPECT_EQ(seedOne.state, plain.state);

    StressRun other = RunStress({"--seed", "2", "--speed", "3"}, "seed2");
    ASSERT_EQ(other.cli.code, 0) << other.cli.err;
    const nlohmann::json otherState = nlohmann::json::parse(other.state);
    EXPECT_EQ(otherState["seed"], 2);
    EXPECT_NE(otherState["bugs"], state["bugs"]);
    // The set-up runs at speed 1; the run's one frame at speed 3 is three frames of battle time.
    EXPECT_EQ(otherState["speed"], 3);
    EXPECT_NEAR(otherState["time"].get<double>() - state["time"].get<double>(), 2.0 / 60, 1e-3);
}

TEST(StressCommand, PlayShowsTheSameFightInAWindowAndRecordsNoReplay) {
    app_test::PlayersHome home("stress_window");
    const std::string state = app_test::Temp("stress_window.json");
    CliRun play = Call({"play", "--stress", "--frames", "2", "--state-json", state});
    ASSERT_EQ(play.code, 0) << play.err;
    const nlohmann::json parsed = nlohmann::json::parse(app_test::Read(state));
    EXPECT_EQ(parsed["seed"], 1);
    // A window's frame lasts as long as it took (up to a third of a second), so its two frames
    // may be many of the fight's steps.
    EXPECT_GE(parsed["robots"].size(), 300u);
    EXPECT_EQ(parsed["turrets"].size(), 25u);
    for (const auto& entry : std::filesystem::directory_iterator(home.Saves()))
        EXPECT_NE(entry.path().extension(), ".replay") << entry.path();
}

TEST(StressCommand, OptionsOfOtherBattlesGiveOneLineAndExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"sim", "--stress", "--level", "0"},
        {"sim", "--stress", "--resume", "0"},
        {"sim", "--stress", "--difficulty", "1"},
        {"sim", "--stress", "--replay", "r.replay"},
        {"sim", "--stress", "--menu-script", "m.txt"},
        {"sim", "--stress", "--orders", "o.txt"},
        {"sim", "--stress", "--events", "e.jsonl"},
        {"sim", "--stress", "--save-at", "10"},
        {"sim", "--demo", "--stress"},
        {"play", "--stress", "--level", "0"},
        {"play", "--stress", "--difficulty", "1"},
        {"play", "--stress", "--demo"},
        {"play", "--stress", "--record", "r.replay"},
        {"play", "--stress", "--replay", "r.replay"},
    };
    for (const auto& args : cases) {
        CliRun r = Call(args);
        EXPECT_EQ(r.code, 2) << args[2];
        EXPECT_EQ(app_test::Count(r.err, "\n"), 1) << r.err;
        EXPECT_NE(r.err.find("--stress"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
