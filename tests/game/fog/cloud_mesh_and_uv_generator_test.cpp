#include "game/fog/cloud_mesh_and_uv_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "fog_fixture.h"
#include "game/level/battle_runner.h"

namespace {

using fog_test::CloudType;
using game::CloudCell;

using CloudMesh = fog_test::FogFixture;

TEST_F(CloudMesh, OneQuadOfFourTilesPerCellInChunksOfFourByFourCellsWithTheOriginAtTheMapsCorner) {
    NewFog();
    const std::vector<engine::MeshHolder*> chunks = fog_test::Chunks(Bottom());
    ASSERT_EQ(chunks.size(), 7u * 7);
    for (const engine::MeshHolder* chunk : chunks) {
        ASSERT_EQ(chunk->vertices.size(), 4u * 16);
        ASSERT_EQ(chunk->uv.size(), chunk->vertices.size());
        ASSERT_EQ(chunk->triangles.size(), 6u * 16);
        EXPECT_EQ(chunk->texturePath, "Textures/Clouds/Clouds");
    }
    // Cell (2, 5) is in chunk 1 (column 0, row 1), its quad 2 * 4 + 1 there.
    const engine::MeshHolder& mesh = *chunks[1];
    const std::size_t n = 2 * 4 + 1;
    EXPECT_EQ(mesh.vertices[4 * n + 0], (engine::Vector3{8, 20, 0}));
    EXPECT_EQ(mesh.vertices[4 * n + 1], (engine::Vector3{12, 20, 0}));
    EXPECT_EQ(mesh.vertices[4 * n + 2], (engine::Vector3{12, 24, 0}));
    EXPECT_EQ(mesh.vertices[4 * n + 3], (engine::Vector3{8, 24, 0}));
    const auto v = static_cast<std::uint32_t>(4 * n);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.triangles.begin() + 6 * n, mesh.triangles.begin() + 6 * n + 6),
              (std::vector<std::uint32_t>{v, v + 3, v + 2, v, v + 2, v + 1}));
    EXPECT_EQ(chunks.back()->vertices.back(), (engine::Vector3{108, 112, 0}));
    // The depths the scene gave the objects stay: the upper one in front.
    EXPECT_EQ(Bottom().transform().position(), (engine::Vector3{-56, -56, -6.5f}));
    EXPECT_EQ(Top().transform().position(), (engine::Vector3{-56, -56, -6.6f}));
}

TEST_F(CloudMesh, AClearedCellResendsOnlyTheChunksWhosePicturesChanged) {
    NewFog();
    auto versions = [&] {
        std::vector<std::uint64_t> v;
        for (const engine::MeshHolder* chunk : fog_test::Chunks(Bottom())) v.push_back(chunk->version);
        return v;
    };
    const std::vector<std::uint64_t> first = versions();
    Sky(Bottom()).ShowCorrectSky();
    EXPECT_EQ(versions(), first) << "nothing changed, nothing is sent again";

    const auto before = fog_test::AllUv(Bottom());
    // Beside the clear centre across a chunk border, and a corner far from it.
    for (auto [c, r] : {std::pair{15, 13}, {16, 13}, {13, 12}, {0, 27}})
        game::CloudManager::Instance()->AddColumnAndRowToQueue(c, r);
    game::CloudManager::Instance()->AnimateAppearanceOfAllQueuedCoordinates();
    const auto after = fog_test::AllUv(Bottom());
    const game::MeshChunks layout = Sky(Bottom()).Chunks();
    std::set<std::size_t> changed;
    for (int c = 0; c < 28; ++c)
        for (int r = 0; r < 28; ++r)
            if (before[static_cast<std::size_t>(c * 28 + r)] != after[static_cast<std::size_t>(c * 28 + r)])
                changed.insert(layout.PlaceOf(c, r).chunk);
    // The cleared cells, and the clear centre cells that lost cloud on a side.
    EXPECT_EQ(changed, (std::set<std::size_t>{6, 3 * 7 + 3, 4 * 7 + 3}));
    const std::vector<std::uint64_t> now = versions();
    for (std::size_t k = 0; k < now.size(); ++k)
        EXPECT_EQ(now[k] != first[k], changed.count(k) == 1) << "chunk " << k;

    // What the chunks hold is what a new cloud object shows for the same grid.
    engine::SceneObject* fresh = world.CreateObject("FreshClouds");
    fresh->AddComponent<engine::MeshHolder>()->texturePath = "Textures/Clouds/Clouds";
    fresh->AddComponent<game::CloudMeshAndUVGenerator>()->ShowCorrectSky();
    const std::vector<engine::MeshHolder*> mine = fog_test::Chunks(Bottom()),
                                           theirs = fog_test::Chunks(*fresh);
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t k = 0; k < mine.size(); ++k) {
        EXPECT_EQ(mine[k]->uv, theirs[k]->uv) << "chunk " << k;
        EXPECT_EQ(mine[k]->vertices, theirs[k]->vertices) << "chunk " << k;
        EXPECT_EQ(mine[k]->triangles, theirs[k]->triangles) << "chunk " << k;
    }
}

