/*
 * Plays a loader's life in a running battle: timed search, order to a source, five-second wait,
 * trip home, delivery, and the choice of the next target. Frames drive the timers, but the loader
 * never walks; Arrive drops it on its order's point and fires the completion handler, so a test
 * alternates RunSeconds with Arrive in the order a real trip would. The looping tests reuse one
 * battle, which is why each pass destroys its objects and flushes them before the next, and why
 * energy is compared with a value read beforehand.
 */
#include "game/robots/loader_script.h"

#include <gtest/gtest.h>

#include "engine/time.h"

#include <string>
#include <vector>

#include "engine/random.h"
#include "gather_fixture.h"

namespace {

using game::LoaderScript;
using State = LoaderScript::LoaderState;
using Target = game::MovementInstructions::TargetType;
using game_test::GatherFixture;

class Loader : public GatherFixture {
protected:
    // A loader at the origin sent to a plant a little away from it.
    LoaderScript* LoaderHeadingFor(game::EnergySource& source) {
        LoaderScript* loader = AddLoader({0, 0, 0});
        // 0.75 s clears the 0.7 s search interval at the coefficient of 1 that AddRobot sets. The
        // source has to be discovered and less than 11 from the origin on both axes, or the search
        // misses it.
        RunSeconds(0.75f);
        // An ASSERT here would not compile, since it returns without a value from a function that
        // must return a pointer. A failed search is therefore reported and the caller carries on.
        EXPECT_EQ(loader->targetEnergySource.Get(), &source.gameObject());
        return loader;
    }
};

// The search runs once its timer passes 0.7 s times the ping coefficient.
TEST_F(Loader, SearchWaitsForItsScaledIntervalThenHeadsForTheSource) {
    for (float coefficient : {1.0f, 2.0f}) {
        SCOPED_TRACE(coefficient);
        game::PlantScript* plant = AddPlant({4, 0, 0}, 3);
        LoaderScript* loader = AddLoader({0, 0, 0});
        // Has to follow AddLoader, because AddRobot sets the coefficient back to 1.
        Battle().coefficientForPingTime = coefficient;
        ASSERT_EQ(Order(*loader)->targetType, Target::WAYPOINT);
        // With coefficient 2 this stops at 1.3 s, short of the 1.4 s interval, and the next run
        // reaches 1.5 s, just past it.
        RunSeconds(0.65f * coefficient);
        EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
        RunSeconds(0.1f * coefficient);
        EXPECT_EQ(loader->StateName(), "MOVING_TO_ENERGY");
        EXPECT_EQ(loader->targetEnergySource.Get(), &plant->gameObject());
        EXPECT_EQ(Order(*loader)->targetType, Target::PLANT);
        world->Destroy(&loader->gameObject());
        // A plant left behind would be a second source in range, and the next search could draw it
        // instead of the new one.
        world->Destroy(&plant->gameObject());
        world->FlushDestroyed();
    }
}

TEST_F(Loader, WanderingOrdersFollowOneAnotherWhileNothingIsFound) {
    LoaderScript* loader = AddLoader({0, 0, 0});
    // No frame has run, so the search timer plays no part: the new waypoint comes from the
    // completion handler itself. It does not stop at its target, which lets one wandering leg run
    // into the next.
    Arrive(*loader);
    EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
    ASSERT_TRUE(Order(*loader));
    EXPECT_EQ(Order(*loader)->targetType, Target::WAYPOINT);
    EXPECT_FALSE(Order(*loader)->stopAfterThisTarget);
}

// A whole trip: wait 5 s at the plant, take a load by level, carry it home, deliver it, go back.
TEST_F(Loader, TakesItsLevelsLoadAndDeliversItAtHome) {
    // The load is capped by what the plant holds, and a plant brought to 0 is removed. Level 0
    // takes 1 of 5 and leaves 4; level 3 takes 2 of 5, but just 1 from a plant holding 1; level 4
    // empties a plant of 2.
    const struct {
        int level;
        int plantEnergy;
        int taken;
        bool plantRemoved;
    } cases[] = {
        {0, 5, 1, false}, {3, 5, 2, false}, {4, 2, 2, true}, {3, 1, 1, true},  // a plant with 1 left gives 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level goes both into the battle's entry for type 0, the loader's type, and onto the
        // robot below, so the two agree.
        Battle().levelOfThisBot[0] = c.level;
        game::PlantScript* plant = AddPlant({4, 0, 0}, c.plantEnergy);
        // Unlike the raw plant pointer, which dangles once the plant is destroyed, this reference
        // can still be tested afterwards.
        const engine::Ref<engine::SceneObject> plantObject = &plant->gameObject();
        LoaderScript* loader = LoaderHeadingFor(*plant);
        loader->thisRobotLevel = c.level;
        const int energyBefore = Battle().Energy();
        // Clears the deliveries of earlier passes, so that exactly one is expected below.
        events.events.clear();

        Arrive(*loader);
        EXPECT_FALSE(Order(*loader)) << "waits at the plant without an order";
        EXPECT_EQ(loader->StateName(), "MOVING_TO_ENERGY");
        EXPECT_TRUE(plant->wasAttacked);
        // 4.9 s and then 0.2 s more bracket the end of the 5 s wait: nothing is taken early, and
        // the whole load is taken at once.
        RunSeconds(4.9f);
        EXPECT_EQ(loader->Carrying(), 0);
        RunSeconds(0.2f);
        EXPECT_EQ(loader->Carrying(), c.taken);
        EXPECT_EQ(loader->StateName(), "BRINGING_ENERGY_HOME");
        EXPECT_EQ(Order(*loader)->targetType, Target::BASE);
        EXPECT_EQ(plant->energy, c.plantEnergy - c.taken);
        // Emptying the plant only schedules its removal, so its energy can still be read here.
        EXPECT_EQ(plant->RemovalIsScheduled(), c.plantRemoved);

        // Lets a scheduled removal finish before the delivery. The loader then comes home with its
        // target already gone and has to search, while a plant with energy left is still there to
        // return to.
        RunSeconds(0.35f);
        EXPECT_EQ(static_cast<bool>(plantObject), !c.plantRemoved);
        Arrive(*loader);
        EXPECT_EQ(Battle().Energy(), energyBefore + c.taken);
        EXPECT_EQ(loader->Carrying(), 0);
        auto delivered = events.OfType("energyDelivered");
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0]->IntOr("robotID", -1), loader->robotID);
        EXPECT_EQ(delivered[0]->IntOr("amount", -1), c.taken);
        if (c.plantRemoved) {
            EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
            EXPECT_EQ(Order(*loader)->targetType, Target::WAYPOINT);
        } else {
            EXPECT_EQ(loader->StateName(), "MOVING_TO_ENERGY");
            EXPECT_EQ(Order(*loader)->targetType, Target::PLANT);
            // An emptied plant has already removed itself, so just the surviving one is destroyed
            // here.
            world->Destroy(plantObject);
        }
        world->Destroy(&loader->gameObject());
        world->FlushDestroyed();
    }
}

