#include "game/bugs/wave_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/time.h"
#include "game/bases/base_script.h"
#include "game/bugs/bug_generator_level0.h"
#include "game/bugs/bug_generator_level1.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/bug_generator_level3.h"
#include "game/bugs/bug_generator_level4.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/z_positions.h"
#include "game/level/battle_fixture.h"
#include "game/robots/main_robot_script.h"

namespace {

using game::BugList;

game::WaveGenerator& Generator(int level) {
    switch (level) {
        case 0: return *game::BugGeneratorLevel0::Instance();
        case 1: return *game::BugGeneratorLevel1::Instance();
        case 2: return *game::BugGeneratorLevel2::Instance();
        case 3: return *game::BugGeneratorLevel3::Instance();
        default: return *game::BugGeneratorLevel4::Instance();
    }
}

std::string Joined(const BugList& list) {
    std::string text;
    for (int id : list) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

class Waves : public game_test::BattleFixture {
protected:
    // The first 'live' bases built and whole; of the others one is destroyed, one never built.
    void SetLiveBases(int live) {
        int index = 0;
        game::ForEachInList<game::BaseScript>(
            Battle().baseList, [&](game::BaseScript& base, engine::SceneObject&) {
                bool whole = index < live;
                base.baseIsBuilt = whole || index % 2 == 1;
                base.baseCurrentHP = whole ? std::max(base.baseMaxHp, 1) : 0;
                ++index;
            });
        ASSERT_EQ(index, 3);
    }
    void AddRobots(int count) {
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* robot = world->CreateObject("robot");
            robot->AddComponent<game::MainRobotScript>();
            Battle().AddThisBotToListOfAllAliveBots(robot);
        }
    }
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) world->Frame(seconds);
    }
    // Every bug of the battle that is not one of the 'before' first entries of the enemies list.
    std::vector<game::MainBugScript*> BugsAfter(std::size_t before) {
        std::vector<game::MainBugScript*> bugs;
        const game::ObjectList& enemies = Battle().GetEnemiesList();
        for (std::size_t i = before; i < enemies.size(); ++i)
            if (enemies[i]) bugs.push_back(enemies[i]->GetComponent<game::MainBugScript>());
        return bugs;
    }
    std::vector<const game::BattleEvent*> WavesStarted() const { return events.OfType("waveStarted"); }

    game::RecordingEventSink events;
};

