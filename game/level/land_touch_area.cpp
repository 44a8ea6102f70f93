/*
 * Turns the camera's starting width at the largest zoom into the half width seen in the widest
 * window.
 */
#include "game/level/land_touch_area.h"

#include "game/ui/battle/camera_aspect_script.h"

namespace game {

float LandTouchArea::LargestVisibleHalfWidth() {
    const float width = CameraAspectScript::_startingWidthInWorldPoints * kLargestZoom;
    return CameraAspectScript::OrthographicSizeFor(width, kWidestAspect) * kWidestAspect;
}

}  // namespace game
