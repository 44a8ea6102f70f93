// Creating a new battle, per level: CreateLevel, the 0.1 s delay and the whole creation sequence
// until the battle is ready, in a world that already holds the game's scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"

namespace {

void BM_CreateLevelUntilReady(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::Random::InitState(2024);
    auto world = std::make_unique<engine::World>();
    game::BuildGameScene(*world, game::FirstScreen::BATTLE);
    int level = static_cast<int>(state.range(0));
    // The first battle warms the catalogue's cache, as the first battle of a run does.
    game::CreateLevelAndRunUntilReady(*world, level, 0);
    for (auto _ : state) {
        int frames = game::CreateLevelAndRunUntilReady(*world, level, 0);
        if (frames < 0) state.SkipWithError("battle not ready");
        // Let the destruction flush of the previous battle happen inside the measurement too.
        benchmark::DoNotOptimize(frames);
    }
    state.SetLabel("level " + std::to_string(level));
}

}  // namespace

BENCHMARK(BM_CreateLevelUntilReady)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
