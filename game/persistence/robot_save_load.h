#pragma once
// A live robot as the level save stores it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"

namespace game::persistence {

struct RobotSaveLoad {
    // Position
    nrbf::NullableArray<float> coordinates;
    // Euler angles in degrees
    nrbf::NullableArray<float> rotation;
    // Not read back
    nrbf::NullableArray<float> localScale;
    // baseID of the mother base
    std::int32_t motherBaseID = 0;
    // botID
    std::int32_t robotTypeID = 0;
    std::int32_t thisRobotLevel = 0;
    float pingForCloudTimer = 0.0f;
    std::int32_t thisRobotCurrentHealth = 0;
    std::int32_t thisRobotMaxHealth = 0;
    std::int32_t thisRobotAttack = 0;
    // Of the movement component
    float maxSpeed = 0.0f;
    // Not read back
    float acceleration = 0.0f;
    float currentSpeedValue = 0.0f;
    // (x, y)
    nrbf::NullableArray<float> currentMoveIncrementDirection;
    // (x, y)
    nrbf::NullableArray<float> currentFaceDirection;

    bool operator==(const RobotSaveLoad&) const = default;
};

}  // namespace game::persistence