// Waves 0 to 12 of each level, typed in from the levels' design.
TEST_F(Waves, TheFirstThirteenWavesOfEveryLevelAreItsFixedLists) {
    // clang-format off
    const std::vector<BugList> fixed[5] = {
        {  // level 0
            /*  0 */ {10},
            /*  1 */ {10},
            /*  2 */ {10},
            /*  3 */ {20},
            /*  4 */ {40, 11},
            /*  5 */ {11, 11, 20, 20},
            /*  6 */ {10, 10, 20, 20},
            /*  7 */ {11, 20, 20, 21, 21, 20},
            /*  8 */ {40, 40, 40, 40, 20, 20, 21, 21},
            /*  9 */ {12, 12, 20, 20, 21, 21, 21},
            /* 10 */ {40, 40, 12, 12, 21, 21, 21},
            /* 11 */ {12, 20, 20, 20, 20, 21, 11},
            /* 12 */ {11, 20, 21, 21, 21, 20, 21},
        },
        {  // level 1
            /*  0 */ {10},
            /*  1 */ {10, 10},
            /*  2 */ {10, 10},
            /*  3 */ {10, 20, 11, 11},
            /*  4 */ {40, 41, 11, 20, 21, 21, 21},
            /*  5 */ {11, 11, 11, 21, 21},
            /*  6 */ {11, 11, 21, 21},
            /*  7 */ {11, 11, 12, 21, 21, 22},
            /*  8 */ {41, 41, 41, 41, 21, 21, 21, 21},
            /*  9 */ {13, 21, 21, 21, 21, 21, 21, 21, 22},
            /* 10 */ {12, 13, 21, 21, 21, 22},
            /* 11 */ {41, 13, 21, 21, 21, 21, 22, 13, 42},
            /* 12 */ {41, 13, 21, 21, 22, 22, 21, 22},
        },
        {  // level 2
            /*  0 */ {10},
            /*  1 */ {10, 10},
            /*  2 */ {10, 10, 20, 20},
            /*  3 */ {10, 11, 20, 20, 21, 21},
            /*  4 */ {40, 40, 11, 11, 21, 21},
            /*  5 */ {11, 11, 11, 21, 21, 21, 22},
            /*  6 */ {40, 13, 13, 21, 21, 22},
            /*  7 */ {13, 13, 22, 22, 21, 22},
            /*  8 */ {41, 41, 20, 20, 21, 22, 22, 22},
            /*  9 */ {12, 12, 12, 12, 12, 22, 22, 22},
            /* 10 */ {13, 13, 22, 22, 23, 22},
            /* 11 */ {42, 12, 22, 22, 23, 23, 23, 13},
            /* 12 */ {12, 12, 12, 22, 22, 22, 23, 23, 23},
        },
        {  // level 3
            /*  0 */ {10},
            /*  1 */ {10, 10},
            /*  2 */ {10, 10},
            /*  3 */ {10, 20, 11, 11},
            /*  4 */ {40, 41, 11, 20, 21, 21, 21, 21, 21},
            /*  5 */ {11, 11, 11, 21, 21},
            /*  6 */ {11, 11, 21, 21},
            /*  7 */ {11, 11, 12, 21, 21, 22},
            /*  8 */ {41, 41, 41, 41, 21, 21, 21, 21},
            /*  9 */ {13, 21, 21, 21, 21, 21, 21, 21, 22},
            /* 10 */ {12, 13, 21, 21, 21, 22},
            /* 11 */ {41, 13, 21, 21, 21, 21, 22, 13, 42},
            /* 12 */ {41, 13, 21, 21, 22, 22, 21, 22},
        },
        {  // level 4
            /*  0 */ {60},
            /*  1 */ {60, 10},
            /*  2 */ {10, 10},
            /*  3 */ {10, 20, 61, 11},
            /*  4 */ {40, 40, 40, 41, 61, 20, 21, 21, 21, 21, 21},
            /*  5 */ {11, 11, 61, 21, 21},
            /*  6 */ {61, 61, 61, 11, 21, 21},
            /*  7 */ {61, 11, 12, 21, 21, 22},
            /*  8 */ {61, 41, 41, 41, 41, 41, 21, 21},
            /*  9 */ {13, 21, 21, 21, 21, 21, 21, 61, 61, 22},
            /* 10 */ {12, 63, 21, 21, 21, 22},
            /* 11 */ {41, 63, 21, 21, 21, 21, 22, 13, 42},
            /* 12 */ {41, 63, 21, 21, 22, 22, 21, 22},
        },
    };
    // clang-format on
    // A fixed list draws nothing.
    auto script = engine::Random::ScriptForTesting({});
    for (int level = 0; level < 5; ++level) {
        ASSERT_EQ(fixed[level].size(), 13u);
        for (int wave = 0; wave < 13; ++wave)
            EXPECT_EQ(Generator(level).GetListOfBugTypesForThisWave(wave), fixed[level][wave])
                << "level " << level << " wave " << wave;
    }
    EXPECT_EQ(script.DrawsPastTheEnd(), 0u);
}

TEST_F(Waves, TheDifficultyThinsEasyWavesAndSwellsHardOnes) {
    struct Case {
        int difficulty;
        BugList list;
        std::vector<float> draws;
        // Answers every draw past the scripted ones.
        float thenAlways;
        BugList expected;
        std::size_t drawsMade;
    };
    const BugList seven{10, 11, 12, 13, 20, 21, 22};
    const BugList nine{10, 11, 12, 13, 20, 21, 22, 23, 40};
    const Case cases[] = {
        // trunc(7 x 0.6) = 4 of the shuffled list: draws of 0 swap nothing, draws near 1 swap each
        // entry with the last.
        {1, seven, {}, 0.0f, {10, 11, 12, 13}, 7},
        {1, seven, {}, 0.999f, {22, 10, 11, 12}, 7},
        {1, {10, 20}, {}, 0.999f, {20}, 2},
        // A single bug is never thinned away, and nothing is drawn.
        {1, {10}, {}, 0.999f, {10}, 0},
        // trunc(9 x 0.3) = 2 copies, each drawn over the list as it has grown: the second draw
        // picks entry 9, the first copy.
        {2, nine, {0.0f, 0.95f}, 0.5f, {10, 11, 12, 13, 20, 21, 22, 23, 40, 10, 10}, 2},
        {2, {10, 20, 30}, {}, 0.5f, {10, 20, 30}, 0},
        {0, seven, {}, 0.5f, seven, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + ", " + Joined(c.list));
        Battle().levelDifficulty = c.difficulty;
        BugList list = c.list;
        auto script = engine::Random::ScriptForTesting(c.draws, c.thenAlways);
        Generator(0).ChangeListDependingOnDifficulty(list);
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(script.Taken() + script.DrawsPastTheEnd(), c.drawsMade);
    }
}

