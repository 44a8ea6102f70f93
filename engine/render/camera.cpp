/*
 * Keeps the screen size and safe area, and converts between pixels and world units for an
 * orthographic camera. Camera::View copies a camera's transform and settings into a CameraView,
 * which does the arithmetic without touching the scene. MainView takes the view of the first
 * usable camera, or one built from the screen size when there is none.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera_fit.h"
#include "engine/world.h"

namespace engine {
namespace {

int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
ScreenRect g_safe{};
bool g_safeSet = false;

}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
ScreenRect Screen::safeArea() {
    if (g_safeSet) return g_safe;
    return {0, 0, static_cast<float>(g_width), static_cast<float>(g_height)};
}
void Screen::SetSize(int w, int h) {
    g_width = std::max(1, w);
    g_height = std::max(1, h);
    // A safe area reaching past the new size is dropped, so safeArea falls back to the full
    // screen. One 1080 wide at x 0 does not survive a change to width 720.
    if (g_safeSet && (g_safe.x + g_safe.width > static_cast<float>(g_width) ||
                      g_safe.y + g_safe.height > static_cast<float>(g_height)))
        g_safeSet = false;
}
void Screen::SetSafeArea(ScreenRect area) {
    // An area without positive width and height switches back to the full screen.
    g_safeSet = area.width > 0 && area.height > 0;
    g_safe = area;
}

Vector3 CameraView::ScreenToWorldPoint(Vector2 screen, float z) const {
    float ppu = PixelsPerWorldUnit();
    // Without a positive scale the division below has no meaning, so every pixel maps to the
    // camera's own position.
    if (ppu <= 0) return {position.x, position.y, z};
    Vector2 fromCentre{(screen.x - static_cast<float>(pixelWidth) * 0.5f) / ppu,
                       (screen.y - static_cast<float>(pixelHeight) * 0.5f) / ppu};
    Vector2 w = RotateDegrees(fromCentre, eulerZ);
    return {position.x + w.x, position.y + w.y, z};
}

Vector2 CameraView::WorldToScreenPoint(Vector3 world) const {
    float ppu = PixelsPerWorldUnit();
    // Undoes the camera's turn before scaling, the reverse of the steps in ScreenToWorldPoint.
    Vector2 local = RotateDegrees({world.x - position.x, world.y - position.y}, -eulerZ);
    return {local.x * ppu + static_cast<float>(pixelWidth) * 0.5f,
            local.y * ppu + static_cast<float>(pixelHeight) * 0.5f};
}

WorldRect CameraView::VisibleRect() const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // A turned view is widened to the upright box around it. At 90 degrees, half extents of 8 by 5
    // become about 5 by 8.
    if (eulerZ != 0) {
        float c = std::fabs(std::cos(eulerZ * kDegToRad)), s = std::fabs(std::sin(eulerZ * kDegToRad));
        float w = halfW * c + halfH * s, h = halfW * s + halfH * c;
        halfW = w;
        halfH = h;
    }
    return {position.x - halfW, position.y - halfH, position.x + halfW, position.y + halfH};
}

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position();
    v.eulerZ = transform().eulerZ();
    v.orthographicSize = orthographicSize;
    v.pixelWidth = pixelWidth();
    v.pixelHeight = pixelHeight();
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    return v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    CameraView v = View();
    Vector2 s = v.WorldToScreenPoint(world);
    // z is the distance along world z from the camera, not pixels: a point at 0 seen from -100
    // gives 100.
    return {s.x, s.y, world.z - v.position.z};
}

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    // Creation order, as a search of every component would find it.
    for (const Ref<Camera>& ref : w->Cameras()) {
        // Must come before Unchecked, which returns the cached pointer even if the camera has been
        // destroyed.
        if (!w->IsLive(ref.Id())) continue;
        Camera* c = ref.Unchecked();
        if (c->enabled() && c->gameObject().activeInHierarchy()) return c;
    }
    return nullptr;
}

CameraView Camera::MainView() {
    if (Camera* c = main()) return c->View();
    return DefaultView();
}

CameraView Camera::DefaultView() {
    CameraView v;
    v.pixelWidth = Screen::width();
    v.pixelHeight = Screen::height();
    v.position = {0, 0, -100};
    // Hair-thin windows are sized as if 1:100, so the view stays of sane height.
    v.orthographicSize =
        CameraFit::OrthographicSizeForWidth(16, std::max(0.01f, v.aspect()), CameraFit::kNarrowestAspect);
    return v;
}

}  // namespace engine
