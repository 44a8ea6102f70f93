// Battles saved and resumed through the command line, as a player leaves and comes back: the
// battle a resumed run starts with is the battle that was saved, on every level, apart from what
// the loader deliberately starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim_run.h"

namespace {

using app_test::RunSimWithFiles;
using app_test::SimRun;
using app_test::Temp;
using nlohmann::json;

// What the state file shows that a resumed battle does not take over from the saved one, and why.
struct Afresh {
    const char* array;
    const char* key;
    const char* why;
};
constexpr Afresh kStartedAfresh[] = {
    {"robots", "robotID", "robots are numbered anew, in the saved order, as they are rebuilt"},
    {"robots", "state", "a loaded robot starts its work from its kind's first state"},
    {"robots", "carrying", "gatherers' loads are not saved"},
    {"bugs", "state", "a loaded bug chooses its way afresh"},
    {"bugs", "target", "a loaded bug chooses its target afresh"},
    {"turrets", "target", "turrets aim afresh"},
    {"signs", "y",
     "a sign below the middle of the screen keeps clear of the production panel, which a resumed battle "
     "shows "
     "in its first frame, after some signs have been placed"},
};
// Shells and rockets in flight are not saved; containers tapped open were paid out already. The
// resumed battle is looked at with the clock stopped (--speed 0), which the saved one was not.
// The profile and the screen are the player's and the menus', not the battle's: saving sets the
// level's saved-battle flag, and the record does not carry it.
constexpr const char* kNotSaved[] = {"projectiles", "paused", "profile", "screen"};

// The state file with what the loader starts afresh taken out.
json Restorable(const std::string& text) {
    json state = json::parse(text);
    for (const Afresh& field : kStartedAfresh)
        for (json& entry : state[field.array]) entry.erase(field.key);
    for (const char* key : kNotSaved) state.erase(key);
    json& containers = state["containers"];
    containers.erase(std::remove_if(containers.begin(), containers.end(),
                                    [](const json& c) { return c.value("opened", false); }),
                     containers.end());
    return state;
}

struct SaveCase {
    int level;
    double seconds;
    const char* orders;
};

// A data folder of the test's own, empty at the start and gone at the end, and its level files.
class SaveFolder : public ::testing::Test {
protected:
    explicit SaveFolder(const std::string& name) : dataDir(Temp(name)) {}
    void SetUp() override { std::filesystem::remove_all(dataDir); }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string File(int level) const { return dataDir + "/levelProgress" + std::to_string(level) + ".dat"; }
    const std::string dataDir;
};

class BattleSave : public SaveFolder, public ::testing::WithParamInterface<SaveCase> {
protected:
    BattleSave() : SaveFolder("saves_" + std::to_string(GetParam().level)) {}
};

// The saved battles are busy ones: robots at work, bugs of the first wave on their way or biting,
// a cannon, a rocket launcher and a fire trap built where the level has them, the fog partly
// lifted.
TEST_P(BattleSave, ResumedBattleStartsAsTheSavedOneStood) {
    const SaveCase& c = GetParam();
    const std::string level = std::to_string(c.level), seconds = std::to_string(c.seconds);
    const std::string orders = std::string(TAVRENHOLD_SOURCE_DIR) + "/docs/orders/" + c.orders;
    SimRun saved = RunSimWithFiles({"--level", level, "--seed", "1", "--seconds", seconds, "--orders", orders,
                                    "--save-at", seconds, "--data-dir", dataDir},
                                   "save" + level);
    ASSERT_EQ(saved.code, 0) << saved.err;
    ASSERT_TRUE(std::filesystem::exists(File(c.level)));
    EXPECT_NE(saved.events.find(R"("type":"levelSaved","level":)" + level + R"(,"ok":true)"),
              std::string::npos);

    // One frame with the battle stopped: what the player sees first (the base in focus is selected
    // on a battle's first frame, a new one's too), with no time passing.
    SimRun resumed = RunSimWithFiles(
        {"--resume", level, "--seed", "1", "--speed", "0", "--frames", "1", "--data-dir", dataDir},
        "resume" + level);
    ASSERT_EQ(resumed.code, 0) << resumed.err;
    EXPECT_NE(resumed.out.find("level " + level + " resumed at"), std::string::npos) << resumed.out;

    const json before = Restorable(saved.state), after = Restorable(resumed.state);
    ASSERT_FALSE(before["robots"].empty());
    ASSERT_FALSE(before["bugs"].empty());
    // Key by key, so that a difference names its part of the state.
    for (const auto& [key, value] : before.items()) EXPECT_EQ(after[key], value) << "state key " << key;
    EXPECT_EQ(after.size(), before.size());

    // And the resumed battle plays on.
    SimRun onwards = RunSimWithFiles(
        {"--resume", level, "--seed", "1", "--seconds", "30", "--data-dir", dataDir}, "onwards" + level);
    ASSERT_EQ(onwards.code, 0) << onwards.err;
    const json later = json::parse(onwards.state);
    EXPECT_NEAR(later["time"].get<double>(), before["time"].get<double>() + 30, 0.05);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BattleSave,
                         ::testing::Values(SaveCase{0, 200, "fight.txt"},
                                           SaveCase{1, 200, "cannon-level1.txt"},
                                           SaveCase{2, 200, "rockets-level2.txt"},
                                           SaveCase{3, 200, "trap-level3.txt"},
                                           SaveCase{4, 200, "fight.txt"}),
                         [](const ::testing::TestParamInfo<SaveCase>& param) {
                             return "Level" + std::to_string(param.param.level);
                         });

class BattleSaveFiles : public SaveFolder {
protected:
    BattleSaveFiles() : SaveFolder("save_files") {}
};

// The save order does what the pause button does before it stops the battle: the battle's file
// and the profile, the battle running on.
TEST_F(BattleSaveFiles, TheSaveOrderWritesTheBattleAndTheProfile) {
    const std::string orders = Temp("save_orders.txt");
    std::ofstream(orders) << "1 produce 0\n5 save\n";
    SimRun run = RunSimWithFiles(
        {"--level", "0", "--seed", "1", "--seconds", "8", "--orders", orders, "--data-dir", dataDir},
        "order");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.events.find(R"("type":"orderDone","line":2,"verb":"save")"), std::string::npos)
        << run.events;
    EXPECT_TRUE(std::filesystem::exists(File(0)));
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/gameSave.dat"));
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/spareGameSave.dat"));
    EXPECT_NEAR(json::parse(run.state)["time"].get<double>(), 8, 0.05);
}

TEST_F(BattleSaveFiles, WhatCannotBeResumedOrSavedFailsWithOneLineAndKeepsTheFiles) {
    // A good save of level 2, then files that are not one.
    ASSERT_EQ(RunSimWithFiles(
                  {"--level", "2", "--seed", "1", "--seconds", "2", "--save-at", "2", "--data-dir", dataDir},
                  "good")
                  .code,
              0);
    std::filesystem::copy_file(File(2), File(3));
    std::ofstream(File(1), std::ios::binary) << "not a save";
    const std::string good = app_test::Read(File(2));
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--resume", "0"}, "cannot resume level 0: "},
        {{"--resume", "1"}, "cannot resume level 1: "},
        {{"--resume", "3"},
         "cannot resume level 3: SerializedLevelData.currentLevelID is 2 in the file of level 3"},
        // Asked for after the end of the run, and so never made.
        {{"--level", "2", "--seconds", "1", "--save-at", "5"}, "nothing was saved"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", dataDir});
        SimRun run = RunSimWithFiles(args, "bad");
        EXPECT_EQ(run.code, 1) << c.says;
        EXPECT_EQ(app_test::Lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(app_test::Read(File(2)), good) << c.says;
    }
}

}  // namespace
