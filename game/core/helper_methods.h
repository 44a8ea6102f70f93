#pragma once
// The game's angle and distance conventions. A direction on the map is a clockwise angle in
// degrees from straight up: up 0, right 90, down 180, left 270. Depth (z) never counts in a
// distance.
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/singleton_mono.h"

namespace game {

class HelperMethods : public SingletonMono<HelperMethods> {
public:
    // Clockwise angle of the direction from straight up, in [0, 360).
    float TransformDirectionToDegreesClockWise(engine::Vector2 direction) const;
    engine::Vector2 RadianToVector2(float radian) const;
    // The unit vector at that clockwise angle from up: (sin degree, cos degree).
    engine::Vector2 DegreeToVector2(float degree) const;
    // A unit vector turned clockwise by angle degrees from v (negative turns counter-clockwise).
    engine::Vector2 RotateVector2ByThisAngle(engine::Vector2 vector2, float angle) const;
    // Normalised (u1, u2) of two uniform draws: between straight up and straight right.
    engine::Vector2 GetRandomVector2() const;
    float GetDistanceBetweenTwoVector3(engine::Vector3 v3_1, engine::Vector3 v3_2) const;
    float GetDistanceBetweenTwoTransforms(const engine::Transform& transform1,
                                          const engine::Transform& tarnsform2) const;
    float GetDistanceBetweenTwoGameObjects(const engine::SceneObject& object1,
                                           const engine::SceneObject& object2) const;
    // The entry nearest to object1 in the map plane; empty entries are skipped, ties keep the
    // earlier entry, and nothing 9999 or more away is chosen.
    engine::SceneObject* GetClosestGameObjectFromList(
        const engine::SceneObject& object1, const std::vector<engine::Ref<engine::SceneObject>>& list1) const;
};

}  // namespace game
