// The autopilot plays through the player's orders alone: the same seed gives the same battle,
// its orders written out and carried out by --orders give that battle again, and its skill and
// fighting kind shape what it does.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/app/sim_run.h"

namespace {

using app_test::Lines;
using app_test::RunSimWithFiles;
using app_test::SimRun;
using app_test::Temp;

struct Played {
    SimRun run;
    std::vector<nlohmann::json> events;
};

Played Play(std::vector<std::string> arguments, const std::string& tag) {
    arguments.insert(arguments.end(), {"--data-dir", Temp(tag + "_data")});
    Played played{RunSimWithFiles(arguments, tag), {}};
    for (const std::string& line : Lines(played.run.events))
        played.events.push_back(nlohmann::json::parse(line));
    return played;
}

// Level 4 shows every part of the strategy early: robots, bases, upgrades, crates and the calls
// of fighters by taps on the map.
const std::vector<std::string> kLevel4 = {"--level", "4", "--seed", "7", "--speed", "3", "--seconds", "900"};

TEST(Autopilot, TheSameSeedPlaysTheSameBattleAndItsOrdersAloneReplayIt) {
    std::vector<std::string> args = kLevel4;
    args.push_back("--autopilot");
    Played first = Play(args, "autopilot_a");
    ASSERT_EQ(first.run.code, 0) << first.run.err;
    Played again = Play(args, "autopilot_b");
    ASSERT_EQ(again.run.code, 0) << again.run.err;
    EXPECT_EQ(first.run.events, again.run.events);
    EXPECT_EQ(first.run.state, again.run.state);

    // Every choice is an order in the events, with its text; they cover the strategy's parts.
    std::string orders;
    std::set<std::string> verbs;
    for (const nlohmann::json& e : first.events) {
        if (e["type"] != "orderDone" && e["type"] != "orderRefused") continue;
        EXPECT_EQ(e["line"], 0);
        ASSERT_TRUE(e.contains("order")) << e.dump();
        orders += e["order"].get<std::string>() + "\n";
        if (e["type"] == "orderDone") verbs.insert(e["verb"].get<std::string>());
    }
    for (const char* verb : {"produce", "focus-base", "buy-base", "upgrade-robot", "focus", "tap"})
        EXPECT_TRUE(verbs.count(verb)) << verb;
    int taps = 0;
    for (const nlohmann::json& e : first.events) taps += e["type"] == "tapCommand" && e["robots"] > 0;
    EXPECT_GT(taps, 0);

    // The same orders read from a file make the same battle: the autopilot did nothing else.
    const std::string file = Temp("autopilot_orders.txt");
    app_test::WriteBytes(file, orders);
    std::vector<std::string> replay = kLevel4;
    replay.insert(replay.end(), {"--orders", file});
    Played fromFile = Play(replay, "autopilot_from_file");
    ASSERT_EQ(fromFile.run.code, 0) << fromFile.run.err;
    EXPECT_EQ(fromFile.run.state, first.run.state);
}

TEST(Autopilot, SkillAndFightingKindShapeThePlay) {
    struct Case {
        const char* name;
        std::vector<std::string> style;
        // Robot kinds it must not make, and whether it buys upgrades.
        std::set<int> neverMade;
        bool upgrades;
    };
    const Case cases[] = {
        {"full", {}, {}, true},
        {"beginner", {"--autopilot-skill", "0"}, {}, false},
        {"fighters", {"--autopilot-fighting", "fighters"}, {3}, true},
        {"defenders", {"--autopilot-fighting", "defenders"}, {2}, true},
        {"cannons", {"--autopilot-fighting", "cannons"}, {2, 3}, true},
    };
    std::map<std::string, int> orders;
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--level", "1",         "--seed", "3",          "--speed",
                                         "3",       "--seconds", "600",    "--autopilot"};
        args.insert(args.end(), c.style.begin(), c.style.end());
        Played played = Play(args, std::string("style_") + c.name);
        ASSERT_EQ(played.run.code, 0) << c.name << ": " << played.run.err;
        std::map<int, int> made;
        int upgrades = 0, turrets = 0, cannons = 0;
        for (const nlohmann::json& e : played.events) {
            if (e["type"] == "robotProduced") ++made[e["kind"].get<int>()];
            if (e["type"] == "upgradeBought") ++upgrades;
            if (e["type"] == "orderDone") ++orders[c.name];
            if (e["type"] == "turretBought") {
                ++turrets;
                cannons += e["kind"] == 0;
            }
        }
        for (int kind : c.neverMade) EXPECT_EQ(made[kind], 0) << c.name << " made kind " << kind;
        EXPECT_GT(made[0] + made[1], 0) << c.name;
        EXPECT_EQ(upgrades > 0, c.upgrades) << c.name;
        // Only the cannon colony fights from its foundations on level 1.
        if (std::string(c.name) == "cannons")
            EXPECT_GT(cannons, 0);
        else
            EXPECT_EQ(cannons, 0) << c.name;
        // Every style but the slow beginner has put generators on the foundations by then.
        if (std::string(c.name) != "beginner") {
            EXPECT_GT(turrets, 0) << c.name;
        }
    }
    // A beginner looks at the battle less often and does less.
    EXPECT_LT(orders["beginner"] * 2, orders["full"]);
}

}  // namespace
