/*
 * Checks how a grid of land types becomes textured quads, cut into chunks of up to 16 x 16 tiles,
 * and that the camera draws just the chunks in view. The fixture builds the battle scene and an
 * all-default map. A test then changes the tiles or the map size, calls Build and reads the chunk
 * holders back. Variants of a tile come from the shared random stream, so tests that compare them
 * reset the seed first. The last test runs on a full battle and compares its draw list with chunk
 * bounds it works out itself.
 */
#include "game/level/land_mesh_and_uv_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/level/land_touch_area.h"
#include "game/scene/game_scene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/level/battle_fixture.h"

namespace {

using LandType = game::LandTypes::LandType;

class LandMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        game::BuildGameScene(world, game::FirstScreen::BATTLE);
        battle = game::BattleData::Instance();
        battle->numberOfColumns = 112;
        battle->numberOfRows = 112;
        battle->landTypeArray = game::Grid<LandType>(112, 112);
        land = game::NamesHolder::Instance()->LandMeshObject.Get();
    }
    // Reads the grid as it is at the call, so tiles must be set before it. A test that changes the
    // map size sets the column and row counts as well as a grid of the same size.
    void Build() { Generator().GenerateMeshForThisLandObject(land, battle->landTypeArray); }
    static game::LandMeshAndUVGenerator& Generator() { return *game::LandMeshAndUVGenerator::Instance(); }
    engine::World world;
    game::BattleData* battle = nullptr;
    engine::SceneObject* land = nullptr;
};

TEST_F(LandMeshTest, OneQuadPerTileInChunksOfSixteenBySixteenWithTheSharedDiagonal) {
    Build();
    const auto& chunks = Generator().chunkHolders();
    // 112 / 16 = 7 chunks each way.
    ASSERT_EQ(chunks.size(), 7u * 7);
    for (const auto& chunk : chunks) {
        // Neighbouring tiles share no vertices, because each quad needs its own four atlas
        // corners.
        ASSERT_EQ(chunk->vertices.size(), 4u * 16 * 16);
        ASSERT_EQ(chunk->uv.size(), chunk->vertices.size());
        ASSERT_EQ(chunk->triangles.size(), 6u * 16 * 16);
    }
    // Tile (2, 5) is in chunk 0, its quad 2 * 16 + 5 there.
    const engine::MeshHolder& mesh = *chunks[0];
    std::size_t k = 2 * 16 + 5;
    // The corners run anticlockwise from the lower left. The uv entries follow the same order.
    EXPECT_EQ(mesh.vertices[4 * k + 0], (engine::Vector3{2, 5, 0}));
    EXPECT_EQ(mesh.vertices[4 * k + 1], (engine::Vector3{3, 5, 0}));
    EXPECT_EQ(mesh.vertices[4 * k + 2], (engine::Vector3{3, 6, 0}));
    EXPECT_EQ(mesh.vertices[4 * k + 3], (engine::Vector3{2, 6, 0}));
    std::uint32_t v = static_cast<std::uint32_t>(4 * k);
    // For this tile k is 37 and v is 148, which gives the triangles 148, 151, 150 and 148, 150,
    // 149. Both contain v and v + 2, the diagonal from (2, 5) to (3, 6).
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.triangles.begin() + 6 * k, mesh.triangles.begin() + 6 * k + 6),
              (std::vector<std::uint32_t>{v, v + 3, v + 2, v, v + 2, v + 1}));
    // Chunk 8 is the second chunk column's second row: tiles from (16, 16).
    EXPECT_EQ(chunks[8]->vertices.front(), (engine::Vector3{16, 16, 0}));
    // The last vertex is the upper left corner of tile (111, 111), hence x 111 and not 112.
    EXPECT_EQ(chunks.back()->vertices.back(), (engine::Vector3{111, 112, 0}));
    // Half the map, 112 / 2 = 56, is taken off so that its centre lies at the world's origin.
    EXPECT_EQ(land->transform().position(), (engine::Vector3{-56, -56, 1}));
    auto* area = land->GetComponent<game::LandTouchArea>();
    // The map and, each side, the half width a 1280 x 720 window shows at zoom 4: 64 / 0.5625 / 2
    // high, times 16 / 9 across.
    EXPECT_NEAR(area->size.x, 112 + 2 * 101.136f, 0.01f);
    // 64 / 0.5625 / 2 = 56.889, and times 16 / 9 that is 101.136. The height gets this wider
    // margin too, so the area is square.
    EXPECT_NEAR(area->size.y, 112 + 2 * 101.136f, 0.01f);
    // The offset is local to the land object, whose origin is the map's corner, so (56, 56)
    // centres the area on the map.
    EXPECT_EQ(area->offset, (engine::Vector2{56, 56}));
}

