// Cost of drawing a frame of the renderer's demo scene (a tiled ground mesh, turning alpha
// sprites, text in five scripts) at the game's portrait size: gathering the draw list in the
// engine, and handing it to the SDL backend on the software renderer (Submit queues the batches,
// Flush rasterises them). The whole-frame case times both phases of the same frames, so the
// backend's share of a frame reads off one run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/draw_list.h"

#if TAVRENHOLD_HAVE_SDL
#include <chrono>
#include <cstddef>

#include "engine/random.h"
#include "engine/render/demo/demo_scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "platform/sdl/sdl_offscreen.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The demo scene a few frames in, so every component has started and the clip is playing.
struct DemoFrame {
    engine::World world;
    engine::DrawListBuilder builder;
    explicit DemoFrame(std::size_t sparks) {
        engine::Screen::SetSize(kWidth, kHeight);
        engine::demo::BuildDemoScene(world, sparks);
        for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60);
    }
};

void ReportItems(benchmark::State& state, const engine::DrawList& list) {
    state.counters["items"] = static_cast<double>(list.items.size());
}

// DrawListBuilder::Build alone: walking the scene, culling and sorting.
void BM_BuildDrawList(benchmark::State& state) {
    DemoFrame demo(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const engine::DrawList& list = demo.builder.Build(demo.world);
        benchmark::DoNotOptimize(list.items.data());
    }
    ReportItems(state, demo.builder.list());
}
BENCHMARK(BM_BuildDrawList)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// SdlRenderer::Submit and Flush of one built list into the offscreen software renderer.
void BM_SubmitAndFlush(benchmark::State& state) {
    DemoFrame demo(static_cast<std::size_t>(state.range(0)));
    platform::sdl::SdlOffscreen offscreen(kWidth, kHeight);
    if (!offscreen.ok()) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    const engine::DrawList& list = demo.builder.Build(demo.world);
    offscreen.Render(list);  // textures and glyphs are loaded on the first frame
    platform::sdl::RenderStats stats;
    for (auto _ : state) {
        stats = offscreen.renderer().Submit(list);
        offscreen.renderer().Flush();
    }
    ReportItems(state, list);
    state.counters["batches"] = static_cast<double>(stats.batches);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_SubmitAndFlush)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Build, Submit and Flush of every frame, each phase timed on its own; counters are per frame.
void BM_WholeFrame(benchmark::State& state) {
    DemoFrame demo(static_cast<std::size_t>(state.range(0)));
    platform::sdl::SdlOffscreen offscreen(kWidth, kHeight);
    if (!offscreen.ok()) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    offscreen.Render(demo.builder.Build(demo.world));
    using Clock = std::chrono::steady_clock;
    Clock::duration build{}, submit{}, flush{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        const engine::DrawList& list = demo.builder.Build(demo.world);
        auto t1 = Clock::now();
        offscreen.renderer().Submit(list);
        auto t2 = Clock::now();
        offscreen.renderer().Flush();
        auto t3 = Clock::now();
        build += t1 - t0;
        submit += t2 - t1;
        flush += t3 - t2;
    }
    auto ms = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    double total = ms(build) + ms(submit) + ms(flush);
    state.counters["build_ms"] = ms(build);
    state.counters["submit_ms"] = ms(submit);
    state.counters["flush_ms"] = ms(flush);
    state.counters["backend_share"] = total > 0 ? (ms(submit) + ms(flush)) / total : 0;
    ReportItems(state, demo.builder.list());
}
BENCHMARK(BM_WholeFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A quiet frame of the game: a level-0 battle as it opens, the player's camera over the first
// base, the land and the fog in full, drawn by the software renderer at the phone's size.
void BM_QuietLevelFrame(benchmark::State& state) {
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Random::InitState(1);
    engine::World world;
    game::BuildGameScene(world, game::FirstScreen::BATTLE);
    if (game::CreateLevelAndRunUntilReady(world, 0, 0) < 0) {
        state.SkipWithError("level not ready");
        return;
    }
    engine::DrawListBuilder builder;
    platform::sdl::SdlOffscreen offscreen(kWidth, kHeight);
    if (!offscreen.ok()) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    platform::sdl::RenderStats stats = offscreen.Render(builder.Build(world));
    for (auto _ : state) stats = offscreen.Render(builder.Build(world));
    ReportItems(state, builder.list());
    state.counters["batches"] = static_cast<double>(stats.batches);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_QuietLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
#endif

namespace {

// Putting the items of a frame in drawing order, at 1k, 5k and 20k items: depths from a few
// dozen layers as the game's are, sorting orders from a handful, in scene order as the walk
// gives them. The counter is nanoseconds per item, which stays flat for a linear sort.
void BM_SortDrawItems(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    engine::Random::InitState(7);
    std::vector<engine::DrawItem> scene(n);
    for (std::size_t i = 0; i < n; ++i) {
        scene[i].z = static_cast<float>(engine::Random::Range(0, 40)) * -0.5f;
        scene[i].sortingOrder = engine::Random::Range(0, 4);
        scene[i].sequence = static_cast<std::uint32_t>(i);
    }
    std::vector<engine::DrawItem> items;
    for (auto _ : state) {
        state.PauseTiming();
        items = scene;
        state.ResumeTiming();
        engine::SortDrawItems(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_SortDrawItems)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
