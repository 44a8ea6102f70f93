// The roaming rules, checked for properties that hold whatever the generator draws, over many
// draws of a seeded generator.
#include <gtest/gtest.h>

#include <cmath>

#include "game/robots/defender_script.h"
#include "robot_world.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::MainRobotScript;
using robots_test::Finite;

constexpr int kDraws = 300;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

class RobotWaypoint : public robots_test::RobotWorld {
protected:
    // A robot of the kind standing at a point, its mother base at another.
    MainRobotScript* Robot(int botID, Vector3 at, Vector3 home) {
        engine::SceneObject* base = world->CreateObject("base");
        base->transform().SetPosition(home);
        MainRobotScript* robot = PlaceRobot(botID, at);
        if (robot) robot->motherBase = base;
        return robot;
    }
};

TEST_F(RobotWaypoint, WanderingStepsOutwardNearHomeAndIsPulledHomeFarAway) {
    const struct {
        const char* what;
        Vector3 robot, home;
        float waypointDistance, leash;
        float leastOutward, mostOutward;  // bounds of step . unit(robot - home) / step length
    } cases[] = {
        // Within W + 3 of home: the outward unit vector plus half a random one (within 30 degrees).
        {"near home", {1, 0, 0.01f}, {0, 0, 0}, 3.5f, 25, 0.85f, 1.0001f},
        // 80 units out with W 3.5 and leash 20 the pull (1.14) beats any random unit vector.
        {"far from home", {28, 28, 0.01f}, {-28.5f, -28, 0}, 3.5f, 20, -1.0001f, -0.45f},
    };
    for (const auto& c : cases) {
        MainRobotScript* robot = Robot(4, c.robot, c.home);
        ASSERT_NE(robot, nullptr);
        Vector2 outward = (c.robot - c.home).XY() * (1.0f / (c.robot - c.home).XY().Magnitude());
        for (int i = 0; i < kDraws; ++i) {
            Vector3 next = robot->FindWayPointAroundMotherBase(c.waypointDistance, c.leash);
            Vector2 step = (next - c.robot).XY();
            ASSERT_NEAR(step.Magnitude(), c.waypointDistance, 1e-4f) << c.what;
            ASSERT_EQ(next.z, c.robot.z);
            float along = Dot(step, outward) / c.waypointDistance;
            ASSERT_GE(along, c.leastOutward) << c.what;
            ASSERT_LE(along, c.mostOutward) << c.what;
        }
    }
}

TEST_F(RobotWaypoint, AStepThatWouldLeaveTheMapGoesStraightHomeInstead) {
    // 1 unit from the right edge, 3 from home: every outward step would cross the edge.
    MainRobotScript* robot = Robot(4, {55, 0, 0}, {52, 0, 0});
    ASSERT_NE(robot, nullptr);
    for (int i = 0; i < kDraws; ++i) {
        Vector3 next = robot->FindWayPointAroundMotherBase(3.5f, 25);
        ASSERT_NEAR(next.x, 51.5f, 1e-5f);
        ASSERT_NEAR(next.y, 0, 1e-5f);
    }
}

TEST_F(RobotWaypoint, EachKindRoamsWithItsOwnStepAndARobotOnItsBaseStillGetsOne) {
    const struct {
        int botID;
        float step;
    } cases[] = {{2, 5}, {4, 3.5f}};
    for (const auto& c : cases) {
        MainRobotScript* robot = Robot(c.botID, {-7, 9, 0}, {-7, 9, 0});
        ASSERT_NE(robot, nullptr);
        for (int i = 0; i < kDraws; ++i) {
            Vector3 next = robot->FindWayPointDependingOnDistanceFromBase();
            ASSERT_TRUE(Finite(next));
            ASSERT_NEAR((next - Vector3{-7, 9, 0}).XY().Magnitude(), c.step, 1e-4f) << c.botID;
        }
    }
}

TEST_F(RobotWaypoint, ADefenderCirclesItsBaseClockwiseAndKeepsToAFewUnitsFromIt) {
    const struct {
        const char* what;
        Vector3 robot;
        bool inward;
    } cases[] = {
        // Farther than any patrol radius (2 to 6): always pulled in.
        {"10 units out", {10, 0, 0}, true},
        // Nearer than any patrol radius: always pushed out.
        {"1 unit out", {1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        MainRobotScript* robot = Robot(3, c.robot, {0, 0, 0});
        ASSERT_NE(robot, nullptr);
        for (int i = 0; i < kDraws; ++i) {
            Vector2 step = (robot->FindWayPointDependingOnDistanceFromBase() - c.robot).XY();
            ASSERT_TRUE(Finite(step));
            // East of the base, clockwise is southward.
            ASSERT_GT(Dot(step, {0, -1}), 0) << c.what;
            ASSERT_EQ(Dot(step, {1, 0}) < 0, c.inward) << c.what;
        }
    }
    // On its base it has no way home: it still steps, clockwise from there, without a NaN.
    MainRobotScript* onBase = Robot(3, {4, 4, 0}, {4, 4, 0});
    ASSERT_NE(onBase, nullptr);
    EXPECT_TRUE(Finite(onBase->FindWayPointDependingOnDistanceFromBase()));
}

}  // namespace
