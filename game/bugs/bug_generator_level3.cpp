/*
 * Supplies the wave table of level 3 to the shared wave generator; like level 0 it adds only data,
 * with no step of its own after a scheduled wave.
 */
#include "game/bugs/bug_generator_level3.h"

namespace game {
namespace {

constexpr WaveStrength M = WaveStrength::MEDIUM;
constexpr WaveStrength H = WaveStrength::HARD;

}  // namespace

// Built once, on the first call, then shared by reference. The late waves grow through byWave:
// wave 31 passes 18, 21, 25 and 30, giving two medium and two hard groups, while wave 18 itself
// passes none. A byEnergy value of 600 still gives two of each; only above it comes a third hard
// group.
const WaveTable& BugGeneratorLevel3::Table() const {
    // clang-format off
    static const WaveTable table{
        .fixedWaves = {{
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
        }},
        // Each group: r < 0.25, 0.25 <= r < 0.5, r >= 0.5.
        .basic  = {{22, 22, 22, 22, 12}, {22, 22, 13, 13, 12}, {41, 42, 22, 22, 12}},
        .medium = {{22, 22, 22}, {12, 13, 22}, {11, 11, 11, 10, 10, 10}},
        .hard   = {{23, 23}, {13, 13, 13, 13, 13}, {40, 42, 13, 13, 13}},
        // A group for each value strictly above the number.
        .byEnergy = {{100, M}, {200, M}, {300, H}, {400, H}, {600, H}},
        .byRobots = {{200, M}, {200, M}, {250, H}, {300, H}, {350, H}, {400, H}, {450, H}},
        .byWave   = {{18, M}, {21, M}, {25, H}, {30, H}, {40, H}, {45, H}, {50, H}},
    };
    // clang-format on
    return table;
}

}  // namespace game
