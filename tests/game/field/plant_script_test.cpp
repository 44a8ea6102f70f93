/*
 * Follows plants from creation through growth to harvest, with the random draws scripted so that
 * the moment of each growth is known. A growth compares the plant's age with the stage number x
 * 120 s x the last drawn stretch, so the tests run to just short of that limit, check, then step
 * past it. A script has to be alive during the frame that takes its draw. Takes act at once,
 * without a frame.
 */
#include "game/field/plant_script.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "field_fixture.h"

namespace {

using game_test::FieldFixture;
using Plants = FieldFixture;

float SpriteScale(const game::PlantScript& plant) { return plant.spriteObject->transform().localScale().x; }

// Creation draws the growth stretch (r × 3 + 1) first, then whether the last stage is out of
// reach (below 0.4).
TEST_F(Plants, CreationDrawsTheStretchThenTheStageCount) {
    // 0.39 and 0.4 sit on either side of the limit: 0.4 is not below it and keeps all four stages.
    // maxStage is a count, so the last stage reached is maxStage - 1.
    const struct {
        float stretchDraw, stageDraw;
        float stretch;
        int maxStage;
    } cases[] = {{0.5f, 0.39f, 2.5f, 3}, {0.0f, 0.4f, 1.0f, 4}, {1.0f, 0.0f, 4.0f, 3}};
    for (const auto& c : cases) {
        auto script = engine::Random::ScriptForTesting({c.stretchDraw, c.stageDraw});
        game::PlantScript* plant = MakePlant(1);  // four stages
        EXPECT_FLOAT_EQ(plant->randomGrowTimeCoefficient, c.stretch);
        EXPECT_EQ(plant->maxStage, c.maxStage);
        EXPECT_EQ(plant->stage, 0);
        EXPECT_EQ(plant->energy, plant->energyValueForEachStage[0]);
        EXPECT_FLOAT_EQ(SpriteScale(*plant), 0.6f * plant->scaleFactor);
        EXPECT_EQ(script.Taken(), 2u);
    }
}

// A four-stage plant reaches stage 3 only when the creation draw left it all four stages; each
// growth refills the plant to its stage's energy, pops it and draws a new stretch.
TEST_F(Plants, GrowsStageByStageUpToItsLastReachableStage) {
    const struct {
        float stageDraw;
        int finalStage;
    } cases[] = {{0.39f, 2}, {0.4f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageDraw);
        game::PlantScript* plant = nullptr;
        {
            auto script = engine::Random::ScriptForTesting({0.0f, c.stageDraw});  // stretch 1
            plant = MakePlant(1);
        }
        for (int next = 1; next <= 3; ++next) {
            // Growth n comes once the age passes n x 120 s x the stretch drawn at the growth before.
            RunLongSeconds(next * 120 - 1 - static_cast<int>(plant->existenceTime));
            EXPECT_EQ(plant->stage, next - 1);
            // Emptied by hand, so that a growth that did not refill the plant would be seen.
            plant->energy = 0;
            auto script = engine::Random::ScriptForTesting({0.0f});  // the next stretch: 1
            // Steps across the limit: for the second growth from about 239 s of age to 241 s, past
            // 240.
            RunLongSeconds(2);
            // With three stages the age still passes 360 s, but the plant must neither grow nor
            // take a draw.
            if (next > c.finalStage) {
                EXPECT_EQ(plant->stage, c.finalStage);
                EXPECT_EQ(script.Taken(), 0u);
                continue;
            }
            EXPECT_EQ(plant->stage, next);
            EXPECT_EQ(plant->energy, plant->energyValueForEachStage[static_cast<std::size_t>(next)]);
            EXPECT_FLOAT_EQ(SpriteScale(*plant), game::PlantScript::StageScale(next) * plant->scaleFactor);
            EXPECT_EQ(script.Taken(), 1u);
            EXPECT_FLOAT_EQ(plant->randomGrowTimeCoefficient, 1.0f);
        }
        RunLongSeconds(600);
        EXPECT_EQ(plant->stage, c.finalStage);
        world->Destroy(&plant->gameObject());
    }
}

TEST_F(Plants, TheStretchDrawnAtAGrowthTimesTheNextOne) {
    game::PlantScript* plant = nullptr;
    {
        auto script = engine::Random::ScriptForTesting({1.0f / 3.0f, 0.9f});  // stretch 2, four stages
        plant = MakePlant(1);
    }
    RunLongSeconds(239);
    EXPECT_EQ(plant->stage, 0) << "first growth after 1 x 120 x 2 s";
    {
        // A growth turns its draw into r x 2 + 1, a narrower range than the r x 3 + 1 of creation:
        // 0.75 gives 2.5 here and 1.0 gives 3 below.
        auto script = engine::Random::ScriptForTesting({0.75f});  // stretch 2.5
        RunLongSeconds(2);
    }
    EXPECT_EQ(plant->stage, 1);
    EXPECT_FLOAT_EQ(plant->randomGrowTimeCoefficient, 2.5f);
    // Brings the age to about 597 s, short of the limit of 600 s that the 5 s run below crosses.
    RunLongSeconds(597 - static_cast<int>(plant->existenceTime));
    EXPECT_EQ(plant->stage, 1) << "second growth after 2 x 120 x 2.5 s of age";
    {
        // Stretch 3: the third growth waits for 3 x 120 x 3 s of age, not for another 360 s.
        auto script = engine::Random::ScriptForTesting({1.0f});
        RunLongSeconds(5);
    }
    EXPECT_EQ(plant->stage, 2);
    RunLongSeconds(1075 - static_cast<int>(plant->existenceTime));
    EXPECT_EQ(plant->stage, 2);
    RunLongSeconds(10);
    EXPECT_EQ(plant->stage, 3);
}

TEST_F(Plants, EachGrowthRestartsThePop) {
    game::PlantScript* plant = nullptr;
    {
        auto script = engine::Random::ScriptForTesting({0.0f, 0.9f});
        plant = MakePlant(2);
    }
    ASSERT_TRUE(plant->thisPlantAnimation);
    EXPECT_FALSE(plant->thisPlantAnimation->isPlaying()) << "a new plant does not pop by itself";
    RunLongSeconds(119);
    // Short frames stop the test on the very frame of the growth; the pop is over within half a
    // second, so a one-second frame could miss it. The bound of 120 frames ends the loop if no
    // growth comes.
    for (int frame = 0; frame < 120 && plant->stage == 0; ++frame) RunFrames(1);
    ASSERT_EQ(plant->stage, 1);
    EXPECT_TRUE(plant->thisPlantAnimation->IsPlaying(game::PlantScript::kPopClipName));
    // The pop scales an object between the plant and its sprite, so it multiplies with the stage's
    // scale instead of overwriting it.
    engine::SceneObject* pop = plant->spriteObject->transform().parent();
    ASSERT_NE(pop, &plant->gameObject());
    EXPECT_NE(pop->transform().localScale().x, 1.0f);
    RunFrames(30);
    EXPECT_FALSE(plant->thisPlantAnimation->isPlaying());
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 1.0f) << "the pop settles at the plant's own size";
    EXPECT_FLOAT_EQ(SpriteScale(*plant), game::PlantScript::StageScale(1) * plant->scaleFactor);
}

