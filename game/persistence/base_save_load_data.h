#pragma once
// A base as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct BaseSaveLoadData {
    // Position (x, y, z)
    nrbf::NullableArray<float> coordinates;
    // x, y, z of the rotation quaternion; not read back
    nrbf::NullableArray<float> rotation;
    // Not read back
    nrbf::NullableArray<float> localScale;
    // Displayed name
    std::string baseName;
    // 0 to 2
    std::int32_t baseID = 0;
    std::int32_t thisBaseColumn = 0;
    std::int32_t thisBaseRow = 0;
    // botIDs waiting, first to be made first
    nrbf::NullableIntList productionQueueList;
    bool baseIsProducingBot = false;
    // Seconds spent on the robot in production
    float productionTimer = 0.0f;
    float checkIfCanShowBuyBasePopUpTimer = 0.0f;
    // Written; a loaded base starts with false
    bool buyBaseSignIsShown = false;
    bool baseIsBought = false;
    bool baseIsBuilt = false;
    bool baseIsDiscovered = false;
    std::int32_t baseCurrentHP = 0;
    std::int32_t baseMaxHp = 0;
    float baseHasbeenAttackedTimer = 0.0f;
    bool baseIsUnderAttackRightNow = false;

    bool operator==(const BaseSaveLoadData&) const = default;
};

}  // namespace game::persistence