TEST_F(LandMeshTest, TheVariantsDrawOneRandomValuePerTileColumnByColumnOverTheWholeMap) {
    // One tile of another type among the default ones: it must take its single draw in turn like
    // the rest.
    battle->landTypeArray(20, 3) = LandType::GRASS;
    engine::Random::InitState(31);
    Build();
    // The value that follows the build's 112 x 112 = 12544 draws. The replay below must arrive at
    // the same one, so a draw too many or too few shows up here.
    const float next = engine::Random::Value();
    const auto& chunks = Generator().chunkHolders();
    const game::MeshChunks layout = game::LandMeshAndUVGenerator::Chunks(112, 112);
    // The same stream, drawn tile by tile in map order, picks what each chunk shows.
    engine::Random::InitState(31);
    int wrong = 0;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            // Each call takes the tile's draw, so this loop must keep the map's order and not go
            // chunk by chunk. Tile (0, 16) is the 17th draw although it lies in chunk 1. Tile (20,
            // 3) is found in chunk 7, cell 4 * 16 + 3 = 67.
            const auto expected = Generator().GetTileUVInChessPattern(c, r, battle->landTypeArray(c, r));
            const game::MeshChunks::Place at = layout.PlaceOf(c, r);
            for (std::size_t m = 0; m < 4; ++m)
                wrong += chunks[at.chunk]->uv[4 * at.cell + m] == expected[m] ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(engine::Random::Value(), next) << "the build drew one value per tile, no more";
}

TEST_F(LandMeshTest, AMapNotAMultipleOfTheChunkIsCutWithNarrowerLastChunksThatDrawLikeTheFirst) {
    auto* first = land->GetComponent<engine::MeshHolder>();
    // Set before the build, so that the chunks added beside this holder can be seen to take over
    // its order and colour.
    first->sortingOrder = 3;
    first->color = {0.5f, 0.5f, 0.5f, 1};
    battle->numberOfColumns = 40;
    battle->numberOfRows = 20;
    battle->landTypeArray = game::Grid<LandType>(40, 20);
    Build();
    const auto& chunks = Generator().chunkHolders();
    // Both divisions round up: 40 tiles need three chunk columns and 20 tiles need two chunk rows.
    ASSERT_EQ(chunks.size(), 3u * 2);
    EXPECT_EQ(chunks[0].Get(), first) << "the scene's holder draws the first chunk";
    // Chunk 5 (column 2, row 1) holds the 8 x 4 tiles from (32, 16).
    ASSERT_EQ(chunks[5]->vertices.size(), 4u * 8 * 4);
    EXPECT_EQ(chunks[5]->vertices.front(), (engine::Vector3{32, 16, 0}));
    EXPECT_EQ(chunks[5]->vertices.back(), (engine::Vector3{39, 20, 0}));
    // Chunk 3 is column 1, row 1: full width, but only the 4 rows left above row 16.
    EXPECT_EQ(chunks[3]->vertices.size(), 4u * 16 * 4);
    for (const auto& chunk : chunks) {
        EXPECT_EQ(chunk->texturePath, "Textures/Land/LandAtlas");
        EXPECT_EQ(chunk->sortingOrder, 3);
        EXPECT_EQ(chunk->color, first->color);
    }
    // Back to the full map, and down again: holders no chunk needs draw nothing.
    battle->numberOfColumns = battle->numberOfRows = 112;
    battle->landTypeArray = game::Grid<LandType>(112, 112);
    Build();
    battle->numberOfColumns = 40;
    battle->numberOfRows = 20;
    battle->landTypeArray = game::Grid<LandType>(40, 20);
    Build();
    std::size_t holders = 0, drawing = 0;
    for (engine::MeshHolder* holder : land->GetComponents<engine::MeshHolder>()) {
        ++holders;
        drawing += holder->vertices.empty() ? 0 : 1;
    }
    // The 49 holders made for the full map stay on the object. The small map fills 6 of them and
    // the other 43 must be empty, or old land would still be drawn.
    EXPECT_EQ(holders, 7u * 7);
    EXPECT_EQ(drawing, 6u);
}