TEST_F(Loader, EmptyHandedAfterTheWaitSearchesAgain) {
    game::PlantScript* plant = AddPlant({4, 0, 0}, 2);
    LoaderScript* loader = LoaderHeadingFor(*plant);
    Arrive(*loader);
    plant->energy = 0;  // another loader took the rest meanwhile
    // The wait ends with nothing to take, so the loader gets a wandering order rather than a
    // pointless trip home.
    RunSeconds(5.1f);
    EXPECT_EQ(loader->Carrying(), 0);
    EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
    EXPECT_EQ(Order(*loader)->targetType, Target::WAYPOINT);
}

TEST_F(Loader, TheWaitAtTheSourceEndsWithTheLoader) {
    game::PlantScript* plant = AddPlant({4, 0, 0}, 2);
    LoaderScript* loader = LoaderHeadingFor(*plant);
    Arrive(*loader);
    // The loader goes while its wait is still pending. If the wait outlived it, the plant would
    // lose energy at the 5 s mark.
    world->Destroy(&loader->gameObject());
    RunSeconds(5.1f);
    EXPECT_EQ(plant->energy, 2) << "a loader that died while waiting takes nothing";
}

TEST_F(Loader, ALoaderKilledInTheFrameItsWaitEndsTakesNothing) {
    game::PlantScript* plant = AddPlant({4, 0, 0}, 2);
    LoaderScript* loader = LoaderHeadingFor(*plant);
    Arrive(*loader);
    RunSeconds(4.5f);
    // Damage far beyond its health kills the loader 0.5 s before the wait would end.
    loader->TryToTakeDamage(1000, nullptr);
    // One frame of a full game second: the wait ends in it, before the loader is gone.
    engine::Time::SetTimeScale(3);
    // A third of a second at time scale 3 moves the game from 4.5 s to 5.5 s in one step, so death
    // and the end of the wait meet in the same frame.
    world->Frame(1.0f / 3.0f);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(plant->energy, 2);
}

TEST_F(Loader, ASourceGoneBeforeArrivalSendsTheLoaderSearching) {
    game::PlantScript* plant = AddPlant({4, 0, 0}, 2);
    LoaderScript* loader = LoaderHeadingFor(*plant);
    world->Destroy(&plant->gameObject());
    // The flush clears the loader's reference before it arrives. Its order survives because it
    // holds a point, not the plant, and the arrival has to notice that nothing is there.
    world->FlushDestroyed();
    Arrive(*loader);
    EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
    EXPECT_EQ(Order(*loader)->targetType, Target::WAYPOINT);
}

