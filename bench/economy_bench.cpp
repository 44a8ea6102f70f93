// The colony's economy at work, logic only (no drawing): one frame of a level-0 battle with 400
// loaders and miners gathering, and a whole 600-second level-0 battle driven by a player's
// orders, as `tavrenhold sim` runs it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "game/ui/battle/player_orders.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// 400 robots, loaders and miners in turn, placed by the starting base as its production does,
// then 20 seconds of game time so that they spread out, find plants and ore and carry loads.
void BM_BattleFrameWith400Gatherers(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::Random::InitState(1);
    auto world = std::make_unique<engine::World>();
    game::BuildGameScene(*world, game::FirstScreen::BATTLE);
    if (game::CreateLevelAndRunUntilReady(*world, 0, 0) < 0) state.SkipWithError("battle not ready");
    game::BattleData* battle = game::BattleData::Instance();
    auto* base = battle->baseList.front()->GetComponent<game::BaseScript>();
    for (int i = 0; i < 400; ++i) base->PlaceRobotOfThisType(i % 2);
    for (int i = 0; i < 20 * 60; ++i) world->Frame(kFrame);
    const int energyBefore = battle->Energy(), oreBefore = battle->Ore();
    for (auto _ : state) world->Frame(kFrame);
    // What the measured frames brought home: proof that the colony was at work.
    state.counters["energyGained"] = battle->Energy() - energyBefore;
    state.counters["oreGained"] = battle->Ore() - oreBefore;
    state.counters["robots"] = static_cast<double>(battle->GetListOfRobotObjects().size());
    int clear = 0;
    for (int c = 0; c < battle->cloudCellArray.columns(); ++c)
        for (int r = 0; r < battle->cloudCellArray.rows(); ++r)
            clear += battle->cloudCellArray(c, r).cloudType != game::CloudCell::CloudType::FULL;
    state.counters["clearCells"] = clear;
}
BENCHMARK(BM_BattleFrameWith400Gatherers)->Unit(benchmark::kMillisecond);

// The scripted battle of the tests (four loaders and two miners at 1 s), 600 s of game time at
// 1/60 s a frame; the rate counter is game seconds per wall second.
void BM_HeadlessBattle600Seconds(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    double gameSeconds = 0;
    for (auto _ : state) {
        engine::Random::InitState(1);
        auto world = std::make_unique<engine::World>();
        engine::InputSystem input(*world);
        game::BuildGameScene(*world, game::FirstScreen::BATTLE);
        std::string error;
        auto orders = game::ParsePlayerOrders(
            "1 produce 0\n1 produce 0\n1 produce 0\n1 produce 0\n1 produce 1\n1 produce 1\n", "orders",
            error);
        game::PlayerOrders player(std::move(*orders), input);
        if (game::CreateLevelAndRunUntilReady(*world, 0, 0) < 0) state.SkipWithError("battle not ready");
        game::BattleData* battle = game::BattleData::Instance();
        for (int frame = 0; frame < 600 * 60; ++frame) {
            player.CarryOutDueOrders(battle->timeSinceRoundStart);
            world->Frame(kFrame);
        }
        gameSeconds += battle->timeSinceRoundStart;
    }
    state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBattle600Seconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
