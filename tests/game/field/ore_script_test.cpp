#include "game/field/ore_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/random.h"
#include "field_fixture.h"

namespace {

using game_test::FieldFixture;
using OreDeposits = FieldFixture;

// The template's deposit: stage 1 below 20 units, stage 2 below 10.
TEST_F(OreDeposits, GivesWhatItHasAndShowsTheStageOfWhatIsLeft) {
    const struct {
        int ore, asked, given, left, stageBefore, stage;
    } cases[] = {
        {1, 2, 1, 0, 0, 3},  {25, 1, 1, 24, 0, 0}, {20, 1, 1, 19, 0, 1}, {10, 2, 2, 8, 1, 2},
        {12, 5, 5, 7, 1, 2}, {9, 3, 3, 6, 2, 2},   {0, 1, 0, 0, 3, 3},  // nothing to give: the sprite is not
                                                                        // touched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ore * 100 + c.asked);
        game::OreScript* deposit = MakeOre(c.ore);
        deposit->thisOreColumn = 7;
        deposit->thisOreRow = 9;
        deposit->stage = c.stageBefore;
        auto untouched = std::make_shared<engine::Sprite>();
        deposit->thisSpriteRenderer->SetSprite(untouched);
        events.events.clear();

        EXPECT_EQ(deposit->GiveOreIfPossible(c.asked), c.given);
        EXPECT_EQ(deposit->currentOre, c.left);
        EXPECT_EQ(deposit->stage, c.stage);
        EXPECT_EQ(deposit->thisSpriteRenderer->sprite() == untouched, c.given == 0);
        auto changed = events.OfType("oreStageChanged");
        ASSERT_EQ(changed.size(), c.stage != c.stageBefore ? 1u : 0u);
        if (!changed.empty()) {
            EXPECT_EQ(changed[0]->IntOr("column", -1), 7);
            EXPECT_EQ(changed[0]->IntOr("row", -1), 9);
            EXPECT_EQ(changed[0]->IntOr("stage", -1), c.stage);
        }
        world->Destroy(&deposit->gameObject());
    }
}

// An emptied deposit gains trunc(r' x 6 + 3) units once it has been empty for its pause; the
// next pause, trunc(r x 360 + 30), is drawn first.
TEST_F(OreDeposits, RefillsThreeToEightUnitsAfterThirtyToThreeHundredEightyNineSeconds) {
    const struct {
        float pauseDraw, nextPauseDraw, amountDraw;
        int pause, nextPause, amount;
        int stage1Below, stage2Below, stage;
    } cases[] = {
        {0.0f, 1.0f, 0.0f, 30, 389, 3, 20, 10, 2},
        {1.0f, 0.0f, 1.0f, 389, 30, 8, 20, 10, 2},
        {0.5f, 0.25f, 0.5f, 210, 120, 6, 7, 4, 1},
        {0.5f, 0.25f, 0.5f, 210, 120, 6, 5, 2, 3},  // at or above both thresholds: still shown empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        game::OreScript* deposit = nullptr;
        {
            auto script = engine::Random::ScriptForTesting({c.pauseDraw});
            deposit = MakeOre(0);
        }
        deposit->oreToStage1From0 = c.stage1Below;
        deposit->oreToStage2From1 = c.stage2Below;
        EXPECT_EQ(deposit->timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre, c.pause);
        deposit->stage = 3;
        RunLongSeconds(c.pause - 1);
        EXPECT_EQ(deposit->currentOre, 0);
        {
            auto script = engine::Random::ScriptForTesting({c.nextPauseDraw, c.amountDraw});
            RunLongSeconds(2);
            EXPECT_EQ(script.Taken(), 2u);
        }
        EXPECT_EQ(deposit->currentOre, c.amount);
        EXPECT_EQ(deposit->stage, c.stage);
        EXPECT_EQ(deposit->timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre, c.nextPause);
        EXPECT_FLOAT_EQ(deposit->timer, 0);
        // Holding ore, it waits: no more draws, no more ore, until miners empty it.
        auto none = engine::Random::ScriptForTesting({});
        RunLongSeconds(400);
        EXPECT_EQ(deposit->currentOre, c.amount);
        EXPECT_EQ(none.DrawsPastTheEnd(), 0u);
        world->Destroy(&deposit->gameObject());
    }
}

// The pause is measured from the moment the deposit was emptied, not from its creation.
TEST_F(OreDeposits, TheRefillPauseRunsOnlyWhileEmpty) {
    game::OreScript* deposit = nullptr;
    {
        auto script = engine::Random::ScriptForTesting({0.0f});  // 30 s
        deposit = MakeOre(2);
    }
    RunLongSeconds(100);
    EXPECT_EQ(deposit->GiveOreIfPossible(2), 2);
    RunLongSeconds(29);
    EXPECT_EQ(deposit->currentOre, 0);
    RunLongSeconds(2);
    EXPECT_GE(deposit->currentOre, 3);
    EXPECT_LE(deposit->currentOre, 8);
}

}  // namespace
