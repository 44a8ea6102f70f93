#pragma once
// A turret foundation as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct TurretFoundationSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    std::int32_t thisTurretFoundationColumn = 0;
    std::int32_t thisTurretFoundationRow = 0;
    std::int32_t thisTurretCurrentHP = 0;
    std::int32_t thisTurretCurrentMaxHP = 0;
    bool turretFoundationIsDiscovered = false;
    bool turretIsBought = false;
    bool turretIsBuilt = false;
    // A loaded foundation starts with false
    bool buyTurretSignIsShown = false;
    bool turretIsUnderAttackRightNow = false;
    // Turret identifier
    std::int32_t selectedTurretID = 0;

    bool operator==(const TurretFoundationSaveLoad&) const = default;
};

}  // namespace game::persistence