// The empty picture is clear: a cell without cloud gets no triangles, and a chunk whose cells
// are all clear draws nothing at all.
TEST_F(CloudMesh, ClearCellsAreLeftOutOfTheTriangles) {
    NewFog();
    game::Grid<CloudCell>& grid = battle->cloudCellArray;
    for (int c = 0; c < 8; ++c)  // chunks 0 and 1 clear, and one cell of chunk 2
        for (int r = 0; r < 8; ++r) grid(c, r) = CloudCell{CloudType::EMPTY, 0};
    grid(0, 8) = CloudCell{CloudType::EMPTY, 0};
    Sky(Bottom()).ShowCorrectSky();
    const std::vector<engine::MeshHolder*> chunks = fog_test::Chunks(Bottom());
    const game::MeshChunks layout = Sky(Bottom()).Chunks();
    for (std::size_t k : {0u, 1u, 7u, 8u}) EXPECT_TRUE(chunks[k]->triangles.empty()) << "chunk " << k;
    // Chunk 2 keeps the quads of its other fifteen cells, each as it was.
    const engine::MeshHolder& partial = *chunks[2];
    ASSERT_EQ(partial.triangles.size(), 6u * 15);
    const std::size_t gone = layout.PlaceOf(0, 8).cell;
    for (std::size_t t = 0; t < partial.triangles.size(); ++t)
        EXPECT_NE(partial.triangles[t] / 4, gone) << "triangle index " << t;

    engine::DrawListBuilder builder;
    const engine::DrawList& list = builder.Build(world, game::WholeMapView(1120, 1120));
    for (const engine::DrawItem& item : list.items)
        for (std::size_t k : {0u, 1u, 7u, 8u}) EXPECT_NE(item.mesh, chunks[k]) << "chunk " << k << " drawn";
}

TEST_F(CloudMesh, AGridOfAnotherSizeIsCutAgainWithNarrowerLastChunks) {
    NewFog();
    game::CloudMeshAndUVGenerator& sky = Sky(Bottom());
    sky.numberOfCloudColumns = 10;
    sky.numberOfCloudRows = 6;
    sky.ShowCorrectSky();
    const std::vector<engine::MeshHolder*> chunks = fog_test::Chunks(Bottom());
    ASSERT_EQ(chunks.size(), 3u * 2);
    // Chunk 5 (column 2, row 1) holds the 2 x 2 cells from (8, 4).
    ASSERT_EQ(chunks[5]->vertices.size(), 4u * 4);
    EXPECT_EQ(chunks[5]->vertices.front(), (engine::Vector3{32, 16, 0}));
    EXPECT_EQ(chunks[5]->vertices.back(), (engine::Vector3{36, 24, 0}));
    EXPECT_EQ(chunks[4]->vertices.size(), 4u * 8);  // 2 x 4 cells
    EXPECT_EQ(fog_test::UvOf(Bottom(), 9, 5), fog_test::Picture(CloudType::FULL, 0));
    // The holders of the larger grid that are no longer needed draw nothing.
    std::size_t drawing = 0;
    for (engine::MeshHolder* holder : Bottom().GetComponents<engine::MeshHolder>())
        drawing += holder->vertices.empty() ? 0 : 1;
    EXPECT_EQ(drawing, 6u);
}

TEST_F(CloudMesh, EachShapeTakesItsPictureOfTheStripTurnedByItsRotation) {
    // Corners of a picture: L/R = its left or right u, B/T = its bottom or top v; the columns
    // name the corner each vertex of the quad (lower left, lower right, upper right, upper left)
    // shows. Turning the corners this way turns the picture clockwise.
    const struct {
        CloudType type;
        int rotation;
        float left, right;
        const char* corners;
    } cases[] = {
        {CloudType::EMPTY, 0, 0.0010989011f, 0.14175825f, "LB RB RT LT"},
        {CloudType::FULL, 0, 0.14395605f, 0.28461540f, "LB RB RT LT"},
        {CloudType::ONE_SIDE, 1, 0.28681320f, 0.42747255f, "RB RT LT LB"},
        {CloudType::TWO_SIDES, 2, 0.42967035f, 0.57032970f, "RT LT LB RB"},
        {CloudType::THREE_SIDES, 3, 0.57252750f, 0.71318685f, "LT LB RB RT"},
        {CloudType::OPPOSITE_SIDES, 1, 0.71538465f, 0.85604400f, "RB RT LT LB"},
        {CloudType::FOUR_SIDES, 0, 0.85824180f, 0.99890115f, "LB RB RT LT"},
        {CloudType::TWO_SIDES, 5, 0.42967035f, 0.57032970f, "RB RT LT LB"},  // a damaged rotation
    };
    for (const auto& c : cases) {
        const auto uv = fog_test::Picture(c.type, c.rotation);
        const std::string corners = c.corners;
        for (std::size_t m = 0; m < 4; ++m) {
            const char u = corners[3 * m], v = corners[3 * m + 1];
            EXPECT_NEAR(uv[m].x, u == 'L' ? c.left : c.right, 1e-6)
                << static_cast<int>(c.type) << "/" << c.rotation << " vertex " << m;
            EXPECT_NEAR(uv[m].y, v == 'B' ? 0.0076923077f : 0.99230766f, 1e-6)
                << static_cast<int>(c.type) << "/" << c.rotation << " vertex " << m;
        }
    }
}

TEST_F(CloudMesh, CellsMissingFromAShortGridAreDrawnAsCloud) {
    NewFog();
    battle->cloudCellArray = game::Grid<CloudCell>(10, 10, CloudCell{CloudType::EMPTY, 0});
    Sky(Bottom()).ShowCorrectSky();
    ASSERT_EQ(fog_test::AllUv(Bottom()).size(), 28u * 28);
    EXPECT_EQ(fog_test::UvOf(Bottom(), 5, 5), fog_test::Picture(CloudType::EMPTY, 0));
    EXPECT_EQ(fog_test::UvOf(Bottom(), 20, 5), fog_test::Picture(CloudType::FULL, 0));
}

}  // namespace
