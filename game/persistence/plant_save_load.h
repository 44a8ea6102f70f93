#pragma once
// A plant as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct PlantSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    // Quaternion x, y, z; not read back
    nrbf::NullableArray<float> rotation;
    // Not read back
    nrbf::NullableArray<float> localScale;
    // Selects the template
    std::int32_t plantType = 0;
    bool wasAttacked = false;
    std::int32_t maxStage = 0;
    // Growth stage
    std::int32_t stage = 0;
    float existenceTime = 0.0f;
    float timeToChangeOneStage = 0.0f;
    float randomGrowTimeCoefficient = 0.0f;
    std::int32_t plantColumn = 0;
    std::int32_t plantRow = 0;

    bool operator==(const PlantSaveLoad&) const = default;
};

}  // namespace game::persistence
