#pragma once
// The battle camera's sizing. What exists here is what level creation and the battle state need
// now: the camera object, its screen size, orthographic size and safe area, and the zoom handed
// over by BattleData.Zoom. Sizing the view to the screen, drags and pinches come with the camera
// input work, which fills this class.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/singleton_mono.h"

namespace game {

class CameraAspectScript : public SingletonMono<CameraAspectScript> {
public:
    // The object that carries the camera (child of the registry's camera holder).
    engine::Ref<engine::SceneObject> mainCamera;
    int pixelWidth = 1080;
    int pixelHeight = 1920;
    // Half the visible height in world units: 16 units across a 9:16 screen.
    float orthographicSize = 16.0f * 0.5f / 0.5625f;
    // Bottom edge of the screen's safe area, pixels.
    float safeAreaBottomPixels = 0;
    // Last zoom factor applied.
    float zoom = 1;

    void ChangeCameraZoom(float newZoom) { zoom = newZoom; }
};

}  // namespace game
