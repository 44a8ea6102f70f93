// From the start to the main menu on screen: the window opened (SDL's dummy video driver, drawn
// offscreen by its software renderer), the game's scene built with its menus, the translation
// table and the profile read, and the first frame drawn and presented.
#include <benchmark/benchmark.h>

#if TAVRENHOLD_HAVE_SDL
#include <cstdlib>
#include <sstream>

#include "engine/storage.h"
#include "game/scene/game_scene.h"
#include "game/ui/menu/menu_manager.h"
#include "platform/sdl/sdl_window.h"

namespace {

void BM_LaunchToTheMainMenu(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A first launch's empty folder, the same each time.
    const std::string folder = std::string(TAVRENHOLD_BINARY_DIR) + "/startup_bench_home";
    platform::sdl::WindowOptions options;
    options.maxFrames = 1;
    std::ostringstream err;
    bool onTheMenu = false;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Storage::SetPersistentDataPath(folder);
        engine::Storage::SetDataPath(folder + "/data");
        state.ResumeTiming();
        const int status = platform::sdl::RunWindow(
            options,
            [&onTheMenu](engine::World& world) {
                game::BuildGameScene(world);
                onTheMenu = game::MenuManager::Instance()->ActiveScreenName() == "mainMenuScreen";
            },
            err);
        if (status != 0 || !onTheMenu) {
            state.SkipWithError(status != 0 ? err.str().c_str() : "the main menu was not shown");
            return;
        }
    }
}
BENCHMARK(BM_LaunchToTheMainMenu)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
