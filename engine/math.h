#pragma once
// Small value types of the scene: vectors, a rotation about the view axis, colours.
#include <cmath>

namespace engine {

inline constexpr float kDegToRad = 0.017453292f;

// An angle in degrees brought into [0, 360).
inline float Wrap360(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Unit vector, or zero for vectors too short to have a direction.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// v turned counter-clockwise by the angle in degrees.
inline Vector2 RotateDegrees(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Save records keep rotations as quaternions and as Euler angles; the scene only ever turns
// objects about the view axis (z), so both are views of one angle in degrees.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
    static Quaternion FromEulerZ(float degrees) {
        float half = degrees * 0.5f * kDegToRad;
        return {0, 0, std::sin(half), std::cos(half)};
    }
    // The z Euler angle in [0, 360).
    float EulerZ() const { return Wrap360(2.0f * std::atan2(z, w) * 57.29578f); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
