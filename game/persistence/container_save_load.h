#pragma once
// A container as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct ContainerSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    // 0 plain, 1 lockable
    std::int32_t type = 0;
    // false for type 0
    bool thisContainerIsLocked = false;
    // 0 for type 0
    std::int32_t thisContainerStartingHealth = 0;
    // 100 for type 0
    std::int32_t thisContainerCurrentHealth = 0;

    bool operator==(const ContainerSaveLoad&) const = default;
};

}  // namespace game::persistence
