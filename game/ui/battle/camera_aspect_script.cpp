/*
 * Fits the battle camera's orthographic size to a wanted width in world units and the screen's
 * shape. Awake finds or adds the camera and makes the first fit; LateUpdate repeats it when the
 * window's size differs from the one last applied, and a zoom change repeats it for a new width.
 * The size at zoom 1 is cached apart from the current one.
 */
#include "game/ui/battle/camera_aspect_script.h"

#include "engine/render/camera_fit.h"
#include "engine/render/screen.h"
#include "game/core/names_holder.h"

namespace game {

float CameraAspectScript::_startingWidthInWorldPoints = 16;

// At width 16, an aspect of 0.5 gives 16 / 0.5 / 2 = 16. An aspect of 0.75 is past the limit, so
// the size stays at 16 / 0.5625 / 2, about 14.2.
float CameraAspectScript::OrthographicSizeFor(float width, float aspect) {
    return engine::CameraFit::OrthographicSizeForWidth(width, aspect, kNarrowestAspect);
}

void CameraAspectScript::Awake() {
    mainCamera = &gameObject();
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) camera = gameObject().AddComponent<engine::Camera>();
    camera1 = camera;
    if (engine::SceneObject* parent = transform().parent()) {
        cameraHolderTransform = parent;
        parent->transform().SetLocalPosition({0, 0, -100});
    }
    widthInWorldPoints = _startingWidthInWorldPoints;
    ChangeCameraSizeAccordingToCurrentWdthInWordlPoints();
    SetCameraAspectWithoutZoom();
}

void CameraAspectScript::LateUpdate() {
    // A resized or turned window: the same width stays visible on the new shape.
    if (engine::Screen::width() == appliedWidth_ && engine::Screen::height() == appliedHeight_) return;
    // This also records the new screen size, which ends the refitting until the next change.
    ChangeCameraSizeAccordingToCurrentWdthInWordlPoints();
    // The cached zoom 1 size depends on the aspect too and would go stale without this.
    SetCameraAspectWithoutZoom();
}

void CameraAspectScript::ChangeCameraSizeAccordingToCurrentWdthInWordlPoints() {
    engine::Camera* camera = camera1.Get();
    if (!camera) return;
    appliedWidth_ = engine::Screen::width();
    appliedHeight_ = engine::Screen::height();
    camera->orthographicSize = OrthographicSizeFor(widthInWorldPoints, camera->aspect());
}

void CameraAspectScript::ChangeCameraZoom(float zoom) {
    // Zoom counts from the starting width, not the current one, so repeated calls do not add up:
    // 1.5 gives 24 units however often it is set.
    widthInWorldPoints = _startingWidthInWorldPoints * zoom;
    ChangeCameraSizeAccordingToCurrentWdthInWordlPoints();
    if (NamesHolder* names = NamesHolder::Instance()) {
        if (engine::SceneObject* panels = names->battleUIPanelsHolder.Get())
            panels->transform().SetLocalScale({zoom, zoom, 1});
    }
}

void CameraAspectScript::SetCameraAspectWithoutZoom() {
    engine::Camera* camera = camera1.Get();
    float aspect = camera ? camera->aspect() : kNarrowestAspect;
    cameraOrthographicSizeWithoutZoom = OrthographicSizeFor(_startingWidthInWorldPoints, aspect);
}

float CameraAspectScript::CameraOrthographicSizeWithoutZoom() {
    // Zero means not computed yet.
    if (cameraOrthographicSizeWithoutZoom > 0) return cameraOrthographicSizeWithoutZoom;
    SetCameraAspectWithoutZoom();
    return cameraOrthographicSizeWithoutZoom;
}

int CameraAspectScript::pixelWidth() const {
    const engine::Camera* camera = camera1.Get();
    return camera ? camera->pixelWidth() : engine::Screen::width();
}

int CameraAspectScript::pixelHeight() const {
    const engine::Camera* camera = camera1.Get();
    return camera ? camera->pixelHeight() : engine::Screen::height();
}

float CameraAspectScript::orthographicSize() const {
    const engine::Camera* camera = camera1.Get();
    return camera ? camera->orthographicSize : OrthographicSizeFor(widthInWorldPoints, kNarrowestAspect);
}

float CameraAspectScript::safeAreaBottomPixels() const { return engine::Screen::safeArea().y; }

}  // namespace game
