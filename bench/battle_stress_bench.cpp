// The heaviest battle we plan for: 400 robots of every kind and 300 bugs of mixed kinds fighting
// around the starting base of a level-0 map, and the same with 25 turrets among the bugs firing
// shells and rockets. One frame is the game's logic plus building the draw list of the player's
// camera, as a window does before handing the list to the renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/object_search.h"
#include "game/defences/bullet.h"
#include "game/defences/rocket.h"
#include "game/level/stress_battle.h"
#include "game/ui/battle/message_data.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/sign_script.h"
#if TAVRENHOLD_HAVE_SDL
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_window.h"
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct StressBattle {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::DrawListBuilder builder;
    game::BattleData* battle = nullptr;
    bool ready = false;

    explicit StressBattle(int turrets = 0) {
        engine::Debug::SetEchoToStderr(false);
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        game::StressBattle setUp(*world, turrets);
        ready = setUp.ready();
        if (ready) battle = &setUp.battle();
    }

    std::size_t Count(const game::ObjectList& list) const { return game::StressBattle::Count(list); }
};

void Report(benchmark::State& state, const StressBattle& stress, std::size_t robotsBefore,
            std::size_t bugsBefore) {
    state.counters["robotsAtStart"] = static_cast<double>(robotsBefore);
    state.counters["bugsAtStart"] = static_cast<double>(bugsBefore);
    state.counters["robots"] = static_cast<double>(stress.Count(stress.battle->GetListOfRobotObjects()));
    state.counters["bugs"] = static_cast<double>(stress.Count(stress.battle->GetEnemiesList()));
    state.counters["bugsKilled"] =
        static_cast<double>(bugsBefore) - static_cast<double>(stress.Count(stress.battle->GetEnemiesList()));
    state.counters["drawItems"] = static_cast<double>(stress.builder.list().items.size());
}

// Live components of the kind: the shells or rockets in flight.
template <class T>
int CountLive(const engine::World& world) {
    int n = 0;
    world.FindObjectOfType<T>([&](const T&) {
        ++n;
        return false;
    });
    return n;
}

// Ten seconds of the fight, a frame an iteration: the logic, and with 'drawList' the camera's
// draw list too.
void RunStressBattle(benchmark::State& state, bool drawList) {
    StressBattle stress;
    if (!stress.ready) {
        state.SkipWithError("battle not ready");
        return;
    }
    std::size_t robotsBefore = stress.Count(stress.battle->GetListOfRobotObjects());
    std::size_t bugsBefore = stress.Count(stress.battle->GetEnemiesList());
    for (auto _ : state) {
        stress.world->Frame(kFrame);
        if (!drawList) continue;
        const engine::DrawList& list = stress.builder.Build(*stress.world);
        benchmark::DoNotOptimize(list.items.data());
    }
    Report(state, stress, robotsBefore, bugsBefore);
}

// The same fight with 25 turrets firing among the bugs; the mean number of shells and rockets
// in flight is sampled every tenth frame (outside the timing).
void RunArmedStressBattle(benchmark::State& state, bool drawList) {
    StressBattle stress(game::kStressTurrets);
    if (!stress.ready) {
        state.SkipWithError("battle not ready");
        return;
    }
    std::size_t robotsBefore = stress.Count(stress.battle->GetListOfRobotObjects());
    std::size_t bugsBefore = stress.Count(stress.battle->GetEnemiesList());
    double rockets = 0, shells = 0;
    int samples = 0, frame = 0;
    for (auto _ : state) {
        stress.world->Frame(kFrame);
        if (drawList) {
            const engine::DrawList& list = stress.builder.Build(*stress.world);
            benchmark::DoNotOptimize(list.items.data());
        }
        if (++frame % 10 != 0) continue;
        state.PauseTiming();
        rockets += CountLive<game::Rocket>(*stress.world);
        shells += CountLive<game::Bullet>(*stress.world);
        ++samples;
        state.ResumeTiming();
    }
    Report(state, stress, robotsBefore, bugsBefore);
    state.counters["turrets"] = game::kStressTurrets;
    state.counters["rocketsInFlight"] = samples ? rockets / samples : 0;
    state.counters["shellsInFlight"] = samples ? shells / samples : 0;
}

