#include "app/sim_command.h"

#include <memory>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/application.h"
#include "engine/log.h"
#include "app/offscreen_view.h"
#include "engine/random.h"
#include "engine/render/demo/demo_scene.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/scene/game_scene.h"
#include "platform/null/null_platform.h"

namespace app {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err) {
    if (options.screenshot && !OffscreenView::Available()) {
        err << "sim: this build cannot draw screenshots (built without SDL)\n";
        return 1;
    }
    platform::NullServices services;
    engine::Application::SetServices(&services);
    if (options.seed) engine::Random::InitState(*options.seed);

    std::int64_t frames = options.frames;
    if (options.seconds) {
        // Game seconds at the chosen speed; at speed 0 game time stands still, so count frames.
        double perFrame = kFrameSeconds * (options.speed > 0 ? options.speed : 1.0f);
        frames = static_cast<std::int64_t>(std::ceil(*options.seconds / perFrame - 1e-9));
    }

    auto started = std::chrono::steady_clock::now();
    std::size_t objects = 0, components = 0;
    double gameTime = 0;
    bool shotFailed = false;
    {
        // The view's size first: cameras size themselves from the screen when the scene starts.
        engine::Screen::SetSize(options.viewWidth, options.viewHeight);
        std::unique_ptr<OffscreenView> view;
        if (options.screenshot) view = std::make_unique<OffscreenView>(options.viewWidth, options.viewHeight);
        bool shot = false;
        auto takeShot = [&](engine::World& w) {
            std::string error;
            shot = true;
            if (!view->Capture(w, *options.screenshot, error)) {
                err << "sim: screenshot failed: " << error << '\n';
                shotFailed = true;
            }
        };

        engine::World world;
        if (options.demo) {
            engine::demo::BuildDemoScene(world);
        } else {
            game::BuildGameScene(world);
        }
        engine::Time::SetTimeScale(options.speed);
        for (std::int64_t i = 0; i < frames && !engine::Application::QuitRequested(); ++i) {
            world.Frame(kFrameSeconds);
            if (view && !shot && options.screenshotAt && world.time().time + 1e-9 >= *options.screenshotAt) takeShot(world);
        }
        if (view && !shot) {
            if (options.screenshotAt) err << "sim: the run ended before " << *options.screenshotAt << " s; screenshot taken at the end\n";
            takeShot(world);
        }
        objects = world.LiveObjectCount();
        components = world.LiveComponentCount();
        gameTime = world.time().time;
    }
    engine::Application::SetServices(nullptr);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    char line[256];
    std::snprintf(line, sizeof line, "sim: %lld frames, %.2f s game time, %zu objects, %zu components, %.1f ms",
                  static_cast<long long>(frames), gameTime, objects, components, ms);
    out << line << '\n';
    return shotFailed ? 1 : 0;
}

}  // namespace app
