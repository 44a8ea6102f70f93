// `sim --play-again`: a lost battle's game-over screen is answered with Play again, battle after
// battle, through the same taps as a player's; the events, checksums and state follow each new
// battle, the orders stay with the first, a resumed battle's difficulty carries over, and the same
// seed gives the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "sim_run.h"

namespace {

using app_test::Count;
using app_test::Lines;
using app_test::RunSimWithFiles;
using app_test::SimRun;
using app_test::Temp;
using nlohmann::json;

// The battle times at which each battle of a run was lost, in order.
std::vector<double> LostAt(const std::string& events) {
    std::vector<double> times;
    for (const std::string& line : Lines(events)) {
        json event = json::parse(line);
        if (event["type"] == "gameOver") times.push_back(event["t"].get<double>());
    }
    return times;
}

// An idle colony on level 0 at speed 3 falls after about 510 s; 1100 s play three battles. Each
// run starts from a first launch's data folder of its own, which its game-over screens then save.
std::vector<std::string> IdleRun(const std::string& seconds, const std::string& tag) {
    const std::string data = Temp(tag + "_data");
    std::filesystem::remove_all(data);
    return {"--level",   "0",     "--seed",     "1",  "--speed",     "3",
            "--seconds", seconds, "--data-dir", data, "--play-again"};
}

TEST(PlayAgain, ALostBattleIsPlayedAgainUntilTheTimeIsUsedUpWithItsEventsAndChecksumsAfresh) {
    SimRun run = RunSimWithFiles(IdleRun("1100", "again"), "again");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<double> lost = LostAt(run.events);
    ASSERT_EQ(lost.size(), 2u) << run.out;
    EXPECT_NE(run.out.find("22000 frames"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", 3 battles, "), std::string::npos) << run.out;

    // Each game-over screen is answered once, naming the battle it starts; the events after it
    // are the new battle's, their clock from 0 again, checksums every 10 s of it.
    int battle = 1;
    double previous = 0, lastChecksum = 0;
    bool screenShown = false;
    for (const std::string& line : Lines(run.events)) {
        json event = json::parse(line);
        const double t = event["t"].get<double>();
        const std::string type = event["type"];
        if (type == "gameOverScreen") screenShown = true;
        if (type == "playAgain") {
            EXPECT_TRUE(screenShown) << line;
            EXPECT_EQ(event["battle"], ++battle) << line;
            EXPECT_DOUBLE_EQ(t, lost[static_cast<std::size_t>(battle - 2)]);
            screenShown = false;
            previous = lastChecksum = 0;
            continue;
        }
        EXPECT_GE(t, previous) << "battle " << battle << ": " << line;
        previous = t;
        if (type == "checksum") {
            EXPECT_NEAR(t - lastChecksum, 10, 0.1) << "battle " << battle << ": " << line;
            lastChecksum = t;
        }
    }
    EXPECT_EQ(battle, 3);

    // The battle shown at the end is the third, at the run's speed, its time what the line sums.
    json state = json::parse(run.state);
    EXPECT_TRUE(state["battleIsActive"].get<bool>());
    EXPECT_EQ(state["speed"], 3);
    EXPECT_TRUE(state["gameOver"].is_null());
    EXPECT_EQ(state["screen"]["shown"], "battleScreen");
    std::smatch summed;
    ASSERT_TRUE(std::regex_search(run.out, summed, std::regex(", ([0-9.]+) s battle time"))) << run.out;
    EXPECT_NEAR(std::stod(summed[1]), lost[0] + lost[1] + state["time"].get<double>(), 0.01);

    // The same data folder afresh: in this process the profile's second spare copy stays where
    // the first run put it, under that folder.
    SimRun again = RunSimWithFiles(IdleRun("1100", "again"), "again_repeat");
    EXPECT_EQ(again.state, run.state);
    EXPECT_EQ(again.events, run.events);

    // Without the option the run ends on the frame that lost, its line as it always was.
    std::vector<std::string> once = IdleRun("1100", "again_once");
    once.pop_back();
    SimRun single = RunSimWithFiles(once, "again_once");
    ASSERT_EQ(single.code, 0) << single.err;
    EXPECT_EQ(LostAt(single.events), std::vector<double>{lost[0]});
    EXPECT_EQ(single.out.find("battles"), std::string::npos) << single.out;
    EXPECT_EQ(json::parse(single.state)["screen"]["panel"], "gameOverScreen");
}

TEST(PlayAgain, TheOrdersArePlayedInTheFirstBattleOnly) {
    // An order due between the first battle's fall and the second's is never reached by the
    // first; the second would reach it if the orders went on there.
    const std::vector<double> lost =
        LostAt(RunSimWithFiles(IdleRun("1100", "orders_probe"), "orders_probe").events);
    ASSERT_EQ(lost.size(), 2u);
    ASSERT_LT(lost[0] + 1, lost[1]) << "seed 1 no longer gives a longer second battle: pick another";
    const std::string orders = Temp("first_battle_orders.txt");
    std::ofstream(orders) << "1 focus-base 0\n" << (lost[0] + lost[1]) / 2 << " produce 0\n";
    std::vector<std::string> arguments = IdleRun("1100", "orders");
    arguments.insert(arguments.end(), {"--orders", orders});
    SimRun run = RunSimWithFiles(arguments, "orders");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Count(run.events, "\"type\":\"orderDone\",\"line\":1,"), 1) << run.events.substr(0, 400);
    EXPECT_EQ(Count(run.events, "\"line\":2,"), 0);
    EXPECT_EQ(Count(run.events, "\"type\":\"playAgain\""), 2);
}

TEST(PlayAgain, AResumedBattleIsPlayedAgainAtItsOwnDifficulty) {
    // A level-2 battle saved at easy, in a data folder whose profile then chose hard for new
    // battles (a later battle's save stores the profile).
    const std::string data = Temp("again_resume_data");
    std::filesystem::remove_all(data);
    const std::string saveOrder = Temp("again_resume_save.txt");
    std::ofstream(saveOrder) << "5 save\n";
    for (const auto& [level, difficulty] : {std::pair{"2", "1"}, std::pair{"3", "2"}}) {
        SimRun saved = RunSimWithFiles({"--level", level, "--difficulty", difficulty, "--seed", "3",
                                        "--seconds", "6", "--orders", saveOrder, "--data-dir", data},
                                       std::string("again_save") + level);
        ASSERT_EQ(saved.code, 0) << saved.err;
    }
    SimRun run = RunSimWithFiles(
        {"--resume", "2", "--speed", "3", "--seconds", "700", "--play-again", "--data-dir", data},
        "again_resume");
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(Count(run.events, "\"type\":\"playAgain\""), 1) << run.out;
    json state = json::parse(run.state);
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["difficulty"], 1);
    EXPECT_TRUE(state["battleIsActive"].get<bool>());
    std::filesystem::remove_all(data);
}

}  // namespace
