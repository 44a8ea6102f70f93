#pragma once
// The drawable surface as the game sees it: size in pixels and the safe area (the part not under
// notches or system bars). The backend sets it when the window is made or resized; headless runs
// keep the default portrait size.
#include "engine/math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin at the bottom left
    constexpr bool operator==(const ScreenRect&) const = default;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // The whole screen unless the backend reports a smaller one.
    static ScreenRect safeArea();
    // Sets the size; a safe area that no longer fits is reset to the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(ScreenRect area);
};

}  // namespace engine
