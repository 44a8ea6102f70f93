// The fog's rebuild after discovery: one batch that clears one cell of the 28 x 28 cloud grid,
// recomputes the edge shapes of every clear cell and re-sends the lower cloud chunks it changed.
#include <benchmark/benchmark.h>

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/fog/cloud_generator.h"
#include "game/fog/cloud_manager.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"
#include "game/scene/game_scene.h"

namespace {

void BM_FogRebuildAfterOneCellClears(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    game::BuildGameScene(world, game::FirstScreen::BATTLE);
    game::BattleData* battle = game::BattleData::Instance();
    battle->numberOfColumns = 112;
    battle->numberOfRows = 112;
    game::CloudManager* manager = game::CloudManager::Instance();
    manager->Initiate();
    game::CloudGenerator::Instance()->GenerateInitialClouds();
    game::CloudGenerator::Instance()->GenerateCloudCurves();
    game::NamesHolder* names = game::NamesHolder::Instance();
    for (engine::SceneObject* o :
         {names->battleScreenCloudObjectTop.Get(), names->battleScreenCloudObjectBottom.Get()})
        o->GetComponent<game::CloudMeshAndUVGenerator>()->ShowCorrectSky();
    // The cell beside the clear centre, clouded again before each batch so that every batch
    // does the same work.
    constexpr int kColumn = 15, kRow = 13;
    for (auto _ : state) {
        battle->cloudCellArray(kColumn, kRow).cloudType = game::CloudCell::CloudType::FULL;
        manager->AddColumnAndRowToQueue(kColumn, kRow);
        manager->AnimateAppearanceOfAllQueuedCoordinates();
        benchmark::DoNotOptimize(battle->cloudCellArray(kColumn, kRow));
    }
}
BENCHMARK(BM_FogRebuildAfterOneCellClears)->Unit(benchmark::kMillisecond);

}  // namespace
