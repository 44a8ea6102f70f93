/*
 * Tests the terrain generator on a 112 x 112 battle map: the sand fill, the land types for
 * islands, the blocks around bases and the refinement of single tiles. The fixture and the
 * generator share the map through the BattleData instance, so a test prepares the grid there,
 * calls the generator and reads the tiles back. Tests of a single step call PrepareEmpty first,
 * which gives them exact tiles to expect. Tests of the whole fill check which land types may
 * occur, since the layout depends on random draws.
 */
#include "game/level/field_types_generator.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/scene/game_scene.h"

namespace {

using game::BattleData;
using game::FieldTypesGenerator;
using LandType = game::LandTypes::LandType;

class TerrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(4242);
        game::BuildGameScene(world, game::FirstScreen::BATTLE);
        battle = BattleData::Instance();
        battle->numberOfColumns = 112;
        battle->numberOfRows = 112;
        battle->landTypeArray = game::Grid<LandType>(112, 112);
        // Starts at 7 instead of 0, so the test that expects zero rotations fails unless the fill
        // writes to each tile.
        battle->landRotationArray = game::Grid<int>(112, 112, 7);
        generator = FieldTypesGenerator::Instance();
    }
    // Runs the generator on an empty map (no bases) to make its dimensions current.
    void PrepareEmpty() {
        battle->currentLevelID = 99;
        generator->FillFieldTypes();
        // The fill has already put its own land on the map. A new grid drops that, while the
        // generator keeps the dimensions it took.
        battle->landTypeArray = game::Grid<LandType>(112, 112);
    }
    LandType& At(int c, int r) { return battle->landTypeArray(c, r); }

    engine::World world;
    BattleData* battle = nullptr;
    FieldTypesGenerator* generator = nullptr;
};

TEST_F(TerrainTest, SandFillStartsFourteenTilesPastTheCentreAndIsSolidAtTheFarEdge) {
    PrepareEmpty();
    generator->FillMapWithSand({1, 0});
    // Direction (1, 0) puts the sand on the high columns. The centre is column 56, so 56 + 14 = 70
    // is the last column sure to be untouched. Columns 71 to 103 are left unchecked, and from 104
    // on the sand must have no gaps.
    for (int r = 0; r < 112; ++r) {
        for (int c = 0; c <= 70; ++c) ASSERT_EQ(At(c, r), LandType::FIELD) << c << "," << r;
        for (int c = 104; c < 112; ++c) ASSERT_EQ(At(c, r), LandType::SAND) << c << "," << r;
    }
}

TEST_F(TerrainTest, FillResetsRotationsAndMakesNoBaseFieldAndNoIslandsForUnknownLevels) {
    battle->currentLevelID = 99;
    generator->FillFieldTypes();
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            ASSERT_EQ(battle->landRotationArray(c, r), 0);
            LandType t = At(c, r);
            ASSERT_TRUE(t == LandType::FIELD || t == LandType::SAND || t == LandType::SAND_FIELD ||
                        t == LandType::GRASS_FIELD)
                << static_cast<int>(t);
        }
}

TEST_F(TerrainTest, IslandTypesByLevel) {
    using V = std::vector<LandType>;
    EXPECT_EQ(generator->Get2RandomLandTypesDependingOnGameLevel(1), (V{LandType::STONE, LandType::LEVEL2}));
    EXPECT_EQ(generator->Get2RandomLandTypesDependingOnGameLevel(2), (V{LandType::STONE, LandType::LEVEL3}));
    EXPECT_EQ(generator->Get2RandomLandTypesDependingOnGameLevel(3), (V{LandType::LEVEL2, LandType::LEVEL3}));
    EXPECT_EQ(generator->Get2RandomLandTypesDependingOnGameLevel(4), (V{LandType::STONE, LandType::STONE}));
    EXPECT_TRUE(generator->Get2RandomLandTypesDependingOnGameLevel(5).empty());
    int swamps = 0;
    for (int i = 0; i < 4000; ++i) {
        V types = generator->Get2RandomLandTypesDependingOnGameLevel(0);
        ASSERT_EQ(types[0], LandType::STONE);
        ASSERT_TRUE(types[1] == LandType::SWAMP || types[1] == LandType::GRASS);
        swamps += types[1] == LandType::SWAMP;
    }
    // With 4000 draws at 0.4 the standard deviation is about 0.008, so a tolerance of 0.03 is
    // nearly four of them. The fixed seed makes the result repeatable.
    EXPECT_NEAR(swamps / 4000.0, 0.4, 0.03);
}

