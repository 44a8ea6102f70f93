/*
 * Tests a world point against the rectangle in local space, so rotation and scale apply; edges
 * count as inside.
 */
#include "engine/input/touch_area.h"

#include <cmath>

namespace engine {

bool TouchArea::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
    return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace engine
