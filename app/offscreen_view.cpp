#include "app/offscreen_view.h"

#include <optional>

#include "engine/render/draw_list.h"
#include "game/level/battle_runner.h"

#if TAVRENHOLD_HAVE_SDL
#include "platform/sdl/sdl_offscreen.h"
#endif

namespace app {

#if TAVRENHOLD_HAVE_SDL
struct OffscreenView::Impl {
    platform::sdl::SdlOffscreen offscreen;
    engine::DrawListBuilder builder;
    Impl(int w, int h) : offscreen(w, h) {}
};
bool OffscreenView::Available() { return true; }
OffscreenView::OffscreenView(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}

bool OffscreenView::Capture(engine::World& world, const std::string& file, std::string& error,
                            const engine::CameraView* view) {
    // The constructor has no way to report a failed renderer, so that failure surfaces here, on
    // the first capture.
    if (!impl_->offscreen.ok()) {
        error = "no offscreen renderer: " + impl_->offscreen.error();
        return false;
    }
    impl_->offscreen.Render(view ? impl_->builder.Build(world, *view) : impl_->builder.Build(world));
    if (!impl_->offscreen.SavePng(file)) {
        error = impl_->offscreen.error();
        return false;
    }
    return true;
}
#else
struct OffscreenView::Impl {};
bool OffscreenView::Available() { return false; }
// impl_ stays null in this variant; Capture() below must therefore not touch it.
OffscreenView::OffscreenView(int, int) {}
bool OffscreenView::Capture(engine::World&, const std::string&, std::string& error,
                            const engine::CameraView*) {
    error = "this build has no renderer (built without SDL)";
    return false;
}
#endif

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
OffscreenView::~OffscreenView() = default;

bool OffscreenView::CaptureBattle(engine::World& world, const std::string& file, bool wholeMap, int width,
                                  int height, std::string& error) {
    engine::CameraView mapView = game::WholeMapView(width, height);
    // Filled only for the whole map; it lives until Capture() has returned, so the interface stays
    // hidden while the picture is drawn.
    std::optional<game::InterfaceHiddenScope> mapAlone;
    if (wholeMap) mapAlone.emplace();
    return Capture(world, file, error, wholeMap ? &mapView : nullptr);
}

}  // namespace app
