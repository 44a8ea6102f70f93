#include "game/fog/cloud_mesh_and_uv_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "fog_fixture.h"

namespace {

using fog_test::CloudType;
using game::CloudCell;

using CloudMesh = fog_test::FogFixture;

TEST_F(CloudMesh, OneQuadOfFourTilesPerCellColumnByColumnWithItsOriginAtTheMapsCorner) {
    NewFog();
    const engine::MeshHolder& mesh = Mesh(Bottom());
    ASSERT_EQ(mesh.vertices.size(), 4u * 28 * 28);
    ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.triangles.size(), 6u * 28 * 28);
    // Cell (2, 5) is the quad n = 2 * 28 + 5.
    const std::size_t n = 2 * 28 + 5;
    EXPECT_EQ(mesh.vertices[4 * n + 0], (engine::Vector3{8, 20, 0}));
    EXPECT_EQ(mesh.vertices[4 * n + 1], (engine::Vector3{12, 20, 0}));
    EXPECT_EQ(mesh.vertices[4 * n + 2], (engine::Vector3{12, 24, 0}));
    EXPECT_EQ(mesh.vertices[4 * n + 3], (engine::Vector3{8, 24, 0}));
    const auto v = static_cast<std::uint32_t>(4 * n);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.triangles.begin() + 6 * n, mesh.triangles.begin() + 6 * n + 6),
              (std::vector<std::uint32_t>{v, v + 3, v + 2, v, v + 2, v + 1}));
    EXPECT_EQ(mesh.vertices.back(), (engine::Vector3{108, 112, 0}));
    // The depths the scene gave the objects stay: the upper one in front.
    EXPECT_EQ(Bottom().transform().position(), (engine::Vector3{-56, -56, -6.5f}));
    EXPECT_EQ(Top().transform().position(), (engine::Vector3{-56, -56, -6.6f}));
    // Each rebuild tells the renderer that the arrays changed.
    const auto before = mesh.version;
    Sky(Bottom()).ShowCorrectSky();
    EXPECT_GT(mesh.version, before);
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
    const engine::MeshHolder& mesh = Mesh(Bottom());
    ASSERT_EQ(mesh.uv.size(), 4u * 28 * 28);
    EXPECT_EQ(fog_test::UvOf(mesh, 5, 5), fog_test::Picture(CloudType::EMPTY, 0));
    EXPECT_EQ(fog_test::UvOf(mesh, 20, 5), fog_test::Picture(CloudType::FULL, 0));
}

}  // namespace
