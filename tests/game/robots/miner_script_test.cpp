/*
 * Drives a miner through its cycle of searching, digging and bringing ore home, and checks its
 * state, orders and load at the turning points. Simulated time moves through RunSeconds, while a
 * call to Arrive stands in for the end of a drive. The state behind Battle() is shared by the
 * cases of a loop, so each looping test destroys its objects, empties the ore list and flushes
 * before the next case.
 */
#include "game/robots/miner_script.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "gather_fixture.h"

namespace {

using game::MinerScript;
using State = MinerScript::MinerState;
using Target = game::MovementInstructions::TargetType;
using game_test::GatherFixture;

class Miner : public GatherFixture {
protected:
    // A miner at the origin that has dug its load from the deposit and is ordered home.
    MinerScript* MinerCarryingFrom(game::OreScript& deposit) {
        MinerScript* miner = AddMiner({0, 0, 0});
        // The search comes after about 0.3 seconds, so 0.35 lets it happen and gives the miner its
        // target.
        RunSeconds(0.35f);
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns a pointer.
        EXPECT_EQ(miner->targetOre.Get(), &deposit.gameObject());
        Arrive(*miner);
        // Digging ends within 5.1 seconds. The miner is handed back still on its way, so the
        // caller's next Arrive is the delivery.
        RunSeconds(5.1f);
        EXPECT_EQ(miner->StateName(), "BRINGING_ORE_HOME");
        return miner;
    }
};

TEST_F(Miner, SearchesEveryThreeTenthsOfTheScaledIntervalAndDigsItsLevelsLoad) {
    const struct {
        int level;
        // The load steps up between levels 2 and 3, from one unit of ore to two.
        int taken;
    } cases[] = {{0, 1}, {2, 1}, {3, 2}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level goes into the table as well as onto the miner, so both agree for the 5.45
        // simulated seconds a case lasts.
        Battle().levelOfThisBot[1] = c.level;
        game::OreScript* deposit = AddOre({5, 5, 0}, 10);
        MinerScript* miner = AddMiner({0, 0, 0});
        miner->thisRobotLevel = c.level;
        // The checks at 0.25 and 0.35 seconds enclose the search expected at 0.3.
        RunSeconds(0.25f);
        EXPECT_EQ(miner->StateName(), "SEARCHING_FOR_ORE");
        RunSeconds(0.1f);
        ASSERT_EQ(miner->StateName(), "MOVING_TO_ORE");
        EXPECT_EQ(Order(*miner)->targetType, Target::ORE);
        Arrive(*miner);
        // While it digs, the miner has no movement order; the order home appears once the load is
        // taken.
        EXPECT_FALSE(Order(*miner));
        RunSeconds(5.1f);
        EXPECT_EQ(miner->Carrying(), c.taken);
        EXPECT_EQ(deposit->currentOre, 10 - c.taken);
        EXPECT_EQ(Order(*miner)->targetType, Target::BASE);
        world->Destroy(&miner->gameObject());
        world->Destroy(&deposit->gameObject());
        // With the list emptied by hand, the next miner can only pick the deposit of its own case.
        Battle().GetOreList().clear();
        world->FlushDestroyed();
    }
}

TEST_F(Miner, DeliversOreWithAnEventAndGoesBackToTheSameDeposit) {
    game::OreScript* deposit = AddOre({5, 5, 0}, 10);
    MinerScript* miner = MinerCarryingFrom(*deposit);
    AddOre({1, 1, 0}, 10);  // nearer, but the miner keeps to its deposit
    // Both counters are read before the delivery, so the test depends on the change alone: a level
    // 0 load of 1 adds 1 to each.
    const int oreBefore = Battle().Ore();
    const int scoreBefore = Battle().BattleScore();
    Arrive(*miner);
    EXPECT_EQ(Battle().Ore(), oreBefore + 1);
    EXPECT_EQ(Battle().BattleScore(), scoreBefore + 1);
    auto delivered = events.OfType("oreDelivered");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->IntOr("robotID", -1), miner->robotID);
    EXPECT_EQ(delivered[0]->IntOr("amount", -1), 1);
    EXPECT_EQ(miner->Carrying(), 0);
    EXPECT_EQ(miner->targetOre.Get(), &deposit->gameObject());
    EXPECT_EQ(miner->StateName(), "MOVING_TO_ORE");
}

// A deposit emptied while the miner was away is still its target: it drives there, finds
// nothing and searches again at once, without waiting.
TEST_F(Miner, BackToAnEmptiedDepositItSearchesAgain) {
    game::OreScript* deposit = AddOre({5, 5, 0}, 10);
    MinerScript* miner = MinerCarryingFrom(*deposit);
    Arrive(*miner);
    ASSERT_EQ(miner->StateName(), "MOVING_TO_ORE");
    deposit->currentOre = 0;
    Arrive(*miner);
    // No frame runs between the arrival and this check, so the new search belongs to the arrival
    // itself.
    EXPECT_EQ(miner->StateName(), "SEARCHING_FOR_ORE");
    EXPECT_EQ(Order(*miner)->targetType, Target::WAYPOINT);
    // The second deposit is added only now; had it been there earlier, the immediate search would
    // have found it and given no wandering order.
    game::OreScript* other = AddOre({8, 8, 0}, 4);
    RunSeconds(0.35f);
    EXPECT_EQ(miner->targetOre.Get(), &other->gameObject());
}

