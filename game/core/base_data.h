#pragma once
// Balance of the bases: production times, production-speed upgrades, prices, hit points, names.
#include <array>
#include <string_view>

namespace game {

struct BaseData {
    // Seconds to finish one robot, by BattleData.levelOfProductionSpeed.
    static constexpr std::array<float, 3> timeOfProductionDependingOnLevel{3.0f, 1.2f, 0.2f};
    // Ore price of the next production-speed level, by the current level.
    static constexpr std::array<int, 2> upgradePriceInOre{20, 200};
    static constexpr int maxBaseLevel = 2;
    static constexpr int energyToBuyNewBase = 10;
    static constexpr int maxBaseHealth = 400;
    // Label of each base by baseID; a battle has bases 0 to 2, so only "1" to "3" are ever shown.
    static constexpr std::array<std::string_view, 21> baseNames{"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                                "8",  "9",  "10", "11", "12", "13", "14",
                                                                "15", "16", "17", "18", "19", "20", "21"};
};

}  // namespace game