TEST_F(LandMeshTest, ChessPatternPicksTwoVariantRowsPerColour) {
    auto* generator = game::LandMeshAndUVGenerator::Instance();
    std::set<float> even, odd;
    // The parity of column plus row sets the colour, and a random draw picks one of its two rows.
    // 200 rounds give both rows ample chance to turn up. The sets compare floats exactly, so the
    // generator must return these very values.
    for (int i = 0; i < 200; ++i) {
        even.insert(generator->GetTileUVInChessPattern(0, 0, LandType::FIELD)[0].y);
        odd.insert(generator->GetTileUVInChessPattern(0, 1, LandType::FIELD)[0].y);
    }
    EXPECT_EQ(even, (std::set<float>{0.4f, 0.8f}));
    EXPECT_EQ(odd, (std::set<float>{0.2f, 0.6f}));
}

TEST_F(LandMeshTest, EachTypeUsesItsOwnAtlasColumn) {
    // A column is 1/15 of the atlas wide: SAND starts at 7/15, BASE at 9/15 and LEVEL3_FIELD at
    // 14/15, which ends at 1.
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
    // The same must hold after a full build. Tile (7, 9) is cell 7 * 16 + 9 = 121 of chunk 0. Just
    // x is compared, since y depends on the random variant.
    const game::MeshChunks::Place at = game::LandMeshAndUVGenerator::Chunks(112, 112).PlaceOf(7, 9);
    const engine::MeshHolder& mesh = *Generator().chunkHolders().at(at.chunk);
    EXPECT_FLOAT_EQ(mesh.uv[4 * at.cell].x, 0.46666667f);
    EXPECT_FLOAT_EQ(mesh.uv[4 * at.cell + 1].x, 0.53333336f);
}

using LandInView = game_test::BattleFixture;

// At the battle's own camera a level-0 map draws the chunks of land and fog that reach into the
// view and no others.
TEST_F(LandInView, TheDefaultBattleCameraDrawsOnlyTheChunksOnScreen) {
    // The size is global state, so it is set here and not taken from whatever an earlier test
    // left.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    Create(0);
    render_test::TempAssetRoot assets("land_in_view");
    // At 960 x 320 a tile's share of 1/15 by 1/5 comes to 64 x 64 pixels.
    render_test::WritePngHeader(assets.dir() / "Textures/Land/LandAtlas.png", 960, 320);
    render_test::WritePngHeader(assets.dir() / "Textures/Clouds/Clouds.png", 910, 130);
    engine::DrawListBuilder builder;
    const engine::DrawList& list = builder.Build(*world);
    const engine::WorldRect visible = list.view.VisibleRect();
    auto* names = game::NamesHolder::Instance();
    for (engine::SceneObject* object : {names->LandMeshObject.Get(), names->battleScreenCloudObjectTop.Get(),
                                        names->battleScreenCloudObjectBottom.Get()}) {
        const engine::Affine2 m = engine::Affine2::Of(object->transform());
        std::size_t chunks = 0, drawn = 0;
        for (engine::MeshHolder* chunk : object->GetComponents<engine::MeshHolder>()) {
            engine::WorldRect local;
            // Holders without bounds have nothing to draw and stay out of the count.
            if (!chunk->LocalBounds(local)) continue;
            ++chunks;
            // Two opposite corners are enough as long as the object is neither rotated nor
            // mirrored; otherwise lo and hi would not bound the chunk.
            const engine::Vector2 lo = m.Apply({local.xMin, local.yMin}),
                                  hi = m.Apply({local.xMax, local.yMax});
            const bool onScreen = visible.Overlaps({lo.x, lo.y, hi.x, hi.y});
            const auto n = std::count_if(list.items.begin(), list.items.end(),
                                         [&](const engine::DrawItem& item) { return item.mesh == chunk; });
            // A chunk partly in view counts as on screen. The count must be exactly 1, so a chunk
            // listed twice fails as well.
            EXPECT_EQ(n, onScreen ? 1 : 0) << object->name() << " chunk from " << lo.x << "," << lo.y;
            drawn += static_cast<std::size_t>(n);
        }
        EXPECT_EQ(chunks, 7u * 7) << object->name();
        EXPECT_GT(drawn, 0u) << object->name();
        // 49 / 2 is 24 in whole numbers, so at most 23 chunks may be drawn.
        EXPECT_LT(drawn, chunks / 2) << object->name() << ": the camera sees a small part of the map";
    }
}

}  // namespace
