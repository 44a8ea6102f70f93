// What level creation calls on the objects it places, and their creation steps.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"

namespace {

using PlacedObjects = game_test::BattleFixture;

TEST_F(PlacedObjects, BasesAreMadeFromTheirTemplateWithTheirFlagsNameAndLabel) {
    Create(0);
    // Only base 0 starts built and bought, with full health. The name shown is the id plus one.
    const struct {
        int id;
        bool built;
        int hp;
        const char* name;
    } cases[] = {{0, true, 400, "1"}, {1, false, 0, "2"}, {2, false, 0, "3"}};
    for (const auto& c : cases) {
        // The id doubles as the index into baseList, so the order in which bases are added
        // matters.
        auto* base = Battle().baseList[static_cast<std::size_t>(c.id)]->GetComponent<game::BaseScript>();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->baseID, c.id);
        EXPECT_EQ(base->baseIsBuilt, c.built);
        EXPECT_EQ(base->baseIsBought, c.built);
        EXPECT_EQ(base->baseCurrentHP, c.hp);
        // The maximum is 400 for unbuilt bases too, although their current health is 0.
        EXPECT_EQ(base->baseMaxHp, 400);
        EXPECT_EQ(base->baseNameTextOnTop->text(), c.name);
        // The renderer kept in the script must be the one on the same object, since the sprite is
        // changed through it.
        EXPECT_EQ(base->thisSpriteRenderer.Get(), base->gameObject().GetComponent<engine::SpriteRenderer>());
        EXPECT_FLOAT_EQ(base->transform().position().z, -0.1f);
        EXPECT_EQ(base->transform().parent(),
                  game::NamesHolder::Instance()->battleScreenItemsBasesHolder.Get());
    }
}

TEST_F(PlacedObjects, BaseSpriteFollowsTheBuiltFlag) {
    Create(0);
    // Base 1 starts unbuilt, so the unfinished picture is expected first.
    auto* base = Battle().baseList[1]->GetComponent<game::BaseScript>();
    game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
    // The two pictures are baked with the build.
    ASSERT_NE(catalogue->GetBaseFinishedSprite(), nullptr);
    ASSERT_NE(catalogue->GetBaseUnfinishedSprite(), nullptr);
    base->ShowCorrectSpriteForTheBase();
    EXPECT_EQ(base->thisSpriteRenderer->sprite(), catalogue->GetBaseUnfinishedSprite());
    base->baseIsBuilt = true;
    base->ShowCorrectSpriteForTheBase();
    EXPECT_EQ(base->thisSpriteRenderer->sprite(), catalogue->GetBaseFinishedSprite());
    // The queue and the flag are filled by hand, so that the checks below can tell clearing from
    // values that were empty all along.
    base->productionQueueList = {1, 2};
    base->baseIsBought = true;
    base->Initiate();
    EXPECT_TRUE(base->productionQueueList.empty());
    EXPECT_FALSE(base->baseIsBought);
}

TEST_F(PlacedObjects, DepositsAndPlantsStartAsTheirCreationStepsSay) {
    Create(1);
    for (const auto& ref : Battle().GetOreList()) {
        auto* ore = ref->GetComponent<game::OreScript>();
        EXPECT_EQ(ore->stage, 0);
        EXPECT_EQ(ore->currentOre, 30);
        // Both ends are allowed: whole values from 30 to 389 give 360 possible waits.
        EXPECT_GE(ore->timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre, 30);
        EXPECT_LE(ore->timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre, 389);
        // No cloud grid exists yet, so nothing is discovered.
        EXPECT_FALSE(ore->oreIsDiscovered);
    }
    int fewerStages = 0, plants = 0;
    for (const auto& ref : Battle().GetEnergySourceList()) {
        auto* plant = ref->GetComponent<game::PlantScript>();
        ASSERT_NE(plant, nullptr);
        ++plants;
        int stages = static_cast<int>(plant->energyValueForEachStage.size());
        EXPECT_EQ(plant->stage, 0);
        EXPECT_EQ(plant->energy, plant->energyValueForEachStage[0]);
        EXPECT_GE(plant->randomGrowTimeCoefficient, 1.0f);
        EXPECT_LE(plant->randomGrowTimeCoefficient, 4.0f);
        // A plant may grow through all its stages or stop one short, so with 5 stages its maxStage
        // is 5 or 4.
        EXPECT_TRUE(plant->maxStage == stages || plant->maxStage == stages - 1);
        fewerStages += plant->maxStage == stages - 1;
        // At stage 0 the sprite is drawn at 0.6 of the plant's own scale factor. A factor of 1.5
        // would give 0.9.
        EXPECT_FLOAT_EQ(plant->spriteObject->transform().localScale().x, 0.6f * plant->scaleFactor);
        EXPECT_TRUE(plant->plantType == 2 || plant->plantType == 4 || plant->plantType == 5);
    }
    // About 40 percent of the plants should stop one stage short. The margin is wide because one
    // map holds a limited number of plants. With no plants at all the division gives NaN, which
    // fails the check instead of passing it unnoticed.
    EXPECT_NEAR(static_cast<double>(fewerStages) / plants, 0.4, 0.15);
}

TEST_F(PlacedObjects, SleepingBugsAreInitiatedAsleepAndTurned) {
    Create(0);
    for (const auto& ref : Battle().GetEnemiesList()) {
        auto* bug = ref->GetComponent<game::MainBugScript>();
        EXPECT_EQ(bug->bugID, 30);
        // The state is read straight after creation, so the bugs must be put to sleep as part of
        // being placed.
        EXPECT_EQ(bug->ThisBugState(), game::MainBugScript::BugState::SLEEPING);
        EXPECT_GE(bug->bugUniqueNumber, 1);
        // The upper end is excluded, so the largest number allowed is 999999998. Zero is ruled out
        // by the check above.
        EXPECT_LT(bug->bugUniqueNumber, 999999999);
        EXPECT_EQ(bug->thisBugCurrentHealth, bug->maxHealth);
        // The movement link has to be filled in even for a bug that is asleep.
        EXPECT_NE(bug->thisBugMainMovement.Get(), nullptr);
        EXPECT_FLOAT_EQ(bug->transform().position().z, 0);
        // Placed bugs hang under the holder for bugs, as bases do under their own.
        EXPECT_EQ(bug->transform().parent(),
                  game::NamesHolder::Instance()->battleScreenItemsBugsHolder.Get());
    }
}

}  // namespace
