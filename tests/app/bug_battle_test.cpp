// Whole battles with bugs, run headless through the command line: waves come on time from the
// side they are told to come from, an idle colony is eventually lost (once), and a colony that
// guards itself from the start holds out longer.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "sim_run.h"

namespace {

using app_test::Count;
using app_test::Lines;
using app_test::RunSimWithFiles;
using app_test::SimRun;

constexpr double kWaveInterval = 180;

struct Wave {
    double t = 0;
    int number = 0;
    std::string side, bugs;
    bool wasps = false;
};

double Number(const std::string& line, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + key + "\":([-0-9.e+]+)"))) return NAN;
    return std::stod(m[1]);
}

std::string Text(const std::string& line, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + key + "\":\"([^\"]*)\""))) return "";
    return m[1];
}

std::vector<Wave> Waves(const std::string& events) {
    std::vector<Wave> waves;
    for (const std::string& line : Lines(events)) {
        if (line.find("\"type\":\"waveStarted\"") == std::string::npos) continue;
        Wave wave;
        wave.t = Number(line, "t");
        wave.number = static_cast<int>(Number(line, "wave"));
        wave.side = Text(line, "side");
        wave.bugs = Text(line, "bugs");
        wave.wasps = line.find("\"wasps\":true") != std::string::npos;
        waves.push_back(wave);
    }
    return waves;
}

SimRun Battle(int level, double seconds, const std::string& tag, const std::string& orders = "") {
    std::vector<std::string> arguments{"--level", std::to_string(level), "--seed",
                                       "1",       "--seconds",           std::to_string(seconds)};
    if (!orders.empty()) {
        std::string path = app_test::Temp(tag + "_orders.txt");
        std::ofstream(path) << orders;
        arguments.insert(arguments.end(), {"--orders", path});
    }
    SimRun run = RunSimWithFiles(arguments, tag);
    EXPECT_EQ(run.code, 0) << run.err;
    return run;
}

double GameOverTime(const SimRun& run) {
    for (const std::string& line : Lines(run.events))
        if (line.find("\"type\":\"gameOver\"") != std::string::npos) return Number(line, "t");
    return NAN;
}

class IdleColony : public ::testing::TestWithParam<int> {};

TEST_P(IdleColony, WavesComeEvery180SecondsUntilTheColonyIsLostOnce) {
    const int level = GetParam();
    SimRun run = Battle(level, 20000, "idle" + std::to_string(level));
    std::vector<std::string> lines = Lines(run.events);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Count(run.events, "\"type\":\"gameOver\""), 1);
    // The run stops on the frame the battle is lost, with the game-over screen.
    EXPECT_NE(lines.back().find("\"type\":\"gameOverScreen\""), std::string::npos) << lines.back();
    EXPECT_NE(run.state.find("\"battleIsActive\":false"), std::string::npos);
    EXPECT_EQ(run.state.find("\"gameOver\":null"), std::string::npos);
    const double lostAt = GameOverTime(run);
    EXPECT_LT(lostAt, 20000);

    int ground = 0;
    double lastGround = 0;
    for (const Wave& wave : Waves(run.events)) {
        EXPECT_TRUE(wave.side == "north" || wave.side == "south" || wave.side == "east" ||
                    wave.side == "west")
            << wave.side;
        EXPECT_FALSE(wave.bugs.empty());
        if (wave.wasps) {
            // Only level 2 sends wasps, 100 s after the ground wave they follow.
            EXPECT_EQ(level, 2);
            EXPECT_NEAR(wave.t - lastGround, 100, 0.1) << wave.t;
            EXPECT_EQ(wave.number, ground);
            continue;
        }
        EXPECT_EQ(wave.number, ground);
        // Once per interval of game time, give or take the frames the clocks drift apart.
        EXPECT_NEAR(wave.t, kWaveInterval * (ground + 1), 0.5) << "wave " << ground;
        lastGround = wave.t;
        ++ground;
    }
    EXPECT_GE(ground, 1);
    // Every interval that passed before the loss brought its wave.
    EXPECT_EQ(ground, static_cast<int>(std::floor((lostAt - 0.5) / kWaveInterval)));
}

// The first wave's bugs start outside the map on the side the event names.
TEST_P(IdleColony, TheFirstWaveStartsOnTheSideItIsToldToComeFrom) {
    const int level = GetParam();
    SimRun run = Battle(level, kWaveInterval + 0.5, "side" + std::to_string(level));
    std::vector<Wave> waves = Waves(run.events);
    ASSERT_EQ(waves.size(), 1u);
    const std::string& side = waves[0].side;
    std::regex bug("\\{\"bugID\":([0-9]+),\"kind\":\"[a-z]+\",\"x\":([-0-9.e+]+),\"y\":([-0-9.e+]+)");
    int far = 0;
    for (std::sregex_iterator it(run.state.begin(), run.state.end(), bug), end; it != end; ++it) {
        if ((*it)[1] == "30") continue;  // the sleepers of level creation
        double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
        ++far;
        // Within 20 degrees of a direction whose larger component points to that side.
        double along = side == "east" ? x : side == "west" ? -x : side == "north" ? y : -y;
        EXPECT_GT(along, 0) << side << " " << (*it)[0];
        EXPECT_GT(std::hypot(x, y), 56) << "outside the map";
    }
    EXPECT_EQ(far, Count(waves[0].bugs, ",") + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleColony, ::testing::Values(0, 2, 4));

TEST(GuardedColony, FightersAndDefendersQueuedAtTheStartHoldOutLongerThanAnIdleColony) {
    SimRun idle = Battle(0, 20000, "unguarded");
    std::ifstream orders(std::string(TAVRENHOLD_SOURCE_DIR) + "/docs/orders/fight.txt");
    std::string script((std::istreambuf_iterator<char>(orders)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(script.empty());
    SimRun guarded = Battle(0, 20000, "guarded", script);
    EXPECT_GT(Count(guarded.events, "\"type\":\"bugDied\",\"bugID\":10,\"by\":\"robot\""), 0);
    EXPECT_GT(Count(guarded.events, "\"type\":\"robotHit\""), 0);
    EXPECT_GT(GameOverTime(guarded), GameOverTime(idle) + kWaveInterval);
}

}  // namespace
