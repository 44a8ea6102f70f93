#include "game/level/land_mesh_and_uv_generator.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/level/land_touch_area.h"
#include "game/scene/game_scene.h"

namespace {

using LandType = game::LandTypes::LandType;

class LandMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        game::BuildGameScene(world);
        battle = game::BattleData::Instance();
        battle->numberOfColumns = 112;
        battle->numberOfRows = 112;
        battle->landTypeArray = game::Grid<LandType>(112, 112);
        land = game::NamesHolder::Instance()->LandMeshObject.Get();
    }
    void Build() {
        game::LandMeshAndUVGenerator::Instance()->GenerateMeshForThisLandObject(land, battle->landTypeArray);
    }
    engine::World world;
    game::BattleData* battle = nullptr;
    engine::SceneObject* land = nullptr;
};

TEST_F(LandMeshTest, OneQuadPerTileColumnByColumnWithTheSharedDiagonal) {
    Build();
    auto* mesh = land->GetComponent<engine::MeshHolder>();
    ASSERT_EQ(mesh->vertices.size(), 4u * 112 * 112);
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->triangles.size(), 6u * 112 * 112);
    // Tile k = column * rows + row: tile (2, 5) is k = 229.
    std::size_t k = 2 * 112 + 5;
    EXPECT_EQ(mesh->vertices[4 * k + 0], (engine::Vector3{2, 5, 0}));
    EXPECT_EQ(mesh->vertices[4 * k + 1], (engine::Vector3{3, 5, 0}));
    EXPECT_EQ(mesh->vertices[4 * k + 2], (engine::Vector3{3, 6, 0}));
    EXPECT_EQ(mesh->vertices[4 * k + 3], (engine::Vector3{2, 6, 0}));
    std::uint32_t v = static_cast<std::uint32_t>(4 * k);
    EXPECT_EQ(
        std::vector<std::uint32_t>(mesh->triangles.begin() + 6 * k, mesh->triangles.begin() + 6 * k + 6),
        (std::vector<std::uint32_t>{v, v + 3, v + 2, v, v + 2, v + 1}));
    EXPECT_EQ(land->transform().position(), (engine::Vector3{-56, -56, 1}));
    auto* area = land->GetComponent<game::LandTouchArea>();
    EXPECT_FLOAT_EQ(area->size.x, 145.6f);
    EXPECT_FLOAT_EQ(area->size.y, 145.6f);
    EXPECT_EQ(area->offset, (engine::Vector2{56, 56}));
}

TEST_F(LandMeshTest, ChessPatternPicksTwoVariantRowsPerColour) {
    auto* generator = game::LandMeshAndUVGenerator::Instance();
    std::set<float> even, odd;
    for (int i = 0; i < 200; ++i) {
        even.insert(generator->GetTileUVInChessPattern(0, 0, LandType::FIELD)[0].y);
        odd.insert(generator->GetTileUVInChessPattern(0, 1, LandType::FIELD)[0].y);
    }
    EXPECT_EQ(even, (std::set<float>{0.4f, 0.8f}));
    EXPECT_EQ(odd, (std::set<float>{0.2f, 0.6f}));
}

TEST_F(LandMeshTest, EachTypeUsesItsOwnAtlasColumn) {
    const struct {
        LandType type;
        float left;
    } cases[] = {{LandType::FIELD, 0.0f},         {LandType::SAND, 0.46666667f},
                 {LandType::BASE, 0.6f},          {LandType::BASE_FIELD, 0.6666667f},
                 {LandType::LEVEL2, 0.73333335f}, {LandType::LEVEL3_FIELD, 0.93333334f}};
    auto* generator = game::LandMeshAndUVGenerator::Instance();
    for (const auto& c : cases) {
        auto uv = generator->GetTileUVInChessPattern(3, 4, c.type);
        EXPECT_FLOAT_EQ(uv[0].x, c.left);
        EXPECT_FLOAT_EQ(uv[1].x, c.left + 0.06666667f);
        EXPECT_FLOAT_EQ(uv[2].y - uv[1].y, 0.2f);
        EXPECT_EQ(uv[3].x, uv[0].x);
    }
    battle->landTypeArray(7, 9) = LandType::SAND;
    Build();
    auto* mesh = land->GetComponent<engine::MeshHolder>();
    std::size_t k = 7 * 112 + 9;
    EXPECT_FLOAT_EQ(mesh->uv[4 * k].x, 0.46666667f);
    EXPECT_FLOAT_EQ(mesh->uv[4 * k + 1].x, 0.53333336f);
}

}  // namespace
