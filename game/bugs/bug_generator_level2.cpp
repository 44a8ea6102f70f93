/*
 * Supplies the ground waves of level 2 as a table and adds a wasp wave after each scheduled ground
 * wave. The base class calls AfterScheduledWave, which starts a routine that waits and then sends
 * the wasps. The wasp row is chosen from numberOfWave, which is shared with the ground schedule
 * and read only when the wait is over.
 */
#include "game/bugs/bug_generator_level2.h"

#include <array>

namespace game {
namespace {

constexpr WaveStrength M = WaveStrength::MEDIUM;
constexpr WaveStrength H = WaveStrength::HARD;

// The wasps by wave number; the last row stands for every wave from 21 on and for negative ones.
// clang-format off
const std::array<BugList, 22> kWaspWaves{{
    /*  0 */ {50},
    /*  1 */ {50, 50},
    /*  2 */ {50, 50},
    /*  3 */ {50, 51, 51, 51},
    /*  4 */ {50, 50, 51, 51},
    /*  5 */ {51, 51, 51, 52, 52},
    /*  6 */ {51, 51, 51, 51, 52},
    /*  7 */ {51, 51, 52, 52, 52},
    /*  8 */ {51, 51, 52, 52, 52},
    /*  9 */ {52, 51, 51, 52, 52},
    /* 10 */ {52, 52, 51, 52},
    /* 11 */ {52, 52, 51, 51, 51},
    /* 12 */ {52, 52, 52, 51, 51},
    /* 13 */ {52, 52, 52, 52, 51},
    /* 14 */ {52, 52, 52, 52, 52},
    /* 15 */ {53, 53, 53, 53, 53},
    /* 16 */ {54, 53, 53, 53, 53},
    /* 17 */ {54, 54, 53, 53, 53},
    /* 18 */ {54, 54, 54, 53, 53},
    /* 19 */ {54, 54, 54, 54, 53},
    /* 20 */ {54, 54, 54, 54, 54},
    /* 21 */ {54, 54, 54, 54, 54},
}};
// clang-format on

}  // namespace

// A threshold listed twice counts twice: a byRobots value of 260 passes both 200 rows and the 250
// row, giving two medium groups and one hard.
const WaveTable& BugGeneratorLevel2::Table() const {
    // clang-format off
    static const WaveTable table{
        .fixedWaves = {{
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
        }},
        // Each group: r < 0.25, 0.25 <= r < 0.5, r >= 0.5.
        .basic  = {{22, 22, 22, 22, 12}, {22, 22, 13, 13, 12}, {42, 42, 22, 22, 12}},
        .medium = {{22, 22, 22}, {12, 13, 22}, {11, 11, 11, 10, 10, 10}},
        .hard   = {{23, 23}, {13, 13, 13, 13, 13}, {42, 42, 13, 13, 13}},
        // A group for each value strictly above the number.
        .byEnergy = {{100, M}, {200, M}, {300, H}, {400, H}},
        .byRobots = {{200, M}, {200, M}, {250, H}, {300, H}, {350, H}, {400, H}, {450, H}},
        .byWave   = {{21, M}, {25, H}, {30, H}, {40, H}},
    };
    // clang-format on
    return table;
}

// Returns at once, as the waiting happens inside the routine. Each call starts its own routine, so
// a further ground wave does not cancel wasps still waiting.
void BugGeneratorLevel2::AfterScheduledWave() { StartRoutine(GenerateWaspsAfterDelay(kWaspDelaySeconds)); }

engine::Routine BugGeneratorLevel2::GenerateWaspsAfterDelay(float delay) {
    co_await engine::Wait(delay);
    GenerateWaspsWave();
}

// The wave number is taken now, not when the routine began: if another ground wave has counted
// itself during the wait, these wasps come from the later row.
void BugGeneratorLevel2::GenerateWaspsWave() {
    // A copy of the row, so the difficulty change below cannot alter kWaspWaves for later waves.
    BugList list = GetListOfWaspTypesForThisWave(numberOfWave);
    ChangeListDependingOnDifficulty(list);
    SendWave(list, numberOfWave, true);
}

BugList BugGeneratorLevel2::GetListOfWaspTypesForThisWave(int waveNumber) const {
    int last = static_cast<int>(kWaspWaves.size()) - 1;
    // With 22 rows, last is 21: wave 20 takes row 20, while waves 35 and -1 both take row 21. The
    // negative test must stay, because the array index is unsigned and -1 would land far outside
    // the array.
    return kWaspWaves[waveNumber < 0 || waveNumber > last ? last : waveNumber];
}

}  // namespace game
