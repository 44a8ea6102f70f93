#pragma once
// The terrain type of a tile as the level save stores it (the enumeration LandTypes.LandType).
#include <cstdint>

namespace game::persistence {

struct LandTypes {
    enum class LandType : std::int32_t {
        FIELD = 0,
        GRASS = 1,
        GRASS_FIELD = 2,
        SWAMP = 3,
        SWAMP_FIELD = 4,
        STONE = 5,
        STONE_FIELD = 6,
        SAND = 7,
        SAND_FIELD = 8,
        LEVEL2 = 9,
        LEVEL2_FIELD = 10,
        LEVEL3 = 11,
        LEVEL3_FIELD = 12,
        BASE = 13,
        BASE_FIELD = 14,
    };
};

}  // namespace game::persistence