// Idle loaders within 5 of a loader bringing energy home follow it to its source, at most five
// per target; the count carries over between pings.
TEST_F(Loader, RecruitsIdleLoadersNearbyUpToFive) {
    // Six idle loaders are on offer each time. A carrier that has already told 3 goes on to 5
    // within one ping, while one that has told 4 recruits nobody.
    const struct {
        int counterBefore;
        int recruited;
    } cases[] = {{0, 5}, {3, 2}, {4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counterBefore);
        // At 30 away the plant is far outside the loaders' own search square of 11, so they can
        // learn of it only from the carrier.
        game::PlantScript* plant = AddPlant({30, 0, 0}, 9);
        LoaderScript* carrier = AddLoader({0, 0, 0});
        carrier->targetEnergySource = &plant->gameObject();
        carrier->thisLoaderState = State::BRINGING_ENERGY_HOME;
        carrier->numberOfLoadersThatHaveLearnedAboutFoodTargetFromThisRobot = c.counterBefore;
        std::vector<LoaderScript*> idle;
        // They stand at y 1.0 to 3.5, all within 5 of the carrier, and one more than the limit so
        // that somebody is always left over.
        for (int i = 0; i < 6; ++i) idle.push_back(AddLoader({0, 1.0f + 0.5f * static_cast<float>(i), 0}));
        LoaderScript* far = AddLoader({5, 0, 0});  // exactly 5 away: not closer than 5
        LoaderScript* busy = AddLoader({1, 0, 0});
        busy->thisLoaderState = State::BRINGING_ENERGY_HOME;
        game::MinerScript* miner = AddMiner({0, -1, 0});

        // The recruiting ping falls between 0.45 s and 0.55 s, before the loaders' own search at
        // 0.7 s could change their state.
        RunSeconds(0.45f);
        for (LoaderScript* loader : idle) EXPECT_EQ(loader->StateName(), "SEARCHING_FOR_ENERGY");
        RunSeconds(0.1f);
        int recruited = 0;
        for (LoaderScript* loader : idle)
            if (loader->StateName() == "MOVING_TO_ENERGY") {
                ++recruited;
                EXPECT_EQ(loader->targetEnergySource.Get(), &plant->gameObject());
                // The order is built from the carrier's place, not the recruit's.
                EXPECT_NEAR(Order(*loader)->targetPosition.x, 29.8f, 1e-4f);
                // The order aims 0.4 above the plant's root and stops 0.2 short. From the carrier
                // at the origin the distance to (30, 0.4) is 30.0027, giving y of about 0.397;
                // from the nearest recruit at y 1 it would be about 0.404, which the tolerance of
                // 0.001 tells apart.
                EXPECT_NEAR(Order(*loader)->targetPosition.y, 0.4f * (1 - 0.2f / 30.0027f), 1e-3f);
            }
        EXPECT_EQ(recruited, c.recruited);
        EXPECT_EQ(carrier->numberOfLoadersThatHaveLearnedAboutFoodTargetFromThisRobot,
                  c.counterBefore + c.recruited);
        if (c.recruited > 0) {
            EXPECT_EQ(idle[0]->StateName(), "MOVING_TO_ENERGY") << "list order";
        }
        EXPECT_EQ(far->StateName(), "SEARCHING_FOR_ENERGY");
        EXPECT_EQ(busy->StateName(), "BRINGING_ENERGY_HOME");
        EXPECT_EQ(miner->StateName(), "SEARCHING_FOR_ORE");

        for (const auto& robot : Battle().GetListOfRobotObjects()) world->Destroy(robot);
        // Emptied by hand so that the next pass lists its own carrier and idle loaders first,
        // which the list order check on idle[0] relies on.
        Battle().GetListOfRobotObjects().clear();
        world->Destroy(&plant->gameObject());
        world->FlushDestroyed();
    }
}

TEST_F(Loader, NoRecruitingForATargetWithoutEnergy) {
    game::PlantScript* plant = AddPlant({30, 0, 0}, 0);
    LoaderScript* carrier = AddLoader({0, 0, 0});
    carrier->targetEnergySource = &plant->gameObject();
    carrier->thisLoaderState = State::BRINGING_ENERGY_HOME;
    LoaderScript* idle = AddLoader({0, 1, 0});
    // Past the recruiting ping but short of the idle loader's own search, so its state shows the
    // ping's effect alone.
    RunSeconds(0.6f);
    EXPECT_EQ(idle->StateName(), "SEARCHING_FOR_ENERGY");
}

