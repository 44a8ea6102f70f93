// Cost of drawing a frame of the renderer's demo scene (a tiled ground mesh, turning alpha
// sprites, text in five scripts) at the game's portrait size: gathering the draw list in the
// engine, and handing it to the SDL backend on the software renderer (Submit queues the batches,
// Flush rasterises them). The whole-frame case times both phases of the same frames, so the
// backend's share of a frame reads off one run.
#include <benchmark/benchmark.h>

#if TAVRENHOLD_HAVE_SDL
#include <chrono>
#include <cstddef>

#include "engine/render/demo/demo_scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/world.h"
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

}  // namespace
#endif
