#pragma once
// Unit vectors for steering and aiming. A vector shorter than kShortestDirection has no
// direction: its unit vector is zero (and its clockwise angle 0), never a division by a length
// near zero. An order whose target is where the robot already stands is such a vector.
#include <cmath>

#include "engine/math.h"

namespace game {

inline constexpr float kShortestDirection = 1e-5f;

inline bool HasDirection(engine::Vector2 v) { return v.Magnitude() >= kShortestDirection; }

inline engine::Vector2 UnitVector(engine::Vector2 v) {
    float length = v.Magnitude();
    if (!(length >= kShortestDirection) || !std::isfinite(length)) return {};
    return {v.x / length, v.y / length};
}

// In three dimensions, depth included.
inline engine::Vector3 UnitVector(engine::Vector3 v) {
    float length = v.Magnitude();
    if (!(length >= kShortestDirection) || !std::isfinite(length)) return {};
    return {v.x / length, v.y / length, v.z / length};
}

inline float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace game
