#pragma once
// A trap foundation as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct TrapFoundationSaveLoad {
    // The foundation's tile, used to place it
    std::int32_t col = 0;
    std::int32_t row = 0;
    // The same tile again
    std::int32_t thisTrapFoundationColumn = 0;
    std::int32_t thisTrapFoundationRow = 0;
    bool trapFoundationIsDiscovered = false;
    bool trapIsBought = false;
    bool trapIsBuilt = false;
    // A loaded foundation starts with false
    bool buyTrapSignIsShown = false;
    float checkIfCanShowBuyTrapPopUpTimer = 0.0f;
    // Trap identifier
    std::int32_t selectedTrapID = 0;
    std::int32_t thisTrapCurrentHP = 0;
    std::int32_t thisTrapMaxHP = 0;
    float timeUntilExplosion = 0.0f;

    bool operator==(const TrapFoundationSaveLoad&) const = default;
};

}  // namespace game::persistence
