#include "app/sim_command.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/scene/game_scene.h"
#include "platform/null/null_platform.h"

namespace app {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& /*err*/) {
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
    {
        engine::World world;
        game::BuildGameScene(world);
        engine::Time::SetTimeScale(options.speed);
        for (std::int64_t i = 0; i < frames && !engine::Application::QuitRequested(); ++i) world.Frame(kFrameSeconds);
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
    return 0;
}

}  // namespace app
