// Whole battles in which the colony spends its energy on the map, run headless through the
// command line with the order files of docs/orders/: a ruin bought and raised into a base that
// produces, a cannon and a rocket launcher raised by builders that bring down the first waves, a
// fire trap set off by the first wave, and supply crates opened for the energy all this costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "sim_run.h"

namespace {

using app_test::Lines;
using app_test::RunSimWithFiles;
using app_test::SimRun;

// One line of the events file.
struct Event {
    std::string line;
    double t = NAN;

    bool Is(const std::string& type) const {
        return line.find("\"type\":\"" + type + "\"") != std::string::npos;
    }
    double Number(const std::string& key) const {
        std::smatch m;
        if (!std::regex_search(line, m, std::regex("\"" + key + "\":([-0-9.e+]+)"))) return NAN;
        return std::stod(m[1]);
    }
    bool Has(const std::string& keyAndValue) const { return line.find(keyAndValue) != std::string::npos; }
};

std::vector<Event> Events(const SimRun& run) {
    std::vector<Event> events;
    for (const std::string& line : Lines(run.events)) {
        Event event{line};
        event.t = event.Number("t");
        events.push_back(event);
    }
    return events;
}

// The first event of the type for which 'accept' holds, at or after 'from'; nothing when none.
const Event* First(const std::vector<Event>& events, const std::string& type, double from = 0,
                   const std::function<bool(const Event&)>& accept = nullptr) {
    for (const Event& event : events)
        if (event.Is(type) && event.t >= from && (!accept || accept(event))) return &event;
    return nullptr;
}

SimRun Defence(int level, double seconds, const std::string& ordersFile) {
    const std::string orders = std::string(TAVRENHOLD_SOURCE_DIR) + "/docs/orders/" + ordersFile;
    EXPECT_TRUE(std::ifstream(orders).good()) << orders;
    SimRun run = RunSimWithFiles({"--level", std::to_string(level), "--seed", "1", "--seconds",
                                  std::to_string(seconds), "--orders", orders},
                                 "defence" + std::to_string(level));
    EXPECT_EQ(run.code, 0) << run.err;
    // Every order of these files is one the game takes.
    EXPECT_EQ(run.events.find("\"type\":\"orderRefused\""), std::string::npos) << run.events;
    return run;
}

// A builder working alone adds 2 hit points a second to a foundation: the 100 of a turret take
// it 50 s of work at the least.
constexpr double kOneBuilderTurretSeconds = 50;

// A bug the cannon or launcher on the map brought down: it died to something other than a robot
// within a second of a shot.
bool KilledByATurret(const std::vector<Event>& events, const Event& death) {
    if (!death.Has("\"by\":\"other\"")) return false;
    return First(events, "turretShot", death.t - 4, [&](const Event& shot) {
               return shot.t <= death.t && shot.Number("bugID") == death.Number("bugID");
           }) != nullptr;
}

// The times of the events for which 'accept' holds, in order.
std::vector<double> TimesOf(const std::vector<Event>& events, const std::string& type,
                            const std::function<bool(const Event&)>& accept = nullptr) {
    std::vector<double> times;
    for (const Event& event : events)
        if (event.Is(type) && (!accept || accept(event))) times.push_back(event.t);
    return times;
}

// Every effect sounds exactly when what it tells of happens, once each time.
void ExpectEachSoundWithItsCause(const std::vector<Event>& events) {
    auto sound = [&](const char* name) {
        return TimesOf(events, "soundPlayed",
                       [&](const Event& e) { return e.Has(std::string("\"name\":\"") + name + "\""); });
    };
    auto shotOfKind = [&](int kind) {
        return TimesOf(events, "turretShot", [&](const Event& e) { return e.Number("kind") == kind; });
    };
    std::vector<double> built = TimesOf(events, "baseBuilt");
    for (const char* type : {"turretBuilt", "trapBuilt"})
        for (double t : TimesOf(events, type)) built.push_back(t);
    std::sort(built.begin(), built.end());
    EXPECT_EQ(sound("BuildComplete"), built);
    EXPECT_EQ(sound("CannonShot"), shotOfKind(0));
    EXPECT_EQ(sound("RocketLaunch"), shotOfKind(1));
    EXPECT_EQ(sound("BringEnergyOrOre"), TimesOf(events, "energyDelivered"));
    EXPECT_EQ(sound("BringOre"), TimesOf(events, "oreDelivered"));
    EXPECT_EQ(sound("BugDeath"), TimesOf(events, "bugDied"));
    EXPECT_EQ(sound("ContainerOpen"), TimesOf(events, "containerOpened"));
    // A bite is a hit on a base; exploding bugs hit bases without biting.
    EXPECT_LE(sound("BugAttack").size(), TimesOf(events, "baseHit").size());
}

TEST(DefenceBattle, ARuinBoughtOnLevel0IsRaisedIntoABaseThatProduces) {
    SimRun run = Defence(0, 400, "ruin-level0.txt");
    std::vector<Event> events = Events(run);
    ExpectEachSoundWithItsCause(events);
    const Event* bought =
        First(events, "baseBought", 0, [](const Event& e) { return e.Number("baseID") == 1; });
    ASSERT_NE(bought, nullptr);
    const Event* built =
        First(events, "baseBuilt", bought->t, [](const Event& e) { return e.Number("baseID") == 1; });
    ASSERT_NE(built, nullptr);
    const Event* made =
        First(events, "robotProduced", built->t, [](const Event& e) { return e.Number("baseID") == 1; });
    ASSERT_NE(made, nullptr);
    EXPECT_NE(run.state.find("{\"baseID\":1,"), std::string::npos);

    // The crates the orders opened paid for the second builder.
    int opened = 0;
    for (const Event& event : events) {
        if (!event.Is("containerOpened")) continue;
        ++opened;
        const double reward = event.Number("reward");
        if (event.Has("\"kind\":\"energy\""))
            EXPECT_TRUE(reward >= 5 && reward <= 29) << event.line;
        else
            EXPECT_TRUE(reward >= 1 && reward <= 19) << event.line;
    }
    EXPECT_EQ(opened, 4);
    EXPECT_NE(First(events, "robotProduced", 151, [](const Event& e) { return e.Number("kind") == 4; }),
              nullptr);
}

TEST(DefenceBattle, ACannonRaisedByTwoBuildersOnLevel1BringsDownTheFirstWave) {
    SimRun run = Defence(1, 240, "cannon-level1.txt");
    std::vector<Event> events = Events(run);
    ExpectEachSoundWithItsCause(events);
    const Event* bought = First(events, "turretBought");
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->Has("\"kind\":0"));
    const Event* built = First(events, "turretBuilt", bought->t);
    ASSERT_NE(built, nullptr);
    EXPECT_LT(built->t - bought->t, kOneBuilderTurretSeconds) << "two builders share the work";
    const Event* wave = First(events, "waveStarted");
    ASSERT_NE(wave, nullptr);
    EXPECT_LT(built->t, wave->t);
    const Event* kill = First(events, "bugDied", wave->t, [&](const Event& e) {
        return e.Number("bugID") == 10 && KilledByATurret(events, e);
    });
    EXPECT_NE(kill, nullptr) << run.events;
    EXPECT_NE(run.state.find("\"turrets\":[{"), std::string::npos);
}

