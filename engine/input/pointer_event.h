#pragma once
// What a touch area's pointer hooks receive.
#include "engine/math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;          // 0 for the mouse and the first finger
    Vector2 screenPosition{};  // pixels, origin at the bottom left as the camera converts them
    Vector3 worldPosition{};   // on the z = 0 plane of the camera's view
};

}  // namespace engine
