// Costs of the scene runtime: Update dispatch, handle resolution, a frame with churn.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace {

// The smallest component with a per-frame cost: Update only bumps a counter, so the benchmarks
// below time the engine's own work rather than the component's.
class Ticker : public engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

constexpr int kComponents = 10000;

// One frame's Update pass over 10,000 components; reported per component.
void BM_UpdateDispatch(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kComponents; ++i) world.CreateObject("t")->AddComponent<Ticker>();
    world.Frame(0.001f);  // Start everything
    for (auto _ : state) world.Frame(0.001f);
    state.SetItemsProcessed(state.iterations() * kComponents);
    // The rate flag divides the update count by the elapsed time and the invert flag turns that
    // over, giving seconds per update: a 20 us frame over 10,000 components comes out as 2 ns.
    state.counters["ns_per_update"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kComponents,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

// Each iteration resolves one handle, so the time per iteration is the cost of one Get plus the
// index step, which wraps from 9,999 to 0.
void BM_ResolveHandle(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Ref<Ticker>> refs;
    for (int i = 0; i < kComponents; ++i) refs.emplace_back(world.CreateObject("t")->AddComponent<Ticker>());
    std::size_t i = 0;
    for (auto _ : state) {
        Ticker* t = refs[i].Get();
        benchmark::DoNotOptimize(t);
        i = (i + 1) % refs.size();
    }
}
BENCHMARK(BM_ResolveHandle);

// 10,000 live components; each frame 100 objects are destroyed and 100 made in their place.
void BM_FrameWithChurn(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (int i = 0; i < kComponents; ++i) {
        engine::SceneObject* o = world.CreateObject("t");
        o->AddComponent<Ticker>();
        objects.emplace_back(o);
    }
    world.Frame(1.0f / 60);
    // Kept across frames, so replacement sweeps the array oldest first and comes back to a slot
    // after 10,000 / 100 = 100 frames.
    std::size_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            // Must precede the assignment below, which overwrites the slot's handle to the old
            // object.
            world.Destroy(objects[next]);
            engine::SceneObject* o = world.CreateObject("t");
            o->AddComponent<Ticker>();
            objects[next] = o;
            next = (next + 1) % objects.size();
        }
        world.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithChurn)->Unit(benchmark::kMillisecond);

}  // namespace
