#pragma once
// Balance of the robot kinds, indexed by botID (0 loader, 1 miner, 2 fighter, 3 defender,
// 4 builder) and, for the two-dimensional tables, by upgrade level.
#include <array>
#include <string_view>

namespace game {

struct BotData {
    // Energy price of one robot.
    static constexpr std::array<int, 5> botProductionPrice{5, 20, 10, 20, 40};
    // Ore price of raising a kind from level l to l + 1: [botID][l].
    static constexpr std::array<std::array<int, 4>, 5> botUpgradePrice{{
        {10, 50, 350, 600},
        {20, 70, 200, 500},
        {10, 50, 250, 600},
        {10, 50, 250, 600},
        {15, 100, 200, 300},
    }};
    // Top speed handed to the movement component: [botID][level].
    static constexpr std::array<std::array<float, 5>, 5> botSpeed{{
        {1.44f, 1.8f, 2.07f, 2.34f, 2.61f},
        {1.44f, 1.8f, 2.07f, 2.34f, 2.61f},
        {1.7f, 2.1f, 2.5f, 2.9f, 3.25f},
        {0.9f, 1.26f, 1.62f, 1.98f, 2.34f},
        {1.62f, 2.16f, 2.7f, 3.24f, 3.78f},
    }};
    // Work per trip or blow: energy carried, ore dug, damage dealt, hit points repaired.
    static constexpr std::array<std::array<int, 5>, 5> botAttack{{
        {1, 1, 1, 2, 2},
        {1, 1, 1, 2, 2},
        {2, 2, 2, 3, 3},
        {2, 2, 2, 3, 3},
        {1, 1, 2, 2, 3},
    }};
    static constexpr std::array<std::array<int, 5>, 5> botHealth{{
        {10, 15, 20, 25, 30},
        {10, 15, 20, 25, 30},
        {5, 8, 11, 14, 19},
        {11, 18, 23, 29, 35},
        {10, 15, 20, 25, 30},
    }};
    // Highest level of each kind; an upgrade is offered while the level is below it.
    static constexpr std::array<int, 5> maxBotlevel{4, 4, 4, 4, 4};
    // Translation keys of the names; key + "Info" is the description.
    static constexpr std::array<std::string_view, 5> botNameCode{"loader", "miner", "fighter", "defender",
                                                                 "builder"};
};

}  // namespace game
