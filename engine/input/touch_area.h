#pragma once
// A rectangle on a scene object that takes pointers: the components of its object receive
// OnPointerDown, OnPointerUp and OnPointerTap. Disabling the component (or deactivating the
// object) takes it out of hit tests.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class TouchArea : public Component {
public:
    Vector2 size{1, 1};  // local units, centred on offset
    Vector2 offset{};

    // The world point lies inside the rectangle, in the object's own (turned, scaled) frame.
    bool ContainsWorldPoint(Vector2 world) const;
};

}  // namespace engine
