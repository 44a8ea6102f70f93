#pragma once
// The rectangular touch area of the land object, in the object's own coordinates, through which
// the camera input receives taps and drags on the map.
#include "engine/component.h"
#include "engine/math.h"

namespace game {

class LandTouchArea : public engine::Component {
public:
    engine::Vector2 size{};
    engine::Vector2 offset{};
};

}  // namespace game
