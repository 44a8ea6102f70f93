#pragma once
// Balance of the turret kinds, indexed by turret kind (0 cannon, 1 rocket launcher, 2 ore
// generator, 3 energy generator) and level.
#include <array>
#include <string_view>

namespace game {

struct TurretData {
    static constexpr int turretMaxHP = 100;
    static constexpr int energyToBuyTurret = 20;
    // Shooters: damage per second of fire (one shot deals this times secondsPerShot).
    // Generators: ore or energy per production cycle. [kind][level]
    static constexpr std::array<std::array<int, 7>, 4> turretAttack{{
        {6, 10, 14, 20, 26, 34, 44},
        {2, 3, 4, 6, 8, 11, 14},
        {1, 2, 3, 4, 5, 6, 7},
        {2, 3, 4, 5, 6, 7, 8},
    }};
    // Ore price of raising a kind from level l to l + 1: [kind][l].
    static constexpr std::array<std::array<int, 6>, 4> turretUpgradePrice{{
        {30, 60, 140, 350, 500, 700},
        {50, 100, 200, 500, 700, 1000},
        {50, 100, 200, 500, 700, 1000},
        {100, 150, 300, 700, 700, 1000},
    }};
    // The NUMBER of levels (levels run 0 to this - 1), unlike BotData.maxBotlevel.
    static constexpr std::array<int, 4> maxTurretlevel{7, 7, 7, 4};
    // Seconds between shots or production cycles.
    static constexpr std::array<float, 4> secondsPerShot{4.0f, 4.0f, 9.0f, 9.0f};
    static constexpr std::array<std::string_view, 4> turretNameCode{"cannon", "rocketLauncher", "oreGen",
                                                                    "energyGen"};
};

}  // namespace game