// Without its deposit the miner searches at once after delivering: a deposit found means no
// wandering order at all, none found means one.
TEST_F(Miner, WithoutItsDepositItSearchesAtOnceAfterDelivering) {
    for (bool anotherDeposit : {false, true}) {
        SCOPED_TRACE(anotherDeposit);
        game::OreScript* deposit = AddOre({5, 5, 0}, 10);
        MinerScript* miner = MinerCarryingFrom(*deposit);
        world->Destroy(&deposit->gameObject());
        world->FlushDestroyed();
        game::OreScript* other = anotherDeposit ? AddOre({-4, 2, 0}, 3) : nullptr;
        Battle().coefficientForPingTime = 10;  // the search runs at once even on the longest interval
        Arrive(*miner);
        if (anotherDeposit) {
            EXPECT_EQ(miner->StateName(), "MOVING_TO_ORE");
            EXPECT_EQ(miner->targetOre.Get(), &other->gameObject());
            EXPECT_EQ(Order(*miner)->targetType, Target::ORE);
            world->Destroy(&other->gameObject());
        } else {
            EXPECT_EQ(miner->StateName(), "SEARCHING_FOR_ORE");
            EXPECT_EQ(Order(*miner)->targetType, Target::WAYPOINT);
        }
        EXPECT_FLOAT_EQ(miner->orePingTimer, 0) << "the search ran";
        world->Destroy(&miner->gameObject());
        Battle().GetOreList().clear();
        // The interval must be short again, because MinerCarryingFrom counts on a search within
        // 0.35 seconds in the next case.
        Battle().coefficientForPingTime = 1;
        world->FlushDestroyed();
    }
}

TEST_F(Miner, RecruitsIdleMinersWhileItsDepositHasOre) {
    for (int oreLeft : {0, 6}) {
        SCOPED_TRACE(oreLeft);
        game::OreScript* deposit = AddOre({30, 0, 0}, oreLeft);
        MinerScript* carrier = AddMiner({0, 0, 0});
        // Target and state are set directly, which puts the carrier on its way home without
        // digging first.
        carrier->targetOre = &deposit->gameObject();
        carrier->thisMinerState = State::BRINGING_ORE_HOME;
        std::vector<MinerScript*> idle;
        // The six idle miners stand at y 0.5, 1.0 and so on up to 3.0, and five of them are
        // expected to be recruited.
        for (int i = 0; i < 6; ++i) idle.push_back(AddMiner({0, 0.5f * static_cast<float>(i + 1), 0}));
        game::LoaderScript* loader = AddLoader({0, -1, 0});
        RunSeconds(0.55f);
        int recruited = 0;
        for (MinerScript* miner : idle) {
            if (miner->StateName() != "MOVING_TO_ORE") continue;
            ++recruited;
            EXPECT_EQ(miner->targetOre.Get(), &deposit->gameObject());
            // The line from the carrier at the origin to the deposit at x 30 stops 0.3 short, at
            // (29.7, 0). Measured from the idle miner at y 3, the same stop would lie near y 0.03,
            // far outside the tolerance, so this also tells recruiting from a miner's own search.
            EXPECT_NEAR(Order(*miner)->targetPosition.x, 29.7f, 1e-4f) << "built from the carrier's place";
            EXPECT_NEAR(Order(*miner)->targetPosition.y, 0, 1e-4f);
        }
        EXPECT_EQ(recruited, oreLeft > 0 ? 5 : 0);
        // The loader stands only one unit from the carrier and must still keep to its own work.
        EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
        for (const auto& robot : Battle().GetListOfRobotObjects()) world->Destroy(robot);
        Battle().GetListOfRobotObjects().clear();
        world->Destroy(&deposit->gameObject());
        Battle().GetOreList().clear();
        world->FlushDestroyed();
    }
}

TEST_F(Miner, ArrivingAtAnEmptyOrMissingDepositSearchesAgain) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        game::OreScript* deposit = AddOre({5, 5, 0}, 3);
        MinerScript* miner = AddMiner({0, 0, 0});
        RunSeconds(0.35f);
        ASSERT_EQ(miner->StateName(), "MOVING_TO_ORE");
        if (destroyed)
            world->Destroy(&deposit->gameObject());
        else
            deposit->currentOre = 0;
        world->FlushDestroyed();
        Arrive(*miner);
        EXPECT_EQ(miner->StateName(), "SEARCHING_FOR_ORE");
        EXPECT_EQ(Order(*miner)->targetType, Target::WAYPOINT);
        // Long enough for a full dig, so a wait started by mistake would show up as a load.
        RunSeconds(5.1f);
        EXPECT_EQ(miner->Carrying(), 0) << "no wait was started";
        world->Destroy(&miner->gameObject());
        // After the flush a destroyed deposit's pointer must not be used again, so only the
        // emptied one is destroyed here.
        if (!destroyed) world->Destroy(&deposit->gameObject());
        Battle().GetOreList().clear();
        world->FlushDestroyed();
    }
}

}  // namespace
