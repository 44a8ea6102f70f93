#pragma once
// What an orthographic camera sees, as plain values: where it stands, how it is turned, how
// much of the world its screen shows. The draw list and the input model both convert through it.
#include "engine/math.h"

namespace engine {

struct WorldRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Overlaps(const WorldRect& o) const {
        return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
};

struct CameraView {
    Vector3 position{0, 0, -10};
    float eulerZ = 0;            // degrees, counter-clockwise
    float orthographicSize = 8;  // half the visible height, world units
    int pixelWidth = 540;
    int pixelHeight = 960;
    float nearClipPlane = 0.3f;  // depth range drawn, measured from the camera along +z
    float farClipPlane = 1000.0f;

    float aspect() const {
        return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
    }
    float PixelsPerWorldUnit() const {
        return orthographicSize > 0 ? static_cast<float>(pixelHeight) / (2 * orthographicSize) : 0;
    }
    // Screen pixels (origin bottom left) to a world point at depth z.
    Vector3 ScreenToWorldPoint(Vector2 screen, float z = 0) const;
    // World point to screen pixels (origin bottom left).
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // Axis-aligned world rectangle that covers everything visible (all of it when turned).
    WorldRect VisibleRect() const;
    bool DepthVisible(float z) const {
        float d = z - position.z;
        return d >= nearClipPlane && d <= farClipPlane;
    }
};

}  // namespace engine
