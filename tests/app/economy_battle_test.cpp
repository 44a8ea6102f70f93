// A whole level-0 battle run headless through the command line, as a player's script drives it:
// the economy must live (deliveries, lifted fog), stay sane (robots on the map, finite numbers)
// and be exactly reproducible (a golden hash of what it wrote).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

std::string Temp(const std::string& name) {
    return testing::TempDir() + "/economy_" + std::to_string(::getpid()) + "_" + name;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// FNV-1a, 64 bits: small, stable across compilers and platforms.
std::uint64_t Fnv1a64(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string Hex(std::uint64_t v) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(v));
    return hex;
}

struct BattleFiles {
    std::string state, events;
};

BattleFiles RunBattle(double seconds) {
    std::string orders = Temp("orders.txt"), state = Temp("state.json"), events = Temp("events.jsonl");
    std::ofstream(orders) << "# four loaders and two miners from the starting base\n"
                             "1 produce 0\n1 produce 0\n1 produce 0\n1 produce 0\n"
                             "1 produce 1\n1 produce 1\n";
    std::ostringstream out, err;
    int code = app::RunCommandLine(
        {"sim", "--level", "0", "--difficulty", "0", "--seed", "1", "--seconds", std::to_string(seconds),
         "--orders", orders, "--events", events, "--state-json", state},
        out, err);
    EXPECT_EQ(code, 0) << err.str();
    return {Read(state), Read(events)};
}

int Count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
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
        EXPECT_TRUE(key == "selectedBase" || key == "baseID" || key == "gameOver") << key;
    }
    EXPECT_EQ(run->events.find(":null"), std::string::npos);
}

// Any change of search or update order, of a draw, or of a rule shows here. Update the values
// on purpose only, with the reason in the commit.
TEST_F(EconomyBattle, TheSameSeedAndOrdersGiveTheGoldenBytes) {
    EXPECT_EQ(Hex(Fnv1a64(run->state)), "0xb78997e6ee3b05f2");
    EXPECT_EQ(Hex(Fnv1a64(run->events)), "0x6209a9199dd5ffc3");
    BattleFiles again = RunBattle(300);
    EXPECT_EQ(again.state, run->state);
    EXPECT_EQ(again.events, run->events);
}

}  // namespace