// Back home, a dead bug near the loader comes first; the plant is remembered and revisited once
// the bug is eaten.
TEST_F(Loader, DeadBugFirstThenBackToThePlant) {
    game::PlantScript* plant = AddPlant({8, 0, 0}, 6);
    LoaderScript* loader = AddLoader({0, 0, 0});
    RunSeconds(0.75f);
    ASSERT_EQ(loader->targetEnergySource.Get(), &plant->gameObject());
    Arrive(*loader);
    RunSeconds(5.1f);
    ASSERT_EQ(loader->StateName(), "BRINGING_ENERGY_HOME");
    loader->transform().SetPosition({0, 0, 0});
    game::BugEnergySource* bug = AddDeadBug({-6, 6, 0}, 1);
    AddDeadBug({-6, 20, 0}, 1, /*discovered=*/true);  // beyond the square around the loader
    // The home order ends near the origin, so the bug at (-6, 6) is within 11 on both axes and the
    // one at y 20 is not. Taking the bug moves the plant into previousTargetPlant.
    Arrive(*loader);
    EXPECT_EQ(loader->targetEnergySource.Get(), &bug->gameObject());
    EXPECT_EQ(loader->previousTargetPlant.Get(), &plant->gameObject());
    EXPECT_EQ(loader->StateName(), "MOVING_TO_ENERGY");

    Arrive(*loader);
    RunSeconds(5.1f);
    // The bug held just 1, so this load empties it and its removal follows, leaving the loader
    // without a target when it gets home.
    ASSERT_EQ(loader->Carrying(), 1);
    RunSeconds(0.35f);  // the eaten bug is gone
    Arrive(*loader);
    // The other dead bug is out of reach from where this loader delivered, so the plant it is.
    EXPECT_EQ(loader->targetEnergySource.Get(), &plant->gameObject());
    EXPECT_EQ(loader->StateName(), "MOVING_TO_ENERGY");
    EXPECT_EQ(Order(*loader)->targetType, Target::PLANT);
}

TEST_F(Loader, WithoutATargetOnlyARememberedPlantWithEnergyIsRevisited) {
    for (int plantEnergy : {0, 3}) {
        SCOPED_TRACE(plantEnergy);
        game::PlantScript* plant = AddPlant({8, 0, 0}, plantEnergy);
        LoaderScript* loader = AddLoader({0, 0, 0});
        loader->previousTargetPlant = &plant->gameObject();
        loader->thisLoaderState = State::BRINGING_ENERGY_HOME;
        loader->energyStored = 1;
        // Replaces the wandering order from Initiate, so that Arrive completes a trip home and
        // delivers. No frame runs before the checks, which keeps the timed search out of the
        // result.
        loader->thisRobotMainMovement->SetNewMovementInstructios(loader->GenerateMovingInstructionsToBase());
        Arrive(*loader);
        EXPECT_EQ(loader->StateName(), plantEnergy > 0 ? "MOVING_TO_ENERGY" : "SEARCHING_FOR_ENERGY");
        EXPECT_EQ(Order(*loader)->targetType, plantEnergy > 0 ? Target::PLANT : Target::WAYPOINT);
        world->Destroy(&plant->gameObject());
        world->Destroy(&loader->gameObject());
        world->FlushDestroyed();
    }
}

TEST_F(Loader, DeliversWhereTheOrderEndsEvenIfTheMotherBaseIsGone) {
    engine::SceneObject* home = AddBuiltBase({9, 0, 0}, 4);
    game::PlantScript* plant = AddPlant({6, 0, 0}, 5);
    LoaderScript* loader = AddLoader({0, 0, 0}, home);
    RunSeconds(0.75f);
    Arrive(*loader);
    RunSeconds(5.1f);
    ASSERT_EQ(loader->StateName(), "BRINGING_ENERGY_HOME");
    // At the plant the loader is about 3 from this base and nearly 6 from the one at the origin.
    // With the nearest base already its own there is no random draw that could send it elsewhere.
    ASSERT_EQ(loader->motherBase.Get(), home) << "the nearest built base is already home";
    const int before = Battle().Energy();
    world->Destroy(home);
    world->FlushDestroyed();
    Arrive(*loader);
    // The load is credited to the battle's total at the order's point, so it is not lost with the
    // base, and the plant still has energy to go back for.
    EXPECT_EQ(Battle().Energy(), before + 1);
    EXPECT_EQ(loader->targetEnergySource.Get(), &plant->gameObject());
    EXPECT_EQ(loader->StateName(), "MOVING_TO_ENERGY");
}

}  // namespace