TEST(DefenceBattle, ARocketLauncherOnLevel2HitsMovingBugsAndWasps) {
    SimRun run = Defence(2, 330, "rockets-level2.txt");
    std::vector<Event> events = Events(run);
    ExpectEachSoundWithItsCause(events);
    const Event* built = First(events, "turretBuilt");
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->Has("\"kind\":1"));
    const Event* wave = First(events, "waveStarted");
    ASSERT_NE(wave, nullptr);
    // The marching bug and the flying wasps are hit where they are when the rocket reaches them.
    const Event* hit =
        First(events, "rocketHit", wave->t, [](const Event& e) { return e.Number("bugs") >= 1; });
    EXPECT_NE(hit, nullptr);
    const Event* wasps = First(events, "waveStarted", wave->t + 1);
    ASSERT_NE(wasps, nullptr);
    EXPECT_TRUE(wasps->Has("\"wasps\":true"));
    const Event* wasp = First(events, "bugDied", wasps->t, [&](const Event& e) {
        return e.Number("bugID") == 50 && KilledByATurret(events, e);
    });
    EXPECT_NE(wasp, nullptr) << run.events;
}

TEST(DefenceBattle, AFireTrapOnLevel3IsBoughtBuiltAndSetOffByTheFirstWave) {
    SimRun run = Defence(3, 300, "trap-level3.txt");
    std::vector<Event> events = Events(run);
    ExpectEachSoundWithItsCause(events);
    const Event* bought = First(events, "trapBought");
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->Has("\"kind\":1"));
    const Event* built = First(events, "trapBuilt", bought->t);
    ASSERT_NE(built, nullptr);
    const Event* wave = First(events, "waveStarted");
    ASSERT_NE(wave, nullptr);
    EXPECT_LT(built->t, wave->t);
    const Event* blast = First(events, "trapExploded", wave->t);
    ASSERT_NE(blast, nullptr);
    EXPECT_GE(blast->Number("bugs"), 1);
    EXPECT_EQ(blast->Number("column"), bought->Number("column"));
    // A fire trap takes three quarters of a bug's health and never kills it.
    EXPECT_EQ(First(events, "bugDied", blast->t, [&](const Event& e) { return e.t == blast->t; }), nullptr);
}

}  // namespace
