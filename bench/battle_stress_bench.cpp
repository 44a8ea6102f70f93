// The heaviest battle we plan for: 400 robots of every kind and 300 bugs of mixed kinds fighting
// around the starting base of a level-0 map, and the same with 25 turrets among the bugs firing
// shells and rockets. One frame is the game's logic plus building the draw list of the player's
// camera, as a window does before handing the list to the renderer.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/core/z_positions.h"
#include "game/defences/bullet.h"
#include "game/defences/rocket.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRobots = 400;
constexpr int kBugs = 300;
// Turrets of the armed case: cannons and rocket launchers in turn, on rings among the bugs.
constexpr int kTurrets = 25;
// Every ground kind of the waves and the wasps.
constexpr std::array<int, 16> kMixedBugs{10, 11, 12, 13, 20, 21, 22, 23, 40, 41, 42, 60, 61, 62, 63, 50};

struct StressBattle {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::DrawListBuilder builder;
    game::BattleData* battle = nullptr;
    bool ready = false;

    explicit StressBattle(int turrets = 0) {
        engine::Debug::SetEchoToStderr(false);
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::Random::InitState(1);
        game::BuildGameScene(*world);
        if (game::CreateLevelAndRunUntilReady(*world, 0, 0) < 0) return;
        battle = game::BattleData::Instance();
        // A colony this large has upgraded every kind to the top.
        battle->levelOfThisBot = {4, 4, 4, 4, 4};
        auto* base = battle->baseList.front()->GetComponent<game::BaseScript>();
        for (int i = 0; i < kRobots; ++i) base->PlaceRobotOfThisType(i % 5);
        // They spread out and lift the clouds before the bugs come.
        for (int i = 0; i < 20 * 60; ++i) world->Frame(kFrame);
        engine::Vector3 home = base->transform().position();
        game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
        for (int i = 0; i < kBugs; ++i) {
            int id = kMixedBugs[static_cast<std::size_t>(i) % kMixedBugs.size()];
            float angle = engine::Random::Range(0.0f, 6.2831853f);
            float distance = engine::Random::Range(8.0f, 30.0f);
            engine::SceneObject* bug =
                world->Instantiate(*catalogue->GetBugPrefabWithThisID(id),
                                   {home.x + distance * std::cos(angle), home.y + distance * std::sin(angle),
                                    game::ZPositions::bugsZ});
            auto* logic = bug->GetComponent<game::MainBugScript>();
            logic->Initiate();
            logic->bugID = id;
            battle->AddToEnemiesList(bug);
        }
        // A base under that many bugs would fall in seconds; this measures the fight, not the end.
        for (const auto& ref : battle->baseList)
            if (auto* b = ref ? ref->GetComponent<game::BaseScript>() : nullptr)
                b->baseMaxHp = b->baseCurrentHP = 1000000;
        for (int i = 0; i < turrets; ++i) BuildTurret(i, home);
        // Long enough for every turret to have reloaded once: shells and rockets are in flight.
        int warmUp = turrets > 0 ? 5 * 60 : 60;
        for (int i = 0; i < warmUp; ++i) world->Frame(kFrame);
        ready = true;
    }

    // Turret i on a foundation of its own, as builders finish it: two rings, 10 and 20 units out.
    void BuildTurret(int i, engine::Vector3 home) {
        game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
        bool inner = i % 2 == 0;
        float angle = 6.2831853f * static_cast<float>(i) / kTurrets;
        float distance = inner ? 10.0f : 20.0f;
        engine::SceneObject* object = world->Instantiate(
            *catalogue->GetTurretFoundationPrefab(), {std::round(home.x + distance * std::cos(angle)),
                                                      std::round(home.y + distance * std::sin(angle)), 0});
        auto* foundation = object->GetComponent<game::TurretFoundation>();
        foundation->turretFoundationIsDiscovered = true;
        foundation->turretIsBought = true;
        foundation->selectedTurretID = i % 2;
        battle->turretFoundationList.emplace_back(object);
        foundation->TryToTakeHealingFromBot(game::TurretData::turretMaxHP);
    }

    std::size_t Count(const game::ObjectList& list) const {
        std::size_t n = 0;
        for (const auto& ref : list) n += ref ? 1 : 0;
        return n;
    }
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
    StressBattle stress(kTurrets);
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
    state.counters["turrets"] = kTurrets;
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

}  // namespace
