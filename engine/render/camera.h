#pragma once
// An orthographic camera looking along +z at its object's position. Its screen is the Screen's;
// the game decides the orthographic size (CameraFit helps with any window shape).
#include "engine/component.h"
#include "engine/render/camera_view.h"
#include "engine/render/screen.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.12f, 0.14f, 0.16f, 1};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    int pixelWidth() const { return Screen::width(); }
    int pixelHeight() const { return Screen::height(); }
    float aspect() const { return View().aspect(); }
    ScreenRect safeArea() const { return Screen::safeArea(); }

    CameraView View() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return View().ScreenToWorldPoint(screen.XY(), screen.z);
    }
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first active, enabled camera of the current world, or nullptr.
    static Camera* main();
    // The main camera's view, or the default view when the scene has no usable camera.
    static CameraView MainView();
    // 16 units across a portrait screen (as much height as 9:16 shows on wider ones), centred
    // on the origin.
    static CameraView DefaultView();
};

}  // namespace engine
