/*
 * Runs the three robot movement components with no game logic behind them and checks when an order
 * counts as done, how heading and speed change on the way, and what happens with zero-length
 * directions. Make wires a movement component and a CountingRobot to a fresh object, Order gives
 * it a target, and Step or StepUntilCompleted advances the world until the completion callback has
 * been counted. The count is never reset, so a Mover serves one order and each case builds its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "game/core/helper_methods.h"
#include "game/robots/flying_movement.h"
#include "game/robots/main_robot_movement.h"
#include "game/robots/truck_movement.h"
#include "game/robots/wheeled_movement.h"
#include "robot_world.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::MainRobotMovement;
using game::MovementInstructions;
using TargetType = MovementInstructions::TargetType;
using robots_test::Finite;

// Movement alone: counts completions and does nothing else each frame.
class CountingRobot : public game::MainRobotScript {
public:
    // Not reset between orders: after a first completion, StepUntilCompleted would return 1 at
    // once for a second order on the same robot.
    int completions = 0;
    // Taken inside the callback, because a robot that does not stop at its target may have moved
    // on by the time a test looks.
    Vector3 completedAt;
    void MovementInstructionsWereCompleted() override {
        ++completions;
        completedAt = transform().position();
    }
    // Left empty so that the base class's Update cannot run and give the robot orders of its own.
    void Update() override {}
};

enum class Kind { FLYING, TRUCK, WHEELED };
const char* Name(Kind kind) {
    switch (kind) {
        case Kind::FLYING: return "flying";
        case Kind::TRUCK: return "truck";
        case Kind::WHEELED: return "wheeled";
    }
    // Reached only by a value outside the enumerators, but without it the function would have a
    // path that returns nothing.
    return "";
}

// Borrowed pointers to things that live in the world. They dangle after Remove, so results have to
// be read before it.
struct Mover {
    engine::SceneObject* object = nullptr;
    MainRobotMovement* movement = nullptr;
    CountingRobot* logic = nullptr;
};

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

class RobotMovement : public robots_test::RobotWorld {
protected:
    // The script and the movement point at each other, and both links are set here before the
    // first frame. The facing is stored as given, without normalising, which lets a test start a
    // robot with the heading {0, 0}. It goes into both direction fields, so the robot starts out
    // travelling the way it faces.
    Mover Make(Kind kind, Vector3 at, Vector2 facing, float speed = 0, float maxSpeed = 5) {
        Mover m;
        m.object = world->CreateObject("robot");
        m.object->transform().SetPosition(at);
        m.logic = m.object->AddComponent<CountingRobot>();
        switch (kind) {
            case Kind::FLYING: m.movement = m.object->AddComponent<game::FlyingMovement>(); break;
            case Kind::TRUCK: m.movement = m.object->AddComponent<game::TruckMovement>(); break;
            case Kind::WHEELED: m.movement = m.object->AddComponent<game::WheeledMovement>(); break;
        }
        m.movement->thisMainRobotScript = m.logic;
        m.logic->thisRobotMainMovement = m.movement;
        m.movement->maxSpeed = maxSpeed;
        m.movement->currentSpeedValue = speed;
        m.movement->currentFaceDirection = facing;
        m.movement->currentMoveIncrementDirection = facing;
        return m;
    }
    // With a followed object the order takes its target position from that object, so the target
    // passed here matters only when follow is empty.
    void Order(Mover& m, Vector3 target, TargetType type = TargetType::WAYPOINT, bool stop = false,
               engine::Ref<engine::SceneObject> follow = {}) {
        m.movement->SetNewMovementInstructios(MovementInstructions(target, follow, type, stop, false));
    }
    // Destroy alone leaves the removal for later; the flush completes it now, so the next case
    // does not share the world with the old robot.
    void Remove(engine::SceneObject* object) {
        world->Destroy(object);
        world->FlushDestroyed();
    }
    // One frame of exactly one physics step.
    void Step() { world->Frame(engine::TimeState::kFixedDeltaTime); }
    // Steps until the order completes; the number of steps, or -1.
    int StepUntilCompleted(Mover& m, int maxSteps = 3000) {
        // At 0.02 seconds a step the default limit is a minute of game time. The caller must check
        // for -1, as nothing fails here.
        for (int i = 1; i <= maxSteps; ++i) {
            Step();
            if (m.logic->completions > 0) return i;
        }
        return -1;
    }
};

TEST_F(RobotMovement, AnEnemyIsReachedWithinOnePointFourAndEverythingElseWithinHalfAUnit) {
    // Each distance lies 0.01 to one side of its radius, so a small change of either radius flips
    // a case.
    const struct {
        TargetType type;
        float distance;
        bool arrived;
    } cases[] = {
        {TargetType::ENEMY, 1.39f, true},    {TargetType::ENEMY, 1.41f, false},
        {TargetType::WAYPOINT, 0.49f, true}, {TargetType::WAYPOINT, 0.51f, false},
        {TargetType::BASE, 0.51f, false},    {TargetType::PLANT, 0.49f, true},
    };
    for (const auto& c : cases) {
        // The robot already faces straight up at the target, so distance alone decides whether the
        // order completes in the first step.
        Mover m = Make(Kind::FLYING, {0, 0, 0}, {0, 1});
        Order(m, {0, c.distance, 0}, c.type);
        Step();
        EXPECT_EQ(m.logic->completions, c.arrived ? 1 : 0)
            << static_cast<int>(c.type) << " at " << c.distance;
        // Inside the radius the robot does not move; outside it sets off.
        EXPECT_EQ(m.object->transform().position().y > 0, !c.arrived);
        Remove(m.object);
    }
}

TEST_F(RobotMovement, InsideTheRadiusButFacingAwayARobotTurnsOnTheSpotUntilItFacesTheTarget) {
    for (Kind kind : {Kind::FLYING, Kind::TRUCK, Kind::WHEELED}) {
        // The robot starts with speed 2 and its target a quarter turn to the right. If that speed
        // were applied during the turn, the exact position check below would fail.
        Mover m = Make(kind, {0, 0, 0}, {0, 1}, 2.0f);
        Order(m, {0.4f, 0, 0});
        int steps = StepUntilCompleted(m);
        // The facing and the target direction start at a dot product of 0, so completing in the
        // first step would mean the heading was ignored.
        ASSERT_GT(steps, 1) << Name(kind);
        EXPECT_EQ(m.object->transform().position(), Vector3(0, 0, 0)) << Name(kind);
        // A dot product of 0.95 between unit vectors allows about 18 degrees of error to either
        // side.
        EXPECT_GE(Dot(m.movement->currentFaceDirection, {1, 0}), 0.95f) << Name(kind);
        // The sprite shows the heading: clockwise from up is a negative turn about the depth axis.
        float clockwise = game::HelperMethods::Instance()->TransformDirectionToDegreesClockWise(
            m.movement->currentFaceDirection);
        // Both angles are wrapped before comparing: a heading 90 degrees clockwise is -90 about
        // the depth axis, and either form becomes 270.
        EXPECT_NEAR(engine::Wrap360(m.object->transform().eulerZ()), engine::Wrap360(-clockwise), 1e-3f);
        Remove(m.object);
    }
}

TEST_F(RobotMovement, LookingIsJudgedWithTheFacingFromBeforeTheTurn) {
    // 0.94 before this step's turn, above 0.95 after it: completion waits one step.
    const float angle = std::acos(0.94f);
    Mover m = Make(Kind::FLYING, {0, 0, 0}, {0, 1});
    // At 0.3 units the target is already inside the arrival radius, so only the heading can delay
    // completion. The angle is about 20 degrees where about 18 is allowed, so a turn of some 2
    // degrees is enough.
    Order(m, {0.3f * std::sin(angle), 0.3f * std::cos(angle), 0});
    Step();
    EXPECT_EQ(m.logic->completions, 0);
    EXPECT_GE(Dot(m.movement->currentFaceDirection, {std::sin(angle), std::cos(angle)}), 0.95f);
    Step();
    EXPECT_EQ(m.logic->completions, 1);
}

TEST_F(RobotMovement, ATruckHaltsToTurnWhileFlyingAndWheeledRobotsKeepGoing) {
    for (Kind kind : {Kind::FLYING, Kind::TRUCK, Kind::WHEELED}) {
        Mover m = Make(kind, {0, 0, 0}, {0, 1}, 5.0f);
        // The target lies 135 degrees from the starting heading, far outside what counts as
        // looking at it.
        Order(m, {10, -10, 0});
        Step();
        if (kind == Kind::TRUCK) {
            EXPECT_EQ(m.movement->currentSpeedValue, 0) << Name(kind);
        } else {
            EXPECT_EQ(m.movement->currentSpeedValue, 5) << Name(kind);
            // 5 units a second for 0.02 seconds is 0.1, all of it along the starting heading and
            // so away from the target. Had the robot turned by even 2 degrees before moving, y
            // would be 0.09994, outside the tolerance.
            EXPECT_NEAR(m.object->transform().position().y, 0.1f, 1e-5f) << Name(kind);
        }
        // Each gets there in the end.
        EXPECT_GT(StepUntilCompleted(m), 0) << Name(kind);
        EXPECT_LE(std::hypot(m.logic->completedAt.x - 10, m.logic->completedAt.y + 10), 0.5f) << Name(kind);
        Remove(m.object);
    }
}

TEST_F(RobotMovement, BrakingNearATargetItStopsAtAndStoppingDeadOnArrival) {
    const struct {
        Kind kind;
        bool stop;
        bool brakes;
        float speedAfterArrival;
    } cases[] = {
        {Kind::FLYING, true, true, 0},
        {Kind::WHEELED, true, true, 0},
        {Kind::TRUCK, true, false, 0},
        {Kind::FLYING, false, false, 5},
    };
    for (const auto& c : cases) {
        Mover m = Make(c.kind, {0, 0, 0}, {0, 1}, 5.0f);
        Order(m, {0, 6, 0}, TargetType::WAYPOINT, c.stop);
        float slowest = 5;
        // The bound on y ends the loop once a robot has run past its target, so a missed arrival
        // fails the assertion below instead of looping on.
        while (m.logic->completions == 0 && m.object->transform().position().y < 7) {
            Step();
            // Sampled only while the order is pending: arrival sets a stopping robot's speed to 0,
            // which would hide how slow it got while braking.
            if (m.logic->completions == 0) slowest = std::min(slowest, m.movement->currentSpeedValue);
        }
        ASSERT_EQ(m.logic->completions, 1) << Name(c.kind);
        if (c.brakes) {
            // Inside 0.3 x 5 it slows, but never below a fifth of its top speed while it moves.
            EXPECT_LT(slowest, 5.0f) << Name(c.kind);
            EXPECT_GE(slowest, 1.0f) << Name(c.kind);
        } else {
            EXPECT_EQ(slowest, 5.0f) << Name(c.kind);
        }
        EXPECT_EQ(m.movement->currentSpeedValue, c.speedAfterArrival) << Name(c.kind);
        // Arrival empties the optional order, whether or not the robot stops there.
        EXPECT_FALSE(m.movement->movementInstructions.has_value());
        // The speed outlives the order when it does not stop there.
        Step();
        EXPECT_EQ(m.movement->currentSpeedValue, c.speedAfterArrival) << Name(c.kind);
        Remove(m.object);
    }
}

TEST_F(RobotMovement, AccelerationOneHalfBringsARobotFromRestToFullSpeedInTwoSeconds) {
    Mover m = Make(Kind::FLYING, {0, 0, 0}, {0, 1}, 0, 4.0f);
    // Far enough away that neither arrival nor braking can interfere with the speed.
    Order(m, {0, 1000, 0});
    for (int i = 0; i < 50; ++i) Step();
    // Half of the top speed 4 is gained each second, which is 0.04 a step: 2.0 after 50 steps and
    // 3.92 after 98. Full speed is due at step 100, and the checks at 98 and 102 leave two steps
    // either way for rounding.
    EXPECT_NEAR(m.movement->currentSpeedValue, 2.0f, 1e-3f);
    for (int i = 50; i < 98; ++i) Step();
    EXPECT_LT(m.movement->currentSpeedValue, 4.0f);
    for (int i = 98; i < 102; ++i) Step();
    // The exact value shows the cap, since 102 uncapped steps would give 4.08.
    EXPECT_EQ(m.movement->currentSpeedValue, 4.0f);
}

TEST_F(RobotMovement, AFollowedTargetIsChasedAndADestroyedOneLeavesItsPlaceAtTheOrder) {
    {
        Mover m = Make(Kind::FLYING, {0, 0, 0}, {0, 1});
        engine::SceneObject* bug = world->CreateObject("bug");
        bug->transform().SetPosition({0, 6, 0});
        Order(m, {}, TargetType::ENEMY, true, bug);
        EXPECT_EQ(m.movement->movementInstructions->targetPosition, Vector3(0, 6, 0));
        int steps = 0;
        while (m.logic->completions == 0 && ++steps < 3000) {
            Vector3 p = bug->transform().position();
            // 0.03 a step is 1.5 units a second, well under the robot's top speed of 5, so the
            // chase can end.
            bug->transform().SetPosition({p.x + 0.03f, p.y, p.z});
            Step();
        }
        ASSERT_EQ(m.logic->completions, 1);
        Vector3 bugAt = bug->transform().position();
        EXPECT_LE(std::hypot(m.logic->completedAt.x - bugAt.x, m.logic->completedAt.y - bugAt.y), 1.4f);
        // Ending outside the radius around the bug's first position shows that the robot followed
        // it and did not just go to the point stored with the order.
        EXPECT_GT(std::hypot(m.logic->completedAt.x, m.logic->completedAt.y - 6), 1.4f);
        Remove(m.object);
        Remove(bug);
    }
    {
        Mover m = Make(Kind::FLYING, {0, 0, 0}, {0, 1});
        engine::SceneObject* bug = world->CreateObject("bug");
        bug->transform().SetPosition({0, 6, 0});
        Order(m, {}, TargetType::ENEMY, true, bug);
        // Moving the bug before destroying it sets its last position 8 units from where it was
        // ordered, so the final check can tell which of the two the robot went to.
        bug->transform().SetPosition({8, 6, 0});
        world->Destroy(bug);
        ASSERT_GT(StepUntilCompleted(m), 0);
        EXPECT_LE(std::hypot(m.logic->completedAt.x, m.logic->completedAt.y - 6), 1.4f);
    }
}

TEST_F(RobotMovement, AnOrderToWhereTheRobotStandsCompletesAtOnceAndNothingBecomesNaN) {
    for (Kind kind : {Kind::FLYING, Kind::TRUCK, Kind::WHEELED}) {
        for (bool byObject : {false, true}) {
            // Robot and target share x and y but not depth, so the flat direction between them has
            // no length and normalising it would divide zero by zero.
            Mover m = Make(kind, {3, -2, 0.01f}, {0.6f, 0.8f}, 2.5f, 5.0f);
            // A search answer standing right on the robot, or a plain point there.
            engine::SceneObject* mark = world->CreateObject("mark");
            mark->transform().SetPosition({3, -2, 0.3f});
            Order(m, {3, -2, 0}, byObject ? TargetType::ENEMY : TargetType::WAYPOINT, false,
                  byObject ? engine::Ref<engine::SceneObject>(mark) : engine::Ref<engine::SceneObject>());
            Step();
            // Completion cannot come from the looking test here, because that returns false for a
            // zero vector, as asserted at the end. Zero distance has to be enough without it.
            EXPECT_EQ(m.logic->completions, 1) << Name(kind) << byObject;
            EXPECT_NEAR(m.movement->currentFaceDirection.x, 0.6f, 1e-6f) << Name(kind);
            EXPECT_NEAR(m.movement->currentFaceDirection.y, 0.8f, 1e-6f) << Name(kind);
            // The order does not ask for a stop, so the speed must come through unchanged: neither
            // zeroed nor raised towards 5.
            EXPECT_EQ(m.movement->currentSpeedValue, 2.5f) << Name(kind);
            EXPECT_EQ(m.object->transform().position(), Vector3(3, -2, 0.01f)) << Name(kind);
            EXPECT_TRUE(std::isfinite(m.object->transform().eulerZ()));
            Remove(m.object);
            Remove(mark);
        }
    }
    // The looking test itself has no answer for a vector without direction, and its angle is 0.
    Mover m = Make(Kind::FLYING, {0, 0, 0}, {0, 1});
    EXPECT_FALSE(m.movement->RobotLookingApproximatlyAtTargetDirection({0, 0}));
    // This vector points exactly where the robot faces and would pass if normalised, so very short
    // vectors must be rejected as well as zero ones.
    EXPECT_FALSE(m.movement->RobotLookingApproximatlyAtTargetDirection({0, 1e-6f}));
    EXPECT_EQ(game::HelperMethods::Instance()->TransformDirectionToDegreesClockWise({0, 0}), 0);
}

TEST_F(RobotMovement, ARobotPlacedWithoutAHeadingFindsOneAndStaysFinite) {
    for (Kind kind : {Kind::FLYING, Kind::TRUCK, Kind::WHEELED}) {
        Mover m = Make(kind, {0, 0, 0}, {0, 0});
        Order(m, {-4, 3, 0});
        int steps = StepUntilCompleted(m);
        EXPECT_GT(steps, 0) << Name(kind);
        EXPECT_TRUE(Finite(m.object->transform().position())) << Name(kind);
        // The heading started with length 0, so unit length here means that a real direction was
        // found and not merely that NaN was avoided.
        EXPECT_NEAR(m.movement->currentFaceDirection.Magnitude(), 1.0f, 1e-4f) << Name(kind);
        EXPECT_LE((Vector2{-4, 3} - m.logic->completedAt.XY()).Magnitude(), 0.5f) << Name(kind);
        Remove(m.object);
    }
}

}  // namespace