TEST_F(TerrainTest, BaseBlockIsFourByFourAroundTheCornerAndStaysInsideTheMap) {
    PrepareEmpty();
    engine::SceneObject* base = world.CreateObject("base");
    base->transform().SetPosition({-0.5f, 10.3f, 0});
    battle->baseList = {base};
    generator->GenerateSpecialLandTypesNearBases();
    // Truncation toward zero: x -0.5 -> column 56, y 10.3 -> row 66.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            // The block reaches from two tiles below the base's tile to one above it: 56 gives 54
            // to 57, and 66 gives 64 to 67.
            bool inBlock = c >= 54 && c <= 57 && r >= 64 && r <= 67;
            ASSERT_EQ(At(c, r) == LandType::BASE, inBlock) << c << "," << r;
        }

    // The last column and row take a base tile at the centre only. From column 110 the block would
    // span 108 to 111, but 111 is left out, so 3 x 4 tiles remain.
    const struct {
        int column, row, baseTiles;
    } edges[] = {
        {0, 50, 2 * 4},        // columns -2 and -1 fall outside
        {111, 50, 2 * 4 + 1},  // the last column keeps only the centre tile
        {50, 111, 2 * 4 + 1},
        {110, 50, 3 * 4},
    };
    for (const auto& e : edges) {
        // A fresh grid keeps the tiles of the previous edge out of the count.
        battle->landTypeArray = game::Grid<LandType>(112, 112);
        generator->GenerateSpecialLandTypesHere(e.column, e.row);
        int count = 0;
        for (int c = 0; c < 112; ++c)
            for (int r = 0; r < 112; ++r) count += At(c, r) == LandType::BASE;
        EXPECT_EQ(count, e.baseTiles) << e.column << "," << e.row;
        EXPECT_EQ(At(e.column, e.row), LandType::BASE);
        // Apart from the centre itself, no tile in the last column or row may be base. The loop
        // stops at 110, so the corner (111, 111) is not looked at.
        for (int i = 0; i < 111; ++i) {
            if (i != e.row) {
                EXPECT_NE(At(111, i), LandType::BASE);
            }
            if (i != e.column) {
                EXPECT_NE(At(i, 111), LandType::BASE);
            }
        }
    }
}

TEST_F(TerrainTest, RefinementMarksLonelyTilesOnly) {
    PrepareEmpty();
    At(10, 10) = LandType::STONE;
    At(20, 20) = LandType::STONE;
    At(20, 21) = LandType::STONE;
    At(30, 30) = LandType::LEVEL3;
    At(40, 40) = LandType::GRASS;
    At(50, 50) = LandType::SAND;  // no sand neighbours
    for (int c = 60; c < 63; ++c)
        for (int r = 60; r < 63; ++r) At(c, r) = LandType::SAND;
    At(0, 5) = LandType::STONE;  // the border is not refined
    // One equal neighbour is enough to keep stone, while sand needs all four. The sand at (61, 61)
    // must survive although the tiles beside it turn into SAND_FIELD in the same call, so those
    // changes must not count against it.
    generator->RefineLandTypes();
    EXPECT_EQ(At(10, 10), LandType::STONE_FIELD);
    EXPECT_EQ(At(20, 20), LandType::STONE);
    EXPECT_EQ(At(20, 21), LandType::STONE);
    EXPECT_EQ(At(30, 30), LandType::LEVEL3_FIELD);
    EXPECT_EQ(At(40, 40), LandType::GRASS);
    EXPECT_EQ(At(50, 50), LandType::SAND_FIELD);
    EXPECT_EQ(At(61, 61), LandType::SAND);        // four sand neighbours
    EXPECT_EQ(At(60, 60), LandType::SAND_FIELD);  // corner: two sand neighbours
    EXPECT_EQ(At(60, 61), LandType::SAND_FIELD);  // edge: three sand neighbours
    EXPECT_EQ(At(0, 5), LandType::STONE);
}

TEST_F(TerrainTest, LevelFourIslandsAreAllStone) {
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        battle->currentLevelID = 4;
        generator->FillFieldTypes();
        int stone = 0;
        for (int c = 0; c < 112; ++c)
            for (int r = 0; r < 112; ++r) {
                LandType t = At(c, r);
                ASSERT_TRUE(t != LandType::SWAMP && t != LandType::GRASS && t != LandType::LEVEL2 &&
                            t != LandType::LEVEL3 && t != LandType::BASE_FIELD);
                // Both forms count, because a stone tile without a stone neighbour becomes
                // STONE_FIELD. The sum must be above zero, or a map without islands would pass.
                stone += t == LandType::STONE || t == LandType::STONE_FIELD;
            }
        EXPECT_GT(stone, 0);
    }
}

}  // namespace
