#pragma once
// Pictures of a headless run: the world's draw list rendered offscreen to a PNG. Needs the SDL
// backend; builds without it say so.
#include <memory>
#include <string>

namespace engine {
class World;
struct CameraView;
}  // namespace engine

namespace app {

class OffscreenView {
public:
    static bool Available();
    OffscreenView(int width, int height);
    ~OffscreenView();
    // Draws what the world's main camera sees now (or the given view) and writes it; false with
    // error set on failure.
    bool Capture(engine::World& world, const std::string& file, std::string& error,
                 const engine::CameraView* view = nullptr);
    // A battle's picture: the camera's view, or with wholeMap the whole map alone (the battle's
    // interface hidden for it), width x height pixels, the view's own size.
    bool CaptureBattle(engine::World& world, const std::string& file, bool wholeMap, int width, int height,
                       std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
