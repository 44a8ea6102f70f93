#include "game/robots/defender_script.h"

#include "engine/math.h"
#include "engine/random.h"
#include "game/core/helper_methods.h"
#include "game/core/unit_vector.h"

namespace game {

engine::Vector3 DefenderScript::FindWayPointDependingOnDistanceFromBase() {
    engine::Vector3 here = transform().position();
    const HelperMethods* helpers = HelperMethods::Instance();
    if (!helpers) return here;
    // Without a mother base the defender patrols around the map's centre.
    engine::Vector3 home = motherBase ? motherBase->transform().position() : engine::Vector3{};
    engine::Vector2 fromHome{here.x - home.x, here.y - home.y};
    float distance = fromHome.Magnitude();
    // The way home turned a quarter counter-clockwise: following it circles the base clockwise.
    float homeward = helpers->TransformDirectionToDegreesClockWise(fromHome * -1.0f) - 90;
    if (homeward > 360) homeward -= 360;
    engine::Vector2 tangent = helpers->RadianToVector2((homeward + 90) * engine::kDegToRad);
    auto radius = static_cast<float>(engine::Random::Range(kPatrolRadiusFrom, kPatrolRadiusTo + 1));
    // Inward when farther than the radius, outward when nearer.
    engine::Vector2 direction = tangent - UnitVector(fromHome) * ((distance - radius) / radius) +
                                GetNormalizedRandomVector2() * kPatrolNoise;
    return {here.x + waypointDistance * direction.x, here.y + waypointDistance * direction.y, here.z};
}

}  // namespace game
