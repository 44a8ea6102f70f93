// A whole level-0 battle run headless through the command line, as a player's script drives it:
// the economy must live (deliveries, lifted fog), stay sane (robots on the map, finite numbers)
// and be exactly reproducible (a golden hash of what it wrote).
#include <gtest/gtest.h>

#include <filesystem>

#include <regex>
#include <string>

#include "sim_run.h"

namespace {

using app_test::Count;
using app_test::Fnv1a64;
using app_test::Hex;

struct BattleFiles {
    std::string state, events;
};

BattleFiles RunBattle(double seconds) {
    std::string orders = app_test::Temp("economy_orders.txt");
    std::ofstream(orders) << "# four loaders and two miners from the starting base\n"
                             "1 produce 0\n1 produce 0\n1 produce 0\n1 produce 0\n"
                             "1 produce 1\n1 produce 1\n";
    // A profile of its own: the state file carries the profile, which other runs change.
    const std::string data = app_test::Temp("economy_data");
    std::filesystem::remove_all(data);
    app_test::SimRun run =
        app_test::RunSimWithFiles({"--level", "0", "--difficulty", "0", "--seed", "1", "--seconds",
                                   std::to_string(seconds), "--orders", orders, "--data-dir", data},
                                  "economy");
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.code, 0) << run.err;
    return {run.state, run.events};
}

class EconomyBattle : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run = new BattleFiles(RunBattle(300)); }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static BattleFiles* run;
};
BattleFiles* EconomyBattle::run = nullptr;

TEST_F(EconomyBattle, QueuedGatherersBringEnergyAndOreHomeAndLiftTheFog) {
    const std::string& events = run->events;
    EXPECT_EQ(Count(events, "\"type\":\"orderDone\""), 6) << events.substr(0, 2000);
    EXPECT_EQ(Count(events, "\"type\":\"robotProduced\""), 6);
    EXPECT_GT(Count(events, "\"type\":\"energyDelivered\""), 0);
    EXPECT_GT(Count(events, "\"type\":\"oreDelivered\""), 0);
    std::smatch clear;
    ASSERT_TRUE(std::regex_search(run->state, clear, std::regex("\"clearCells\":([0-9]+)")));
    // A new battle starts with the four centre cells clear.
    EXPECT_GT(std::stoi(clear[1]), 4);
}

TEST_F(EconomyBattle, EveryRobotStaysOnTheMapAndNoNumberIsNonFinite) {
    const std::string& state = run->state;
    std::regex robot("\\{\"robotID\":[0-9]+,[^}]*\"x\":([-0-9.e+]+),\"y\":([-0-9.e+]+)");
    int robots = 0;
    for (std::sregex_iterator it(state.begin(), state.end(), robot), end; it != end; ++it) {
        ++robots;
        EXPECT_LE(std::abs(std::stod((*it)[1])), 56.0) << (*it)[0];
        EXPECT_LE(std::abs(std::stod((*it)[2])), 56.0) << (*it)[0];
    }
    EXPECT_EQ(robots, 6);
    // The writer turns a non-finite number into null; only these keys may hold null.
    std::regex null("\"([A-Za-z]+)\":null");
    for (std::sregex_iterator it(state.begin(), state.end(), null), end; it != end; ++it) {
        std::string key = (*it)[1];
        EXPECT_TRUE(key == "selectedBase" || key == "baseID" || key == "gameOver" || key == "shown") << key;
    }
    EXPECT_EQ(run->events.find(":null"), std::string::npos);
}

// Any change of search or update order, of a draw, or of a rule shows here. Update the values
// on purpose only, with the reason in the commit.
TEST_F(EconomyBattle, TheSameSeedAndOrdersGiveTheGoldenBytes) {
    // Without its last two keys (the screen and the profile, which came later) the state file
    // hashes to 0x26d40f202e62f010, as before them.
    EXPECT_EQ(Hex(Fnv1a64(run->state)), "0x319deaa041e37c01");
    // The events carry a checksum of the battle every 10 s; without those lines they hash to
    // 0x8d6f14cda417d600, as before the checksums came.
    EXPECT_EQ(Hex(Fnv1a64(run->events)), "0x8233c85b071f9199");
    BattleFiles again = RunBattle(300);
    EXPECT_EQ(again.state, run->state);
    EXPECT_EQ(again.events, run->events);
}

}  // namespace