// Waves from 13 on, with the random draws scripted: each group takes one draw that picks its
// third, and each wave condition passed takes one more for its chance.
TEST_F(Waves, GeneratedWavesGrowWithEnergyRobotsAndWavesAndShrinkWithLostBases) {
    struct Case {
        const char* what;
        int level;
        int wave;
        int energy;
        int robots;
        int liveBases;
        std::vector<float> draws;
        BugList expected;
    };
    // clang-format off
    const Case cases[] = {
        // what                                                   level wave energy robots bases
        {"level 0, poor and young: one basic group",                  0, 13,  50,  10, 3,
         {0.1f}, {22, 22, 12, 12, 12}},
        {"250 energy: basic and two medium groups",                   1, 13, 250,   0, 3,
         {0.3f, 0.6f, 0.1f}, {22, 22, 13, 13, 12, 11, 11, 11, 10, 10, 10, 22, 22, 22}},
        {"exactly 200 energy, 200 robots, wave 25: one medium group", 1, 25, 200, 200, 3,
         {0.3f, 0.6f}, {22, 22, 13, 13, 12, 11, 11, 11, 10, 10, 10}},
        {"201 robots: two medium groups from two conditions",         1, 13,   0, 201, 3,
         {0.6f, 0.3f, 0.0f}, {42, 42, 22, 22, 12, 12, 13, 22, 22, 22, 22}},
        {"wave 22 of level 2: its chance passes",                     2, 22,   0,   0, 3,
         {0.6f, 0.59f, 0.0f}, {42, 42, 22, 22, 12, 22, 22, 22}},
        {"wave 22 of level 2: its chance fails at 0.6",               2, 22,   0,   0, 3,
         {0.6f, 0.6f}, {42, 42, 22, 22, 12}},
        {"wave 41 of level 0: three chances, the second fails",       0, 41,   0,   0, 3,
         {0.3f, 0.1f, 0.25f, 0.9f, 0.0f, 0.7f}, {21, 21, 21, 21, 21, 13, 13, 13, 41, 41, 12, 12}},
        // 11 bugs, shuffled by draws of 0 (no swap) and cut to trunc(11 x 0.4) and trunc(11 x 0.8).
        {"one live base keeps 4 of 11",                               1, 13, 150,   0, 1,
         {0.3f, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {22, 22, 13, 13}},
        {"two live bases keep 8 of 11",                               1, 13, 150,   0, 2,
         {0.3f, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {22, 22, 13, 13, 12, 11, 11, 11}},
    };
    // clang-format on
    Create(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle().SetEnergy(c.energy);
        Battle().GetListOfRobotObjects().clear();
        AddRobots(c.robots);
        SetLiveBases(c.liveBases);
        auto script = engine::Random::ScriptForTesting(c.draws);
        EXPECT_EQ(Generator(c.level).GetListOfBugTypesForThisWave(c.wave), c.expected);
        EXPECT_EQ(script.Taken(), c.draws.size());
        EXPECT_EQ(script.DrawsPastTheEnd(), 0u);
    }
}

// Wave 13 of each level from the seeded generator, on medium with 450 energy, no robots and all
// three bases: a basic group, then the groups for the energy (levels 0, 2, 3, 4: M M H H; level
// 1: M M H), one draw each and nothing else. Seed 2024 draws 0.577, 0.315, 0.901, 0.880, 0.708:
// the basic group of r >= 0.5, a medium group of 0.25 <= r < 0.5, then the r >= 0.5 groups.
TEST_F(Waves, WaveThirteenOfEveryLevelFromAFixedSeed) {
    const char* golden[5] = {
        "42,42,22,22,12, 12,13, 10,10,10,10,10, 41,41,12,12, 41,41,12,12",
        "42,42,22,22,12, 12,13,22, 11,11,11,10,10,10, 42,42,13,13,13",
        "42,42,22,22,12, 12,13,22, 11,11,11,10,10,10, 42,42,13,13,13, 42,42,13,13,13",
        "41,42,22,22,12, 12,13,22, 11,11,11,10,10,10, 40,42,13,13,13, 40,42,13,13,13",
        "41,42,22,22,12, 62,13,22, 62,62,11,10,10,10, 40,42,63,63,13, 40,42,63,63,13",
    };
    Create(0);
    Battle().SetEnergy(450);
    Battle().GetListOfRobotObjects().clear();
    SetLiveBases(3);
    for (int level = 0; level < 5; ++level) {
        std::string expected = golden[level];
        std::erase(expected, ' ');
        engine::Random::InitState(2024);
        auto counter = engine::Random::ScriptForTesting({});
        EXPECT_EQ(Joined(Generator(level).GetListOfBugTypesForThisWave(13)), expected) << "level " << level;
        EXPECT_EQ(counter.DrawsPastTheEnd(), level == 1 ? 4u : 5u) << "level " << level;
    }
}

TEST_F(Waves, TheFirstWaveComesOnceMoreThan180SecondsHavePassed) {
    Create(0);
    game::WaveGenerator& waves = Generator(0);
    ASSERT_TRUE(waves.isInitiated);
    EXPECT_EQ(waves.numberOfWave, 0);
    EXPECT_LT(waves.timeUntilNextWave, 1.0f);
    // From the battle's first moment; quarter seconds sum exactly to 180.
    waves.timeUntilNextWave = 0;
    std::size_t before = Battle().GetEnemiesList().size();
    Frames(720);
    EXPECT_EQ(waves.timeUntilNextWave, 180.0f);
    EXPECT_TRUE(WavesStarted().empty());
    EXPECT_EQ(Battle().GetEnemiesList().size(), before);

    Frames(1);
    auto started = WavesStarted();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->IntOr("wave", -1), 0);
    EXPECT_EQ(std::get<std::string>(*started[0]->Find("bugs")), "10");
    EXPECT_EQ(started[0]->Find("wasps"), nullptr);
    std::vector<game::MainBugScript*> bugs = BugsAfter(before);
    ASSERT_EQ(bugs.size(), 1u);
    ASSERT_NE(bugs[0], nullptr);
    EXPECT_EQ(bugs[0]->bugID, 10);
    EXPECT_EQ(bugs[0]->transform().parent(),
              game::NamesHolder::Instance()->battleScreenItemsBugsHolder.Get());
    EXPECT_EQ(waves.numberOfWave, 1);
    EXPECT_EQ(waves.timeUntilNextWave, 0.0f);

    // The next one 180 s later again.
    Frames(720);
    EXPECT_EQ(WavesStarted().size(), 1u);
    Frames(1);
    ASSERT_EQ(WavesStarted().size(), 2u);
    EXPECT_EQ(WavesStarted()[1]->IntOr("wave", -1), 1);
}

// Each bug draws its turn, its distance and its depth, in that order.
TEST_F(Waves, ABugStartsTurnedFromTheWaveAtItsDrawnDistanceAndDepth) {
    Create(0);
    std::size_t before = Battle().GetEnemiesList().size();
    game::WaveGenerator& waves = Generator(0);
    // Wave 0 is one bug; the wave comes from straight up (0.5, 1), the bug turned the full 20
    // degrees clockwise, at the nearest distance and the deepest depth.
    {
        auto script = engine::Random::ScriptForTesting({0.5f, 1.0f, 1.0f, 0.0f, 1.0f});
        waves.GenerateWave();
        EXPECT_EQ(script.Taken(), 5u);
    }
    std::vector<game::MainBugScript*> bugs = BugsAfter(before);
    ASSERT_EQ(bugs.size(), 1u);
    engine::Vector3 p = bugs[0]->transform().position();
    float range = 1.1f * 112 * 0.5f;
    float turn = 20 * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(p.x, std::sin(turn) * range, 1e-3f);
    EXPECT_NEAR(p.y, std::cos(turn) * range, 1e-3f);
    EXPECT_NEAR(p.z, game::ZPositions::bugsZ + 0.02f, 1e-6f);
    ASSERT_EQ(WavesStarted().size(), 1u);
    EXPECT_EQ(std::get<std::string>(*WavesStarted()[0]->Find("side")), "north");
}

TEST_F(Waves, EveryBugOfAWaveStartsNearItsDirectionOutsideTheMap) {
    struct Case {
        float r1, r2;
        const char* side;
    };
    const Case cases[] = {
        {0.9f, 0.6f, "east"}, {0.1f, 0.4f, "west"}, {0.6f, 0.95f, "north"}, {0.45f, 0.0f, "south"}};
    Create(4, 2);
    game::WaveGenerator& waves = Generator(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        events.events.clear();
        std::size_t before = Battle().GetEnemiesList().size();
        // Wave 4 of level 4 has 11 bugs and gains 3 copies on hard before the direction is
        // drawn; the seeded generator draws for each bug.
        waves.numberOfWave = 4;
        {
            auto script = engine::Random::ScriptForTesting({0.5f, 0.5f, 0.5f, c.r1, c.r2});
            waves.GenerateWave();
        }
        std::vector<game::MainBugScript*> bugs = BugsAfter(before);
        ASSERT_EQ(bugs.size(), 14u);
        float dx = c.r1 - 0.5f, dy = c.r2 - 0.5f;
        float dLength = std::hypot(dx, dy);
        for (game::MainBugScript* bug : bugs) {
            ASSERT_NE(bug, nullptr);
            engine::Vector3 p = bug->transform().position();
            float distance = std::hypot(p.x, p.y);
            EXPECT_GE(distance, 1.1f * 56 - 1e-3f);
            EXPECT_LE(distance, 1.5f * 56 + 1e-3f);
            float cosine = (p.x * dx + p.y * dy) / (distance * dLength);
            EXPECT_GE(cosine, std::cos(20.001f * std::numbers::pi_v<float> / 180));
            EXPECT_GE(p.z, game::ZPositions::bugsZ);
            EXPECT_LE(p.z, game::ZPositions::bugsZ + 0.02f);
        }
        auto started = WavesStarted();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(std::get<std::string>(*started[0]->Find("side")), c.side);
        std::string ids;
        for (game::MainBugScript* bug : bugs) ids += (ids.empty() ? "" : ",") + std::to_string(bug->bugID);
        EXPECT_EQ(std::get<std::string>(*started[0]->Find("bugs")), ids);
        EXPECT_EQ(started[0]->IntOr("wave", -1), 4);
    }
}

TEST_F(Waves, LevelTwoSendsWaspsOfTheNextRowAHundredGameSecondsAfterEachGroundWave) {
    Create(2);
    game::WaveGenerator& waves = Generator(2);
    // The ground wave 0 on the next frame.
    waves.timeUntilNextWave = 180;
    Frames(1);
    ASSERT_EQ(WavesStarted().size(), 1u);
    std::size_t before = Battle().GetEnemiesList().size();

    // 99.75 s of game time with a 10-s pause in the middle: nothing yet.
    Frames(200);
    engine::Time::SetTimeScale(0);
    Frames(40);
    engine::Time::SetTimeScale(1);
    Frames(199);
    EXPECT_EQ(WavesStarted().size(), 1u);
    EXPECT_EQ(Battle().GetEnemiesList().size(), before);
    // The ground timer held through the pause as well.
    EXPECT_FLOAT_EQ(waves.timeUntilNextWave, 99.75f);

    Frames(1);
    auto started = WavesStarted();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(std::get<std::string>(*started[1]->Find("bugs")), "50,50");
    EXPECT_EQ(started[1]->IntOr("wave", -1), 1);
    ASSERT_NE(started[1]->Find("wasps"), nullptr);
    EXPECT_EQ(std::get<bool>(*started[1]->Find("wasps")), true);
    std::vector<game::MainBugScript*> wasps = BugsAfter(before);
    ASSERT_EQ(wasps.size(), 2u);
    for (game::MainBugScript* wasp : wasps) EXPECT_EQ(wasp->bugID, 50);
    // The wasps count no wave of their own.
    EXPECT_EQ(waves.numberOfWave, 1);
}

TEST_F(Waves, WaspRowsFromTwentyOneOnAndNegativeOnesAreTheLastRow) {
    game::BugGeneratorLevel2& waves = *game::BugGeneratorLevel2::Instance();
    const BugList last{54, 54, 54, 54, 54};
    EXPECT_EQ(waves.GetListOfWaspTypesForThisWave(0), (BugList{50}));
    EXPECT_EQ(waves.GetListOfWaspTypesForThisWave(10), (BugList{52, 52, 51, 52}));
    EXPECT_EQ(waves.GetListOfWaspTypesForThisWave(16), (BugList{54, 53, 53, 53, 53}));
    for (int wave : {20, 21, 22, 500, -1}) EXPECT_EQ(waves.GetListOfWaspTypesForThisWave(wave), last) << wave;
}

}  // namespace
