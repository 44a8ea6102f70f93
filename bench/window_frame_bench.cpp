// The whole frame of the armed stress battle in a real 1080 x 1920 window, as a player's screen
// shows it: logic, draw list, submitting and presenting, with whatever renderer SDL picks (under
// Xvfb, Mesa's OpenGL on the CPU). The counters give the median, 90th and 99th percentile of the
// game thread's CPU time per frame (see FrameStats), the median and 90th percentile of the work
// time (wall, the software rasteriser's threads and the wait for the X server included) and the
// median time from frame to frame.
// Needs a display: scripts/frame-bench.sh runs it under Xvfb.
#include <benchmark/benchmark.h>

#if TAVRENHOLD_HAVE_SDL
#include <cstdlib>
#include <sstream>

#include "engine/log.h"
#include "game/level/stress_battle.h"
#include "platform/sdl/sdl_window.h"

namespace {

void BM_ArmedStressBattleWindowFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (run scripts/frame-bench.sh)");
        return;
    }
    platform::sdl::FrameStats stats;
    platform::sdl::WindowOptions options;
    options.width = 1080;
    options.height = 1920;
    options.maxFrames = static_cast<std::int64_t>(state.range(0));
    options.frameStats = &stats;
    bool ready = false;
    std::ostringstream err;
    for (auto _ : state) {
        int status = platform::sdl::RunWindow(
            options,
            [&ready](engine::World& world) {
                engine::Debug::SetEchoToStderr(false);
                ready = game::StressBattle(world, game::kStressTurrets).ready();
            },
            err);
        if (status != 0 || !ready) {
            state.SkipWithError(status != 0 ? err.str().c_str() : "battle not ready");
            return;
        }
    }
    using Stats = platform::sdl::FrameStats;
    state.counters["cpu_median_ms"] = Stats::Percentile(stats.cpuMs, 50);
    state.counters["cpu_p90_ms"] = Stats::Percentile(stats.cpuMs, 90);
    state.counters["cpu_p99_ms"] = Stats::Percentile(stats.cpuMs, 99);
    state.counters["work_median_ms"] = Stats::Percentile(stats.workMs, 50);
    state.counters["work_p90_ms"] = Stats::Percentile(stats.workMs, 90);
    state.counters["frame_median_ms"] = Stats::Percentile(stats.frameMs, 50);
    std::vector<double> calls(stats.drawCalls.begin(), stats.drawCalls.end());
    std::vector<double> changes(stats.textureChanges.begin(), stats.textureChanges.end());
    state.counters["drawCalls"] = Stats::Percentile(calls, 50);
    state.counters["textureChanges"] = Stats::Percentile(changes, 50);
}
BENCHMARK(BM_ArmedStressBattleWindowFrame)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
