#pragma once
// A dead bug lying on the map as an energy source.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct DeadBugSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    // Euler angles in degrees
    nrbf::NullableArray<float> rotation;
    // Not read back
    nrbf::NullableArray<float> localScale;
    // The dead bug's bugID
    std::int32_t bugType = 0;
    // Energy it still holds
    std::int32_t energyleft = 0;

    bool operator==(const DeadBugSaveLoad&) const = default;
};

}  // namespace game::persistence
