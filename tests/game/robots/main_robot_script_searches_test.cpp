#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/random.h"
#include "gather_fixture.h"

namespace {

using game::MovementInstructions;
using Target = MovementInstructions::TargetType;
using game_test::GatherFixture;

using RobotSearches = GatherFixture;

TEST_F(RobotSearches, ClosenessIsASquareTestInTheMapPlane) {
    const struct {
        engine::Vector3 other;
        bool close;
    } cases[] = {
        {{10.9f, 10.9f, 0}, true},                       // 15.4 away, inside the square
        {{-10.9f, 10.9f, 0}, true},                      // every corner of it
        {{11, 0, 0}, false},                             // the edge itself is outside
        {{0, -11.01f, 0}, false},   {{3, 4, 50}, true},  // depth does not count
    };
    engine::SceneObject* a = world->CreateObject("A");
    engine::SceneObject* b = world->CreateObject("B");
    for (const auto& c : cases) {
        b->transform().SetPosition(c.other);
        EXPECT_EQ(game::MainRobotScript::TrueIfTransformsAreClose(a->transform(), b->transform(), 11),
                  c.close)
            << c.other.x << ", " << c.other.y;
    }
    // The energy search uses the same square.
    game::LoaderScript* loader = AddLoader({0, 0, 0});
    game::PlantScript* corner = AddPlant({10.9f, 10.9f, 0}, 3);
    EXPECT_EQ(loader->PingForEnergySource(), &corner->gameObject());
    corner->transform().SetPosition({11, 0, 0});
    EXPECT_EQ(loader->PingForEnergySource(), nullptr);
}

// The first eligible source in list order picks the cluster: every discovered source within 8
// of it (square test), itself included; one of them is drawn.
TEST_F(RobotSearches, EnergySearchDrawsAmongTheSourcesClusteredWithTheFirstOne) {
    game::LoaderScript* loader = AddLoader({0, 0, 0});
    AddPlant({3, 0, 0}, 2, /*discovered=*/false);                    // hidden: not first
    game::PlantScript* first = AddPlant({6, 0, 0}, 0);               // exhausted still counts
    AddPlant({40, 0, 0}, 5);                                         // too far from the robot
    game::PlantScript* second = AddPlant({12, 5, 0}, 5);             // 12 from the robot, 6 from the first
    game::BugEnergySource* third = AddDeadBug({-1.9f, 7.9f, 0}, 4);  // a dead bug is a source too
    AddPlant({-2.1f, 0, 0}, 5);                    // within 11 of the robot, 8.1 from the first
    AddPlant({8, 2, 0}, 5, /*discovered=*/false);  // hidden: not in the cluster
    const struct {
        float draw;
        engine::SceneObject* picked;
    } cases[] = {{0.0f, &first->gameObject()},
                 {0.34f, &second->gameObject()},
                 {0.67f, &third->gameObject()},
                 {1.0f, &third->gameObject()}};
    for (const auto& c : cases) {
        auto script = engine::Random::ScriptForTesting({c.draw});
        EXPECT_EQ(loader->PingForEnergySource(), c.picked) << c.draw;
        EXPECT_EQ(script.Taken(), 1u);
        EXPECT_EQ(script.DrawsPastTheEnd(), 0u) << "one draw per search";
    }
}

TEST_F(RobotSearches, DeadBugSearchIgnoresPlantsAtBothSteps) {
    game::LoaderScript* loader = AddLoader({0, 0, 0});
    AddPlant({1, 0, 0}, 5);
    game::BugEnergySource* bug = AddDeadBug({9, 0, 0}, 4);
    AddPlant({10, 0, 0}, 5);
    game::BugEnergySource* otherBug = AddDeadBug({16, 0, 0}, 4);  // clustered with the first bug
    {
        auto script = engine::Random::ScriptForTesting({0.0f});
        EXPECT_EQ(loader->PingForDeadBugEnergySource(), &bug->gameObject());
    }
    {
        auto script = engine::Random::ScriptForTesting({0.99f});
        EXPECT_EQ(loader->PingForDeadBugEnergySource(), &otherBug->gameObject());
    }
    world->Destroy(&bug->gameObject());
    world->Destroy(&otherBug->gameObject());
    world->FlushDestroyed();
    auto script = engine::Random::ScriptForTesting({});
    EXPECT_EQ(loader->PingForDeadBugEnergySource(), nullptr);
    EXPECT_EQ(script.DrawsPastTheEnd(), 0u) << "no source, no draw";
}

TEST_F(RobotSearches, OreSearchTakesTheFirstDiscoveredDepositWithOreWithoutDrawing) {
    game::MinerScript* miner = AddMiner({0, 0, 0});
    AddOre({1, 1, 0}, 0);                        // empty
    AddOre({2, 2, 0}, 9, /*discovered=*/false);  // hidden
    AddOre({12, 0, 0}, 9);                       // on the square's edge
    game::OreScript* found = AddOre({-11.9f, 11.9f, 0}, 1);
    AddOre({3, 3, 0}, 9);  // nearer, but later in the list
    auto script = engine::Random::ScriptForTesting({});
    EXPECT_EQ(miner->PingForOre(), &found->gameObject());
    EXPECT_EQ(script.DrawsPastTheEnd(), 0u);
    found->currentOre = 0;
    EXPECT_EQ(miner->PingForOre(), Battle().GetOreList().back().Get());
}

TEST_F(RobotSearches, OrdersStopShortOfTheirTargetOnTheRobotsSide) {
    game::LoaderScript* robot = AddLoader({0, 0, 0});
    game::PlantScript* plant = AddPlant({3, -0.4f, 0.5f}, 1);
    game::BugEnergySource* bug = AddDeadBug({0, 5, 0}, 1);
    game::OreScript* ore = AddOre({0, -6, 0}, 1);
    engine::SceneObject* base = world->CreateObject("Base");
    base->transform().SetPosition({-4, 3, 0});
    engine::SceneObject* enemy = world->CreateObject("Enemy");
    enemy->transform().SetPosition({7, 7, -0.2f});
    const struct {
        const char* name;
        MovementInstructions order;
        engine::Vector3 point;
        Target type;
    } cases[] = {
        // A plant is approached 0.4 above its root, in the plane.
        {"plant",
         robot->GenerateMovingInstructionsToThisEnergy(plant->gameObject()),
         {2.8f, 0, 0},
         Target::PLANT},
        {"dead bug",
         robot->GenerateMovingInstructionsToThisEnergy(bug->gameObject()),
         {0, 4.8f, 0},
         Target::PLANT},
        {"ore", robot->GenerateMovingInstructionsToThisOre(ore->gameObject()), {0, -5.7f, 0}, Target::ORE},
        {"base", robot->GenerateMovingInstructionsToThisBase(*base), {-2.8f, 2.1f, 0}, Target::BASE},
        {"turret",
         robot->GenerateMovingInstructionsToThisTurretFoundation(*base),
         {-2.8f, 2.1f, 0},
         Target::TURRET},
        {"enemy", robot->GenerateMovingInstructionsToThisEnemy(*enemy), {7, 7, -0.2f}, Target::ENEMY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.order.targetPosition.x, c.point.x, 1e-5f);
        EXPECT_NEAR(c.order.targetPosition.y, c.point.y, 1e-5f);
        EXPECT_NEAR(c.order.targetPosition.z, c.point.z, 1e-5f);
        EXPECT_EQ(c.order.targetType, c.type);
        EXPECT_TRUE(c.order.stopAfterThisTarget);
        EXPECT_FALSE(c.order.trueIfOnlyRotating);
        EXPECT_EQ(c.order.targetObject == enemy, c.type == Target::ENEMY) << "only an enemy is followed";
    }
    // The unit vector is taken with depth: a target deep below stops short mostly in depth.
    engine::SceneObject* deep = world->CreateObject("Deep");
    deep->transform().SetPosition({3, 0, 4});
    MovementInstructions toDeep = robot->GenerateMovingInstructionsToThisBase(*deep);
    EXPECT_NEAR(toDeep.targetPosition.x, 3 - 1.5f * 0.6f, 1e-5f);
    EXPECT_NEAR(toDeep.targetPosition.z, 4 - 1.5f * 0.8f, 1e-5f);
}

TEST_F(RobotSearches, OrderHomeGoesToTheMotherBaseOrTheOriginWithoutOne) {
    engine::SceneObject* home = AddBuiltBase({0, 10, 0}, 5);
    game::LoaderScript* robot = AddLoader({0, 0, 0}, home);
    MovementInstructions order = robot->GenerateMovingInstructionsToBase();
    EXPECT_NEAR(order.targetPosition.y, 8.5f, 1e-4f);
    EXPECT_EQ(order.targetType, Target::BASE);
    world->Destroy(home);
    world->FlushDestroyed();
    order = robot->GenerateMovingInstructionsToBase();
    EXPECT_EQ(order.targetPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(order.targetType, Target::BASE);
    EXPECT_TRUE(order.stopAfterThisTarget);
}

// The nearest base that is bought and built may be adopted, on one draw below 0.5.
TEST_F(RobotSearches, MotherBaseChangesToTheNearestBuiltBaseOneTimeInTwo) {
    engine::SceneObject* start = StartingBase();  // at the origin
    engine::SceneObject* near = AddBuiltBase({20, 0, 0}, 7);
    engine::SceneObject* unbuilt = AddBuiltBase({24, 0, 0}, 8);
    unbuilt->GetComponent<game::BaseScript>()->baseIsBuilt = false;
    const struct {
        engine::Vector3 robotAt;
        float draw;
        engine::SceneObject* mother;
        std::size_t draws;
    } cases[] = {
        {{23, 0, 0}, 0.49f, near, 1},  // the unbuilt base is nearer, but not a candidate
        {{23, 0, 0}, 0.5f, start, 1},  // the draw says stay
        {{2, 0, 0}, 0.0f, start, 0},   // the nearest is already home: no draw
    };
    for (const auto& c : cases) {
        game::LoaderScript* robot = AddLoader(c.robotAt, start);
        auto script = engine::Random::ScriptForTesting({c.draw});
        robot->DesideIfShouldChangeMotherBase();
        EXPECT_EQ(robot->motherBase.Get(), c.mother) << c.robotAt.x << " " << c.draw;
        EXPECT_EQ(script.Taken(), c.draws);
    }
}

TEST_F(RobotSearches, MotherBaseByIdentifier) {
    engine::SceneObject* other =
        AddBuiltBase({20, 0, 0}, 2);  // the battle already has a base 2: this is later
    game::LoaderScript* robot = AddLoader({0, 0, 0}, other);
    robot->ChangeMotherBaseToBaseWithThisID(2);
    EXPECT_EQ(robot->motherBase.Get(), Battle().baseList[2].Get()) << "the first base with that identifier";
    robot->ChangeMotherBaseToBaseWithThisID(17);
    EXPECT_EQ(robot->motherBase.Get(), Battle().baseList[2].Get()) << "unknown identifier: unchanged";
}

// The gatherers' templates carry the kind's logic and a movement component that know each other.
TEST_F(RobotSearches, GathererTemplatesWireLogicAndMovement) {
    const struct {
        const char* path;
        int botID;
        const char* state;
    } cases[] = {{"Prefabs/Robots/LoaderPrefab", 0, "SEARCHING_FOR_ENERGY"},
                 {"Prefabs/Robots/MinerPrefab", 1, "SEARCHING_FOR_ORE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::SceneObject* object = world->Instantiate(c.path, {0, 0, 0});
        ASSERT_NE(object, nullptr);
        auto* robot = object->GetComponent<game::MainRobotScript>();
        ASSERT_NE(robot, nullptr);
        EXPECT_EQ(robot->robotTypeID, c.botID);
        ASSERT_TRUE(robot->thisRobotMainMovement);
        EXPECT_EQ(robot->thisRobotMainMovement->thisMainRobotScript.Get(), robot);
        EXPECT_NE(object->GetComponent<engine::SpriteRenderer>(), nullptr);
        robot->Initiate();
        EXPECT_EQ(robot->StateName(), c.state);
        EXPECT_EQ(robot->Carrying(), 0);
    }
}

}  // namespace