void BM_StressBattleFrame(benchmark::State& state) { RunStressBattle(state, true); }
BENCHMARK(BM_StressBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The logic alone, for the share of the draw list.
void BM_StressBattleLogicOnly(benchmark::State& state) { RunStressBattle(state, false); }
BENCHMARK(BM_StressBattleLogicOnly)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_ArmedStressBattleFrame(benchmark::State& state) { RunArmedStressBattle(state, true); }
BENCHMARK(BM_ArmedStressBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_ArmedStressBattleLogicOnly(benchmark::State& state) { RunArmedStressBattle(state, false); }
BENCHMARK(BM_ArmedStressBattleLogicOnly)->Unit(benchmark::kMillisecond)->Iterations(600);

// The armed fight with the whole battle screen busy, logic plus draw list: every bug uncovered
// (those out of view point at from the screen's edge, one sign each), the view zoomed out a
// little (the zoom button shows), a message on its panel and more queued, the production panel
// up. The panels that stop the battle are left shut: under them nothing runs to measure.
void BM_ArmedStressBattleFrameWithTheInterfaceBusy(benchmark::State& state) {
    StressBattle stress(game::kStressTurrets);
    if (!stress.ready) {
        state.SkipWithError("battle not ready");
        return;
    }
    game::ForEachInList<game::MainBugScript>(
        stress.battle->GetEnemiesList(),
        [](game::MainBugScript& bug, engine::SceneObject&) { bug.thisBugWasDiscovered = true; });
    stress.battle->SetZoom(1.25f);
    for (int i = 0; i < 100; ++i) {
        game::MessageData message;
        message.messageText = "difficulty: medium";
        game::Messages::Instance()->ShowMessage(message);
    }
    stress.world->Frame(kFrame);
    std::size_t robotsBefore = stress.Count(stress.battle->GetListOfRobotObjects());
    std::size_t bugsBefore = stress.Count(stress.battle->GetEnemiesList());
    double signs = 0;
    int samples = 0, frame = 0;
    for (auto _ : state) {
        stress.world->Frame(kFrame);
        const engine::DrawList& list = stress.builder.Build(*stress.world);
        benchmark::DoNotOptimize(list.items.data());
        if (++frame % 10 != 0) continue;
        state.PauseTiming();
        signs += static_cast<double>(game::ShownSigns().size());
        ++samples;
        state.ResumeTiming();
    }
    Report(state, stress, robotsBefore, bugsBefore);
    state.counters["signsShown"] = samples ? signs / samples : 0;
}
BENCHMARK(BM_ArmedStressBattleFrameWithTheInterfaceBusy)->Unit(benchmark::kMillisecond)->Iterations(600);

// The draw-list build alone, frame by frame through the fight (the logic runs untimed between).
void BM_StressBattleDrawList(benchmark::State& state) {
    StressBattle stress;
    if (!stress.ready) {
        state.SkipWithError("battle not ready");
        return;
    }
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        stress.world->Frame(kFrame);
        auto t0 = Clock::now();
        const engine::DrawList& list = stress.builder.Build(*stress.world);
        benchmark::DoNotOptimize(list.items.data());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    state.counters["drawItems"] = static_cast<double>(stress.builder.list().items.size());
    state.counters["itemBytes"] = sizeof(engine::DrawItem);
}
BENCHMARK(BM_StressBattleDrawList)->Unit(benchmark::kMillisecond)->Iterations(600)->UseManualTime();

#if TAVRENHOLD_HAVE_SDL
// The armed fight drawn by the software renderer at the phone's size: how many draw calls and
// texture changes a frame takes (the median over the run), and the time of build, submit and
// rasterising together.
void BM_ArmedStressBattleRender(benchmark::State& state) {
    StressBattle stress(game::kStressTurrets);
    if (!stress.ready) {
        state.SkipWithError("battle not ready");
        return;
    }
    platform::sdl::SdlOffscreen offscreen(engine::Screen::width(), engine::Screen::height());
    if (!offscreen.ok()) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> calls, changes, triangles;
    for (auto _ : state) {
        stress.world->Frame(kFrame);
        auto t0 = Clock::now();
        platform::sdl::RenderStats drawn = offscreen.Render(stress.builder.Build(*stress.world));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        calls.push_back(static_cast<double>(drawn.batches));
        changes.push_back(static_cast<double>(drawn.textureChanges));
        triangles.push_back(static_cast<double>(drawn.triangles));
    }
    using Stats = platform::sdl::FrameStats;
    state.counters["drawCalls"] = Stats::Percentile(calls, 50);
    state.counters["textureChanges"] = Stats::Percentile(changes, 50);
    state.counters["triangles"] = Stats::Percentile(triangles, 50);
    state.counters["drawItems"] = static_cast<double>(stress.builder.list().items.size());
}
BENCHMARK(BM_ArmedStressBattleRender)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();
#endif

}  // namespace
