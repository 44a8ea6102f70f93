/*
 * Supplies the wave table of level 0 to the shared wave generator; the code here is pure data, and
 * choosing and sending the waves is left to the base class.
 */
#include "game/bugs/bug_generator_level0.h"

namespace game {
namespace {

constexpr WaveStrength M = WaveStrength::MEDIUM;
constexpr WaveStrength H = WaveStrength::HARD;

}  // namespace

// The table is built on the first call and the same one is returned by reference afterwards. The
// threshold rows add up: a byEnergy value of 350 passes 100, 200 and 300, giving two medium groups
// and one hard, while exactly 300 gives only the two medium ones.
const WaveTable& BugGeneratorLevel0::Table() const {
    // clang-format off
    static const WaveTable table{
        .fixedWaves = {{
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
        }},
        // Each group: r < 0.25, 0.25 <= r < 0.5, r >= 0.5.
        .basic  = {{22, 22, 12, 12, 12}, {21, 21, 21, 21, 21}, {42, 42, 22, 22, 12}},
        .medium = {{22, 22}, {12, 13}, {10, 10, 10, 10, 10}},
        .hard   = {{23, 22}, {13, 13, 13}, {41, 41, 12, 12}},
        // A group for each value strictly above the number.
        .byEnergy = {{100, M}, {200, M}, {300, H}, {400, H}},
        .byRobots = {{200, M}, {250, H}, {300, H}, {350, H}, {400, H}},
        .byWave   = {{25, H}, {30, H}, {40, H}},
    };
    // clang-format on
    return table;
}

}  // namespace game
