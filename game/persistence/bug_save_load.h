#pragma once
// A live bug (sleeping ones included) as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct BugSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    // Euler angles in degrees
    nrbf::NullableArray<float> rotation;
    // Not read back
    nrbf::NullableArray<float> localScale;
    // Bug kind
    std::int32_t bugID = 0;
    std::int64_t bugUniqueNumber = 0;
    std::int32_t maxHealth = 0;
    std::int32_t thisBugAttack = 0;
    std::int32_t energyAfterDeath = 0;
    float waypointDistance = 0.0f;
    std::int32_t thisBugCurrentHealth = 0;
    bool thisBugWasDiscovered = false;
    float discoveredPingTimer = 0.0f;
    bool thisbugHasAttackedABase = false;
    float timeThisBugIsAlive = 0.0f;
    float maxSpeed = 0.0f;
    // Not read back
    float acceleration = 0.0f;
    float currentSpeedValue = 0.0f;
    // (x, y)
    nrbf::NullableArray<float> currentMoveIncrementDirection;
    // (x, y)
    nrbf::NullableArray<float> currentFaceDirection;

    bool operator==(const BugSaveLoad&) const = default;
};

}  // namespace game::persistence
