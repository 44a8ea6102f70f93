#pragma once
// An ore deposit as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct OreSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    std::int32_t thisOreColumn = 0;
    std::int32_t thisOreRow = 0;
    std::int32_t oreToStage2From1 = 0;
    std::int32_t oreToStage1From0 = 0;
    std::int32_t currentOre = 0;
    std::int32_t stage = 0;
    bool oreIsDiscovered = false;

    bool operator==(const OreSaveLoad&) const = default;
};

}  // namespace game::persistence
