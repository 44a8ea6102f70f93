#pragma once
// The battle camera's visible area. At zoom 1 the view is 16 world units across on screens
// narrower than 9:16; on wider screens the height of a 9:16 view is kept and more is seen across.
// Zoom multiplies the width; the interface panels under the camera are scaled with it so that
// they keep their size on screen. The size follows the window when its shape changes.
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/scene_object.h"
#include "game/core/singleton_mono.h"

namespace game {

class CameraAspectScript : public SingletonMono<CameraAspectScript> {
public:
    // Width of the visible area at zoom 1, world units.
    static float _startingWidthInWorldPoints;
    // Screens wider than this (width / height) see more across instead of less high.
    static constexpr float kNarrowestAspect = 0.5625f;

    // Width of the visible area now: 16 x zoom.
    float widthInWorldPoints = _startingWidthInWorldPoints;
    // The object that carries the camera (this component's object).
    engine::Ref<engine::SceneObject> mainCamera;

    void Awake() override;
    void LateUpdate() override;

    void ChangeCameraZoom(float zoom);
    void ChangeCameraSizeAccordingToCurrentWdthInWordlPoints();
    void SetCameraAspectWithoutZoom();
    // The orthographic size at zoom 1 (computed on first use).
    float CameraOrthographicSizeWithoutZoom();
    // The zoom buttons keep their place on every screen width.
    void PlaceBattleScreenZoomButtonsGroupDependingOnScreenWidth() {}

    // What level creation lays the panels out by.
    int pixelWidth() const;
    int pixelHeight() const;
    float orthographicSize() const;
    float safeAreaBottomPixels() const;
    float zoom() const { return widthInWorldPoints / _startingWidthInWorldPoints; }

    // Orthographic size (half height) that shows `width` across at the given aspect.
    static float OrthographicSizeFor(float width, float aspect);

private:
    engine::Ref<engine::Camera> camera1;
    engine::Ref<engine::SceneObject> cameraHolderTransform;
    float cameraOrthographicSizeWithoutZoom = 0;
    int appliedWidth_ = 0, appliedHeight_ = 0;  // screen size the sizes were computed for
};

}  // namespace game
