#pragma once
// The game's scene with a 112 x 112 map and the fog of a new battle, without the rest of the
// battle (no bases, robots or bugs), so that only the tests queue cells.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/mesh_holder.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/fog/cloud_generator.h"
#include "game/fog/cloud_manager.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"
#include "game/scene/game_scene.h"

namespace fog_test {

using CloudType = game::CloudCell::CloudType;

// The chunk holders of a cloud object, in chunk order.
inline std::vector<engine::MeshHolder*> Chunks(engine::SceneObject& o) {
    std::vector<engine::MeshHolder*> holders;
    for (const auto& chunk : o.GetComponent<game::CloudMeshAndUVGenerator>()->cloudMeshFilters)
        holders.push_back(chunk.Get());
    return holders;
}
// The four texture coordinates a cloud object shows for a cell of its grid, read from the chunk
// that draws the cell.
inline std::array<engine::Vector2, 4> UvOf(engine::SceneObject& o, int column, int row) {
    const auto& sky = *o.GetComponent<game::CloudMeshAndUVGenerator>();
    const game::MeshChunks::Place at = sky.Chunks().PlaceOf(column, row);
    const engine::MeshHolder& mesh = *sky.cloudMeshFilters.at(at.chunk);
    const std::size_t n = at.cell;
    return {mesh.uv.at(4 * n), mesh.uv.at(4 * n + 1), mesh.uv.at(4 * n + 2), mesh.uv.at(4 * n + 3)};
}
// Everything a cloud object shows, cell by cell in grid order.
inline std::vector<std::array<engine::Vector2, 4>> AllUv(engine::SceneObject& o) {
    const auto& sky = *o.GetComponent<game::CloudMeshAndUVGenerator>();
    std::vector<std::array<engine::Vector2, 4>> all;
    for (int c = 0; c < sky.numberOfCloudColumns; ++c)
        for (int r = 0; r < sky.numberOfCloudRows; ++r) all.push_back(UvOf(o, c, r));
    return all;
}
inline std::array<engine::Vector2, 4> Picture(CloudType type, int rotation) {
    return game::CloudMeshAndUVGenerator::GetTileUVFromTypeAndRotationData(game::CloudCell{type, rotation});
}

class FogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::Clear();
        engine::Random::InitState(99);
        game::BuildGameScene(world, game::FirstScreen::BATTLE);
        battle = game::BattleData::Instance();
        battle->numberOfColumns = 112;
        battle->numberOfRows = 112;
        battle->sizeOfOneTileInGameUnits = 1;
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    // What level creation does for the fog of a new battle.
    void NewFog() {
        game::CloudManager::Instance()->Initiate();
        game::CloudGenerator::Instance()->GenerateInitialClouds();
        game::CloudGenerator::Instance()->GenerateCloudCurves();
        Sky(Top()).ShowCorrectSky();
        Sky(Bottom()).ShowCorrectSky();
    }

    engine::SceneObject& Top() { return *game::NamesHolder::Instance()->battleScreenCloudObjectTop; }
    engine::SceneObject& Bottom() { return *game::NamesHolder::Instance()->battleScreenCloudObjectBottom; }
    static game::CloudMeshAndUVGenerator& Sky(engine::SceneObject& o) {
        return *o.GetComponent<game::CloudMeshAndUVGenerator>();
    }
    game::CloudManager& Manager() { return *game::CloudManager::Instance(); }
    game::CloudCell& Cell(int column, int row) { return battle->cloudCellArray(column, row); }

    void RunSeconds(float seconds, float frame = 1.0f / 60) {
        for (float t = 0; t < seconds - frame * 0.5f; t += frame) world.Frame(frame);
    }

    engine::World world;
    game::BattleData* battle = nullptr;
};

}  // namespace fog_test
