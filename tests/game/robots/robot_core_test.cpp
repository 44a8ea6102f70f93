/*
 * Checks what fighters, defenders and other robot kinds share: values taken from the level tables,
 * damage and death, the parts built into their templates, the appear flash, the save record and
 * roaming. PlaceRobot delivers a robot that is already set up, so table levels are written before
 * it is called, while health, base and ID are overwritten afterwards. Damage acts at once on
 * health, events and the robot list, but the object itself goes only when a frame runs, and
 * several tests look at both moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"
#include "game/bases/base_script.h"
#include "game/core/battle_view.h"
#include "game/core/names_holder.h"
#include "game/robots/builder_script.h"
#include "game/robots/defender_script.h"
#include "game/robots/fighter_script.h"
#include "game/robots/flying_movement.h"
#include "game/robots/truck_movement.h"
#include "game/robots/wheeled_movement.h"
#include "robot_world.h"

namespace {

using engine::Vector3;
using game::MainRobotScript;
using robots_test::Finite;

// Counts how often the battle state says a robot joined or left the colony.
class CountingView : public game::BattleView {
public:
    // Only list changes are counted; the other notifications are ignored, so they cannot disturb
    // the number.
    int robotListChanges = 0;
    void EnergyChanged(int) override {}
    void OreChanged(int) override {}
    void ScoreChanged(int) override {}
    void RobotCountChanged(int) override {}
    void RobotListChanged(engine::SceneObject*) override { ++robotListChanges; }
    void ZoomChanged(float) override {}
    void UpgradeAffordabilityChanged(bool) override {}
};

class RobotCore : public robots_test::RobotWorld {
protected:
    // Damage numbers made so far, with where they stand.
    std::vector<Vector3> DamageNumbers() {
        // Numbers are recognised by the name of the root object, so renaming that template would
        // make this return an empty list. Positions are copied and stay usable after the objects
        // are gone.
        std::vector<Vector3> at;
        for (engine::SceneObject* object : world->RootObjects())
            if (object->name() == "DamageTextPrefab(Clone)") at.push_back(object->transform().position());
        return at;
    }
    engine::SceneObject* MakeBase(int baseID, Vector3 at) {
        // The base is not added to the battle's list here; tests connect a robot to it through
        // motherBase.
        engine::SceneObject* object = world->CreateObject("base");
        object->transform().SetPosition(at);
        object->AddComponent<game::BaseScript>()->baseID = baseID;
        return object;
    }
};

TEST_F(RobotCore, InitiateTakesTheKindsRowOfTheTablesAtItsLevel) {
    const struct {
        int botID;
        int level;
        int health;
        float speed;
        int attack;
        const char* state;
    } cases[] = {
        {2, 3, 14, 2.9f, 3, "SEARCHING_FOR_TARGETS"},
        {3, 0, 11, 0.9f, 2, "SEARCHING_FOR_TARGETS"},
        {4, 4, 30, 3.78f, 3, "WAITING"},
    };
    for (const auto& c : cases) {
        // The level must be in the table before the robot is placed, because its values are taken
        // from there during setup.
        Battle().levelOfThisBot[static_cast<std::size_t>(c.botID)] = c.level;
        MainRobotScript* robot = PlaceRobot(c.botID, {1, 2, 0});
        ASSERT_NE(robot, nullptr) << c.botID;
        EXPECT_EQ(robot->robotTypeID, c.botID);
        EXPECT_EQ(robot->thisRobotLevel, c.level);
        // A new robot starts at full health, so current and maximum are both the table value.
        EXPECT_EQ(robot->thisRobotCurrentHealth, c.health);
        EXPECT_EQ(robot->thisRobotMaxHealth, c.health);
        EXPECT_EQ(robot->thisRobotAttack, c.attack);
        // Exact comparison works while the speed is the table's float passed on unchanged; a
        // computed speed could differ in its last bit and would need a tolerance.
        EXPECT_EQ(robot->thisRobotMainMovement->maxSpeed, c.speed);
        // A fresh robot waits a full 5 seconds before it reads its parameters again; the upgrade
        // test below depends on this.
        EXPECT_EQ(robot->updateParametersTimer, 5);
        EXPECT_EQ(robot->StateName(), c.state);
        // Every kind sets off roaming at once.
        ASSERT_TRUE(robot->thisRobotMainMovement->movementInstructions.has_value());
        EXPECT_EQ(robot->thisRobotMainMovement->movementInstructions->targetType,
                  game::MovementInstructions::TargetType::WAYPOINT);
    }
}

TEST_F(RobotCore, AnUpgradeReachesALiveRobotWithinFiveSecondsButNotItsHitPoints) {
    MainRobotScript* fighter = PlaceRobot(2, {0, 0, 0});
    ASSERT_NE(fighter, nullptr);
    // A level 0 fighter has 5 hit points, so this leaves 3 and makes current and maximum health
    // differ before the upgrade.
    fighter->TryToTakeDamage(2, nullptr);
    ASSERT_EQ(fighter->thisRobotCurrentHealth, 3);
    Battle().levelOfThisBot[2] = 2;
    // 290 frames are about 4.83 seconds, just before the refresh, so the old values must still
    // stand.
    for (int frame = 0; frame < 290; ++frame) world->Frame(1.0f / 60.0f);
    EXPECT_EQ(fighter->thisRobotMaxHealth, 5);
    EXPECT_EQ(fighter->thisRobotMainMovement->maxSpeed, 1.7f);
    // Running on to frame 310, about 5.17 seconds, passes the 5 second mark.
    for (int frame = 290; frame < 310; ++frame) world->Frame(1.0f / 60.0f);
    EXPECT_EQ(fighter->thisRobotLevel, 2);
    EXPECT_EQ(fighter->thisRobotMaxHealth, 11);
    // The maximum rises from 5 to 11 but the 3 hit points left stay: an upgrade does not repair.
    EXPECT_EQ(fighter->thisRobotCurrentHealth, 3);
    EXPECT_EQ(fighter->thisRobotAttack, 2);
    EXPECT_EQ(fighter->thisRobotMainMovement->maxSpeed, 2.5f);
}

TEST_F(RobotCore, DamageTakesAtMostTheHitPointsLeftShowsTheLossAndKillsAtZero) {
    const struct {
        // The loss is the smaller of hit points and damage, so 2 against 3 loses 2. With 0 hit
        // points there is nothing to lose and no number appears, yet the robot still dies.
        int health;
        int damage;
        int healthAfter;
        bool numberShown;
        bool dies;
    } cases[] = {
        {2, 3, 0, true, true},                             // shows -2
        {5, 0, 5, false, false},                           // nothing at all
        {5, -4, 5, false, false},                          // a negative hit heals nothing
        {5, 2, 3, true, false},   {0, 1, 0, false, true},  // already at 0: leaves the colony
    };
    engine::SceneObject* base = MakeBase(1, {-10, 0, 0});
    // IDs run from 41 to 45, one per case, so a death event can be matched to the robot of its own
    // case.
    int robotID = 40;
    for (const auto& c : cases) {
        MainRobotScript* robot = PlaceRobot(4, {2, 3, 0.01f});
        ASSERT_NE(robot, nullptr);
        robot->motherBase = base;
        robot->robotID = ++robotID;
        robot->thisRobotCurrentHealth = c.health;
        // This reference becomes empty when the object is destroyed, so it can be asked after the
        // frame, when the raw robot pointer may no longer be used.
        engine::Ref<engine::SceneObject> object(&robot->gameObject());
        // Numbers and events from earlier cases may still be there, so both are compared with a
        // count taken just before the hit.
        std::size_t numbersBefore = DamageNumbers().size();
        std::size_t diedBefore = events.OfType("robotDied").size();
        robot->TryToTakeDamage(c.damage, nullptr);
        EXPECT_EQ(robot->thisRobotCurrentHealth, c.healthAfter) << c.health << " " << c.damage;
        std::vector<Vector3> numbers = DamageNumbers();
        ASSERT_EQ(numbers.size(), numbersBefore + (c.numberShown ? 1 : 0)) << c.health << " " << c.damage;
        if (c.numberShown) {
            // The number stands half a unit above the robot, y 3 becoming 3.5, at depth -8.5
            // instead of the robot's 0.01.
            EXPECT_EQ(numbers.back(), Vector3(2, 3.5f, -8.5f));
        }
        std::vector<const game::BattleEvent*> died = events.OfType("robotDied");
        ASSERT_EQ(died.size(), diedBefore + (c.dies ? 1 : 0));
        if (c.dies) {
            // The fallback of -99 matches no expected value, so a field missing from the event
            // fails the check.
            EXPECT_EQ(died.back()->IntOr("robotID", -99), robotID);
            EXPECT_EQ(died.back()->IntOr("kind", -99), 4);
            EXPECT_EQ(died.back()->IntOr("baseID", -99), 1);
        }
        // Destruction is completed by this frame; before it, the object of a dead robot still
        // exists.
        world->Frame(1.0f / 60.0f);
        EXPECT_EQ(static_cast<bool>(object), !c.dies);
        const game::ObjectList& alive = Battle().GetListOfRobotObjects();
        // Survivors of earlier cases stay in the list, so this counts the one robot and not the
        // size of the list.
        EXPECT_EQ(std::count(alive.begin(), alive.end(), object), c.dies ? 0 : 1);
    }
}

TEST_F(RobotCore, ARobotHitAgainInTheFrameItDiesLeavesTheColonyOnce) {
    auto* view = world->CreateObject("view")->AddComponent<CountingView>();
    game::NamesHolder::Instance()->battleView = view;
    // A second robot stays in the colony, so a repeated removal that took the wrong entry would be
    // noticed.
    MainRobotScript* other = PlaceRobot(3, {5, 5, 0});
    MainRobotScript* robot = PlaceRobot(2, {0, 0, 0});
    ASSERT_NE(robot, nullptr);
    robot->thisRobotCurrentHealth = 2;
    // Placing the robots may already have changed the list, so only changes after this point
    // count.
    int changesBefore = view->robotListChanges;
    // The first hit takes the last 2 hit points and kills; the next two reach a dead robot before
    // any frame has run and must add no number, event or list change.
    robot->TryToTakeDamage(5, nullptr);
    robot->TryToTakeDamage(5, nullptr);
    robot->TryToTakeDamage(1, nullptr);
    EXPECT_EQ(view->robotListChanges, changesBefore + 1);
    EXPECT_EQ(events.OfType("robotDied").size(), 1u);
    EXPECT_EQ(DamageNumbers().size(), 1u);
    EXPECT_TRUE(robot->IsDead());
    world->Frame(1.0f / 60.0f);
    ASSERT_EQ(Battle().GetListOfRobotObjects().size(), 1u);
    EXPECT_EQ(Battle().GetListOfRobotObjects().front().Get(), &other->gameObject());
}

TEST_F(RobotCore, TemplatesCarryTheKindsMovementWiredBothWaysAndAHiddenWhiteSilhouette) {
    // Both movement types are tested for each kind, so a robot with the wrong one fails twice.
    const struct {
        int botID;
        bool flying, wheeled;
    } cases[] = {{2, true, false}, {3, false, true}, {4, false, true}};
    for (const auto& c : cases) {
        MainRobotScript* robot = PlaceRobot(c.botID, {0, 0, 0});
        ASSERT_NE(robot, nullptr) << c.botID;
        game::MainRobotMovement* movement = robot->thisRobotMainMovement.Get();
        ASSERT_NE(movement, nullptr);
        // The stored reference must be the very component found on the object; a second movement
        // component would leave the robot steering one and the engine finding the other.
        EXPECT_EQ(movement, robot->GetComponent<game::MainRobotMovement>());
        EXPECT_EQ(movement->thisMainRobotScript.Get(), robot);
        EXPECT_EQ(dynamic_cast<game::FlyingMovement*>(movement) != nullptr, c.flying);
        EXPECT_EQ(dynamic_cast<game::WheeledMovement*>(movement) != nullptr, c.wheeled);
        EXPECT_NE(robot->GetComponent<engine::SpriteRenderer>(), nullptr);
        ASSERT_TRUE(robot->whiteObject);
        // The silhouette starts hidden, otherwise it would cover the robot before any flash is
        // asked for.
        EXPECT_FALSE(robot->whiteObject->activeSelf());
        EXPECT_TRUE(robot->whiteObject->transform().IsChildOf(&robot->gameObject()));
        ASSERT_TRUE(robot->whiteObjectAnimation);
        // ShowWhiteAppearAnimation plays the clip of this name, so the template has to bring it.
        EXPECT_NE(robot->whiteObjectAnimation->GetClip("appear"), nullptr);
    }
}

TEST_F(RobotCore, TheAppearFlashFadesTheSilhouetteAndHidesItAfterASecond) {
    MainRobotScript* robot = PlaceRobot(2, {0, 0, 0});
    ASSERT_NE(robot, nullptr);
    robot->ShowWhiteAppearAnimation();
    engine::SceneObject* white = robot->whiteObject.Get();
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(white->activeSelf());
    EXPECT_TRUE(robot->whiteObjectAnimation->IsPlaying("appear"));
    // After 18 frames, 0.3 seconds, the fade must be under way. The wide limits leave the exact
    // curve open.
    for (int frame = 0; frame < 18; ++frame) world->Frame(1.0f / 60.0f);
    float alpha = white->GetComponent<engine::SpriteRenderer>()->color().a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    // Frame 57 is 0.95 seconds and frame 64 about 1.07, so the two checks enclose the hiding at
    // one second.
    for (int frame = 18; frame < 57; ++frame) world->Frame(1.0f / 60.0f);
    EXPECT_TRUE(white->activeSelf());
    for (int frame = 57; frame < 64; ++frame) world->Frame(1.0f / 60.0f);
    EXPECT_FALSE(white->activeSelf());
}

TEST_F(RobotCore, TheSaveRecordHoldsPlaceHealthAndMovement) {
    engine::SceneObject* base = MakeBase(2, {4, 4, 0});
    MainRobotScript* robot = PlaceRobot(3, {1.5f, -2, 0.01f});
    ASSERT_NE(robot, nullptr);
    robot->motherBase = base;
    robot->transform().SetEulerZ(-90);
    // Current health differs from the maximum of 11, so a record that mixed up the two would fail.
    robot->thisRobotCurrentHealth = 7;
    robot->pingForCloudTimer = 0.05f;
    game::MainRobotMovement& movement = *robot->thisRobotMainMovement;
    movement.currentSpeedValue = 0.4f;
    // Facing and moving directions are given different values for the same reason: swapped fields
    // cannot pass.
    movement.currentFaceDirection = {1, 0};
    movement.currentMoveIncrementDirection = {0, -1};
    game::persistence::RobotSaveLoad record = robot->GetThisRobotSaveLoad();
    EXPECT_EQ(record.coordinates, (std::vector<float>{1.5f, -2, 0.01f}));
    ASSERT_TRUE(record.rotation.has_value());
    // The angle was set to -90 and is saved as 270, the same direction counted from 0 to 360.
    EXPECT_NEAR((*record.rotation)[2], 270, 1e-3f);
    EXPECT_EQ(record.localScale, (std::vector<float>{1, 1, 1}));
    // The base is stored by its ID, since an object reference would mean nothing after loading.
    EXPECT_EQ(record.motherBaseID, 2);
    EXPECT_EQ(record.robotTypeID, 3);
    EXPECT_EQ(record.thisRobotLevel, 0);
    EXPECT_EQ(record.pingForCloudTimer, 0.05f);
    EXPECT_EQ(record.thisRobotCurrentHealth, 7);
    EXPECT_EQ(record.thisRobotMaxHealth, 11);
    EXPECT_EQ(record.thisRobotAttack, 2);
    EXPECT_EQ(record.maxSpeed, 0.9f);
    EXPECT_EQ(record.acceleration, 0.5f);
    EXPECT_EQ(record.currentSpeedValue, 0.4f);
    EXPECT_EQ(record.currentFaceDirection, (std::vector<float>{1, 0}));
    EXPECT_EQ(record.currentMoveIncrementDirection, (std::vector<float>{0, -1}));
}

TEST_F(RobotCore, RoamingRobotsWithoutArtStayFiniteAndOnTheMap) {
    engine::SceneObject* base = MakeBase(0, {20, -30, 0});
    std::vector<MainRobotScript*> robots;
    for (int botID : {2, 3, 4, 2, 3, 4}) {
        MainRobotScript* robot = PlaceRobot(botID, {20, -28, 0});
        ASSERT_NE(robot, nullptr);
        robot->motherBase = base;
        // Setup runs once more now that the mother base is known, as PlaceRobot had set the robot
        // up without one.
        robot->Initiate();
        robots.push_back(robot);
    }
    // Holds the greatest distance of each robot from its starting point. Without it, robots that
    // stood still would pass the other checks.
    std::vector<float> farthest(robots.size(), 0);
    // 5400 frames are 90 simulated seconds; positions are examined once a second to keep the
    // checks few.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        world->Frame(1.0f / 60.0f);
        if (frame % 60 != 0) continue;
        for (std::size_t i = 0; i < robots.size(); ++i) {
            MainRobotScript* robot = robots[i];
            Vector3 p = robot->transform().position();
            farthest[i] = std::max(farthest[i], std::hypot(p.x - 20, p.y + 28));
            ASSERT_TRUE(Finite(p)) << robot->StateName();
            // The map reaches from -56 to 56 on both axes. This fails for a value that is not a
            // number too, since such a comparison is false.
            ASSERT_LE(std::fabs(p.x), 56.0f);
            ASSERT_LE(std::fabs(p.y), 56.0f);
            ASSERT_TRUE(robots_test::Finite(robot->thisRobotMainMovement->currentFaceDirection));
            ASSERT_TRUE(std::isfinite(robot->transform().eulerZ()));
        }
    }
    // They do roam.
    for (float distance : farthest) EXPECT_GT(distance, 3.0f);
}

}  // namespace