TEST_F(Plants, AHarvestedPlantNeverGrowsAgain) {
    game::PlantScript* plant = nullptr;
    {
        auto script = engine::Random::ScriptForTesting({0.0f, 0.9f});
        plant = MakePlant(1);
    }
    // Set by hand rather than by a take, so the energy stays whole. With stretch 1 the first
    // growth would be due at 120 s.
    plant->wasAttacked = true;
    RunLongSeconds(1000);
    EXPECT_EQ(plant->stage, 0);
    EXPECT_EQ(plant->energy, plant->energyValueForEachStage[0]);
    EXPECT_GE(plant->existenceTime, 999.0f) << "its age still counts";
}

// After a take the plant shows (1 + left / stage energy) / 2 of its stage's size.
TEST_F(Plants, ShrinksWithWhatIsLeftAndSaysSo) {
    game::PlantScript* plant = MakePlant(1);
    // Stage 0 now holds 3, so taking one unit leaves 2/3 and a scale of (1 + 2/3) / 2 = 0.833 of
    // full; an emptied plant stops at 0.5.
    plant->energyValueForEachStage = {3, 6};
    plant->energy = 3;
    plant->plantColumn = 17;
    plant->plantRow = 40;
    const float full = game::PlantScript::StageScale(0) * plant->scaleFactor;
    EXPECT_EQ(plant->GiveEnergyIfPossible(1), 1);
    EXPECT_NEAR(SpriteScale(*plant), (1 + 2.0f / 3.0f) / 2 * full, 1e-6f);
    auto harvested = events.OfType("plantHarvested");
    ASSERT_EQ(harvested.size(), 1u);
    EXPECT_EQ(harvested[0]->IntOr("column", -1), 17);
    EXPECT_EQ(harvested[0]->IntOr("row", -1), 40);
    EXPECT_EQ(harvested[0]->IntOr("amount", -1), 1);
    EXPECT_EQ(harvested[0]->IntOr("energyLeft", -1), 2);
    // Asking for 5 gives the 2 that are left. No frame runs in this test, so the emptied plant is
    // still there for a third take.
    EXPECT_EQ(plant->GiveEnergyIfPossible(5), 2);
    EXPECT_NEAR(SpriteScale(*plant), 0.5f * full, 1e-6f);
    EXPECT_EQ(plant->GiveEnergyIfPossible(1), 0);
    EXPECT_NEAR(SpriteScale(*plant), 0.5f * full, 1e-6f);
    EXPECT_EQ(events.OfType("plantHarvested").size(), 2u) << "a take of nothing is no harvest";
}

}  // namespace
