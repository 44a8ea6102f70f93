/*
 * Turns map directions into clockwise degrees from up and back, and measures distances in the map
 * plane. RotateVector2ByThisAngle joins the two conversions: vector to angle, add the turn, angle
 * to unit vector. The transform and object distance methods pass positions down to the Vector3
 * version, which the nearest-object search also uses. The methods keep no state between calls.
 */
#include "game/core/helper_methods.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/core/unit_vector.h"

namespace game {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// Unsigned angle in degrees between two vectors; 0 when either has no length.
float UnsignedAngle(engine::Vector2 from, engine::Vector2 to) {
    float denominator = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    float dot = std::clamp((from.x * to.x + from.y * to.y) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * kRadToDeg;
}

}  // namespace

float HelperMethods::TransformDirectionToDegreesClockWise(engine::Vector2 direction) const {
    engine::Vector2 d = UnitVector(direction);
    engine::Vector2 up{0, 1};
    float cross = up.x * d.y - up.y * d.x;
    // The cross product reduces to -d.x, so directions to the right get a negative theta. Right
    // (1, 0) gives -90 and returns 90; left (-1, 0) gives 90 and returns 270.
    float theta = UnsignedAngle(up, d) * (cross >= 0 ? 1.0f : -1.0f);
    return theta > 0 ? 360 - theta : -theta;
}

engine::Vector2 HelperMethods::RadianToVector2(float radian) const {
    return {-std::cos(radian), std::sin(radian)};
}

engine::Vector2 HelperMethods::DegreeToVector2(float degree) const {
    // The 90 degree shift lines RadianToVector2's zero, which points left, up with straight up:
    // degree 90 becomes 180, and (-cos 180, sin 180) is (1, 0), right.
    return RadianToVector2((degree + 90) * kDegToRad);
}

// The length of vector2 is lost, so callers must scale the result themselves. Right (90) turned by
// 300 makes 390, wrapped to 30.
engine::Vector2 HelperMethods::RotateVector2ByThisAngle(engine::Vector2 vector2, float angle) const {
    float a = TransformDirectionToDegreesClockWise(vector2) + angle;
    if (a > 360) a -= 360;
    return DegreeToVector2(a);
}

engine::Vector2 HelperMethods::GetRandomVector2() const {
    float u1 = engine::Random::Value();
    float u2 = engine::Random::Value();
    return UnitVector(engine::Vector2{u1, u2});
}

float HelperMethods::GetDistanceBetweenTwoVector3(engine::Vector3 v3_1, engine::Vector3 v3_2) const {
    float dx = v3_1.x - v3_2.x, dy = v3_1.y - v3_2.y;
    return std::sqrt(dx * dx + dy * dy);
}

float HelperMethods::GetDistanceBetweenTwoTransforms(const engine::Transform& transform1,
                                                     const engine::Transform& tarnsform2) const {
    return GetDistanceBetweenTwoVector3(transform1.position(), tarnsform2.position());
}

float HelperMethods::GetDistanceBetweenTwoGameObjects(const engine::SceneObject& object1,
                                                      const engine::SceneObject& object2) const {
    return GetDistanceBetweenTwoTransforms(object1.transform(), object2.transform());
}

engine::SceneObject* HelperMethods::GetClosestGameObjectFromList(
    const engine::SceneObject& object1, const std::vector<engine::Ref<engine::SceneObject>>& list1) const {
    engine::Vector3 p = object1.transform().position();
    p.z = 0;
    engine::SceneObject* best = nullptr;
    float bestDistance = 9999;
    for (const auto& entry : list1) {
        engine::SceneObject* candidate = entry.Get();
        if (!candidate) continue;
        float d = GetDistanceBetweenTwoVector3(p, candidate->transform().position());
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    // Null when the list holds no live entry within range. An entry that is object1 itself is not
    // skipped and wins at distance 0.
    return best;
}

}  // namespace game
