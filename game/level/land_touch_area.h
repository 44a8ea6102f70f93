#pragma once
// The land object's touch area, behind everything else on the map, through which the camera
// input receives drags, pinches and taps on the map. It covers the map and, around it, as much
// as the widest view can show beyond the map's edge, so that a drag anywhere on the map view
// starts a pan.
#include "engine/input/touch_area.h"

namespace game {

class LandTouchArea : public engine::TouchArea {
public:
    // The widest window we size for (landscape 1280 x 720) at the largest zoom.
    static constexpr float kWidestAspect = 1280.0f / 720.0f;
    static constexpr float kLargestZoom = 4;

    // Half the width the camera shows in the widest window at the largest zoom, world units: the
    // margin round the map, since the middle of the screen stops at the map's edge.
    static float LargestVisibleHalfWidth();
};

}  // namespace game
