/*
 * Checks how a cell that is not fully clouded gets its shape and rotation from its four direct
 * neighbours, and which fog a new battle starts with. The first tests fill the battle's cloud grid
 * by hand and then call the generator for one cell or for the whole grid; it reads that shared
 * grid, so the grid must be in place before the call. The later tests build the fog through their
 * fixtures and check the grid, the fade marks and the meshes.
 */
#include "game/fog/cloud_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "fog_fixture.h"
#include "game/fog/cloud_cell_lookup.h"
#include "tests/game/level/battle_fixture.h"

namespace {

using fog_test::CloudType;
using fog_test::FogFixture;
using game::CloudCell;

std::string Describe(const CloudCell& c) {
    return std::to_string(static_cast<int>(c.cloudType)) + "/" + std::to_string(c.cloudRotation);
}

using CloudShapes = FogFixture;

TEST_F(CloudShapes, EveryNeighbourhoodOfACellGivesItsShapeAndRotation) {
    // All 16 combinations of four neighbours. Rotations step clockwise: from 0 to 3 a single
    // clouded side goes left, up, right, down, and the open side of THREE_SIDES goes right, down,
    // left, up. OPPOSITE_SIDES needs just two, as a half turn gives the same shape.
    const struct {
        bool up, right, down, left;  // which neighbours are fully clouded
        CloudType type;
        int rotation;
    } cases[] = {
        {false, false, false, false, CloudType::EMPTY, 0},
        {false, false, false, true, CloudType::ONE_SIDE, 0},
        {true, false, false, false, CloudType::ONE_SIDE, 1},
        {false, true, false, false, CloudType::ONE_SIDE, 2},
        {false, false, true, false, CloudType::ONE_SIDE, 3},
        {false, false, true, true, CloudType::TWO_SIDES, 0},
        {true, false, false, true, CloudType::TWO_SIDES, 1},
        {true, true, false, false, CloudType::TWO_SIDES, 2},
        {false, true, true, false, CloudType::TWO_SIDES, 3},
        {false, true, false, true, CloudType::OPPOSITE_SIDES, 0},
        {true, false, true, false, CloudType::OPPOSITE_SIDES, 1},
        {true, false, true, true, CloudType::THREE_SIDES, 0},
        {true, true, false, true, CloudType::THREE_SIDES, 1},
        {true, true, true, false, CloudType::THREE_SIDES, 2},
        {false, true, true, true, CloudType::THREE_SIDES, 3},
        {true, true, true, true, CloudType::FOUR_SIDES, 0},
    };
    auto* generator = game::CloudGenerator::Instance();
    for (const auto& c : cases) {
        // A 3 x 3 grid around the cell; the diagonal neighbours are clouded and must not count.
        battle->cloudCellArray = game::Grid<CloudCell>(3, 3, CloudCell{CloudType::FULL, 0});
        // Rows count upwards, so the upper neighbour is in row 2 and the lower one in row 0.
        auto set = [&](int column, int row, bool clouded) {
            Cell(column, row) = CloudCell{clouded ? CloudType::FULL : CloudType::EMPTY, 0};
        };
        set(1, 2, c.up);
        set(2, 1, c.right);
        set(1, 0, c.down);
        set(0, 1, c.left);
        // FULL is no expected result, so a cell left unwritten fails. Called for one cell, the
        // generator reshapes even a FULL one, while the pass over the whole grid leaves those
        // alone.
        CloudCell cell{CloudType::FULL, 3};
        generator->FillCloudCellWithCorrectCurvedCloud(1, 1, cell);
        EXPECT_EQ(cell, (CloudCell{c.type, c.rotation}))
            << "up " << c.up << " right " << c.right << " down " << c.down << " left " << c.left << ": got "
            << Describe(cell);
    }
}

TEST_F(CloudShapes, TheMapsBorderAlwaysCountsAsCloud) {
    auto* generator = game::CloudGenerator::Instance();
    battle->cloudCellArray = game::Grid<CloudCell>(28, 28, CloudCell{CloudType::EMPTY, 0});
    generator->GenerateCloudCurves();
    // The grid holds no cloud, so each clouded side here is a border: cell 0,0 has one on its left
    // and one below, which gives TWO_SIDES with rotation 0. Cell 1,1 stays EMPTY beside reshaped
    // cells, since only FULL neighbours count.
    const struct {
        int column, row;
        CloudType type;
        int rotation;
    } cases[] = {
        {0, 0, CloudType::TWO_SIDES, 0},  {0, 27, CloudType::TWO_SIDES, 1}, {27, 27, CloudType::TWO_SIDES, 2},
        {27, 0, CloudType::TWO_SIDES, 3}, {0, 9, CloudType::ONE_SIDE, 0},   {9, 27, CloudType::ONE_SIDE, 1},
        {27, 9, CloudType::ONE_SIDE, 2},  {9, 0, CloudType::ONE_SIDE, 3},   {9, 9, CloudType::EMPTY, 0},
        {1, 1, CloudType::EMPTY, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(c.column, c.row), (CloudCell{c.type, c.rotation}))
            << c.column << "," << c.row << ": got " << Describe(Cell(c.column, c.row));
    // A grid one cell wide borders the map on both sides of each cell; rows are taken from the
    // grid itself, not assumed equal to the columns.
    battle->cloudCellArray = game::Grid<CloudCell>(1, 3, CloudCell{CloudType::EMPTY, 0});
    generator->GenerateCloudCurves();
    EXPECT_EQ(Cell(0, 1), (CloudCell{CloudType::OPPOSITE_SIDES, 0}));
    // The top row has the border above it as well as left and right, so just the side below is
    // open.
    EXPECT_EQ(Cell(0, 2), (CloudCell{CloudType::THREE_SIDES, 1}));
    // Fully clouded cells are never reshaped, nor turned clear.
    battle->cloudCellArray = game::Grid<CloudCell>(2, 2, CloudCell{CloudType::FULL, 2});
    generator->GenerateCloudCurves();
    // Reshaped, this cell would become FOUR_SIDES with rotation 0, as it has cloud or border on
    // all four sides.
    EXPECT_EQ(Cell(1, 1), (CloudCell{CloudType::FULL, 2}));
}

TEST_F(CloudShapes, InitialGridIsCloudedButTheFourCentreCellsAndNoCellIsMarked) {
    NewFog();
    // Cells run from 0 to 27, so the middle is 27 / 2 = 13.5, between cells 13 and 14.
    EXPECT_FLOAT_EQ(game::CloudGenerator::Instance()->centerPoint.x, 13.5f);
    EXPECT_FLOAT_EQ(game::CloudGenerator::Instance()->centerPoint.y, 13.5f);
    ASSERT_EQ(battle->cloudCellArray.columns(), 28);
    ASSERT_EQ(battle->cloudCellArray.rows(), 28);
    // The clear centre cells stay unmarked in new fog, whereas loading a save marks the cells that
    // are not FULL.
    const auto& marked = Manager().trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    ASSERT_EQ(marked.columns(), 28);
    ASSERT_EQ(marked.rows(), 28);
    for (int c = 0; c < 28; ++c)
        for (int r = 0; r < 28; ++r) {
            const bool centre = (c == 13 || c == 14) && (r == 13 || r == 14);
            EXPECT_EQ(Cell(c, r).cloudType != CloudType::FULL, centre) << c << "," << r;
            EXPECT_FALSE(marked(c, r)) << c << "," << r;
        }
    EXPECT_EQ(game::CountClearCloudCells(*battle), 4);
}

using NewBattleFog = game_test::BattleFixture;

TEST_F(NewBattleFog, StartsWithTheFourCentreCellsClearAndBothMeshesBuilt) {
    Create(0);
    const game::Grid<CloudCell>& grid = Battle().cloudCellArray;
    EXPECT_EQ(grid(13, 13), (CloudCell{CloudType::TWO_SIDES, 0}));  // lower left
    EXPECT_EQ(grid(13, 14), (CloudCell{CloudType::TWO_SIDES, 1}));  // upper left
    EXPECT_EQ(grid(14, 14), (CloudCell{CloudType::TWO_SIDES, 2}));  // upper right
    EXPECT_EQ(grid(14, 13), (CloudCell{CloudType::TWO_SIDES, 3}));  // lower right
    EXPECT_EQ(game::CountClearCloudCells(Battle()), 4);
    auto* names = game::NamesHolder::Instance();
    for (engine::SceneObject* o :
         {names->battleScreenCloudObjectTop.Get(), names->battleScreenCloudObjectBottom.Get()}) {
        std::size_t vertices = 0, triangles = 0;
        // The mesh is split into chunks, so the counts are summed: 28 x 28 = 784 cells with 4
        // vertices and 6 triangle indices each make 3136 and 4704.
        for (const engine::MeshHolder* chunk : fog_test::Chunks(*o)) {
            vertices += chunk->vertices.size();
            triangles += chunk->triangles.size();
            EXPECT_FLOAT_EQ(chunk->color.a, 1) << o->name();
        }
        EXPECT_EQ(vertices, 4u * 28 * 28) << o->name();
        EXPECT_EQ(triangles, 6u * 28 * 28) << o->name();
        // Cell 13,14 has rotation 1 and this one 3, so swapping column and row would show here.
        EXPECT_EQ(fog_test::UvOf(*o, 14, 13), fog_test::Picture(CloudType::TWO_SIDES, 3)) << o->name();
        EXPECT_EQ(fog_test::UvOf(*o, 0, 0), fog_test::Picture(CloudType::FULL, 0)) << o->name();
    }
}

}  // namespace
