/*
 * Checks when and where the plant generator adds plants near bases, and how it turns the plant
 * list into a grid. The fixture takes the plants out of a level 0 battle and resets its land and
 * ore grids, so each plant counted later was placed by the test or by the call under test.
 * PlantNear decides which bases are bare, and the tests then compare the plant count after a call.
 */
#include "game/level/plant_generator.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/bases/base_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/field/plant_script.h"

namespace {

using LandType = game::LandTypes::LandType;

// A bare battle: three bases, no plants, all field.
class PlantGeneratorTest : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        for (const auto& plant : Battle().GetEnergySourceList()) world->Destroy(plant);
        world->FlushDestroyed();
        // The list is emptied by hand because Plants() counts its entries, not the plants still
        // alive.
        Battle().GetEnergySourceList().clear();
        Battle().landTypeArray = game::Grid<LandType>(112, 112);
        Battle().oreArray = game::Grid<engine::Ref<engine::SceneObject>>(112, 112);
        generator = game::PlantGenerator::Instance();
    }
    game::BaseScript* Base(int i) {
        return Battle().baseList[static_cast<std::size_t>(i)]->GetComponent<game::BaseScript>();
    }
    void PlantNear(int baseIndex) {
        game::BaseScript* base = Base(baseIndex);
        generator->PlaceRandomPlantPrefabAtThisCoordinate(base->thisBaseColumn + 2, base->thisBaseRow);
    }
    std::size_t Plants() { return Battle().GetEnergySourceList().size(); }

    game::PlantGenerator* generator = nullptr;
};

TEST_F(PlantGeneratorTest, NothingIsPlantedWhileEveryBaseHasAPlantNearby) {
    for (int i = 0; i < 3; ++i) PlantNear(i);
    ASSERT_EQ(Plants(), 3u);
    generator->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    EXPECT_EQ(Plants(), 3u);
}

TEST_F(PlantGeneratorTest, OnlyTheFirstBareBaseGetsAnAttempt) {
    PlantNear(0);
    generator->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    ASSERT_EQ(Plants(), 2u);
    EXPECT_EQ(generator->GetNumberOfPlantsNearThisBase(*Battle().baseList[1]), 1);
    EXPECT_EQ(generator->GetNumberOfPlantsNearThisBase(*Battle().baseList[2]), 0);
    auto* plant = Battle().GetEnergySourceList().back()->GetComponent<game::PlantScript>();
    float d =
        std::hypot(plant->plantColumn - Base(1)->thisBaseColumn, plant->plantRow - Base(1)->thisBaseRow);
    EXPECT_GE(d, 6.0f);
    EXPECT_LE(d, 11.0f);
}

TEST_F(PlantGeneratorTest, SandNearTheBareBaseStopsTheCallWithoutTryingTheNextBase) {
    PlantNear(0);
    // A radius of 12 covers the 6 to 11 tiles from the base at which a new plant may land, so
    // whichever spot is drawn is sand. Base 2 is bare too, and the unchanged count shows that it
    // got no turn.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            if (std::hypot(c - Base(1)->thisBaseColumn, r - Base(1)->thisBaseRow) < 12)
                Battle().landTypeArray(c, r) = LandType::SAND;
    generator->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    EXPECT_EQ(Plants(), 1u);
}

TEST_F(PlantGeneratorTest, NoRegrowthAfterNineThousandSeconds) {
    Battle().timeSinceRoundStart = 9000;
    generator->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    EXPECT_EQ(Plants(), 0u);
    // One second below the limit planting works again. All three bases are bare here, yet one call
    // adds one plant.
    Battle().timeSinceRoundStart = 8999;
    generator->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    EXPECT_EQ(Plants(), 1u);
}

TEST_F(PlantGeneratorTest, PlantGridKeepsTheLaterPlantOfATileAndSkipsDestroyedOnes) {
    generator->PlaceRandomPlantPrefabAtThisCoordinate(20, 30);
    generator->PlaceRandomPlantPrefabAtThisCoordinate(20, 30);
    generator->PlaceRandomPlantPrefabAtThisCoordinate(40, 30);
    generator->PlaceRandomPlantPrefabAtThisCoordinate(1, 30);  // refused: too near the edge
    ASSERT_EQ(Plants(), 3u);
    // Index 2 is the plant at (40, 30), as the refused call added nothing to the list.
    world->Destroy(Battle().GetEnergySourceList()[2]);
    world->FlushDestroyed();
    game::PlantGrid grid = generator->CreatePlantArrayFromBattleDataPlantList();
    EXPECT_EQ(grid(20, 30), Battle().GetEnergySourceList()[1]);
    EXPECT_FALSE(grid(40, 30));
    engine::Vector3 p = Battle().GetEnergySourceList()[0]->transform().position();
    // Tile (20, 30) lies at (-35.5, -25.8): the two axes have different offsets.
    EXPECT_NEAR(p.x, 20 - 55.5f, 1e-5f);
    EXPECT_NEAR(p.y, 30 - 55.8f, 1e-5f);
}

}  // namespace
