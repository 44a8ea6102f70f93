#pragma once
// One cell of the fog-of-war grid as the level save stores it (4 x 4 tiles).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct CloudCell {
    enum class CloudType : std::int32_t {
        EMPTY = 0,
        FULL = 1,
        ONE_SIDE = 2,
        TWO_SIDES = 3,
        THREE_SIDES = 4,
        FOUR_SIDES = 5,
        OPPOSITE_SIDES = 6,
    };

    CloudType cloudType = CloudType::EMPTY;
    // Quarter turns, 0 to 3, clockwise
    std::int32_t cloudRotation = 0;

    bool operator==(const CloudCell&) const = default;
};

}  // namespace game::persistence
