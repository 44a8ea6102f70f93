/*
 * Steps the three bug movement components frame by frame in a test world and checks turning,
 * walking, flying, arrival, pursuit, bites and the blast. A test builds a bug with Make, usually
 * gives it a target with Order, advances time with Frame and then reads position, facing, state
 * and picture back through the Bug handle. The logic component beside the movement is a stub that
 * counts finished orders and does nothing per frame, so motion seen here comes from the movement.
 * Cases of one test share a world, so loops remove their objects before the next case starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/bugs/bug1_movement.h"
#include "game/bugs/bug_exploding_movement.h"
#include "game/bugs/bug_wasp_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/names_holder.h"
#include "game/robots/main_robot_script.h"
#include "game/robots/robot_world.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::MainBugMovement;
using game::MovementInstructions;
using robots_test::Finite;
using State = MainBugMovement::BugAnimationState;
using TargetType = MovementInstructions::TargetType;

// Time is cut into steps of 1/60 s, so an event can be seen up to a frame late; the tolerances
// below are therefore mostly written as multiples of this step.
constexpr float kFrame = 1.0f / 60.0f;
// Turning from straight up to straight right stops once the bug is inside the looking cone.
const float kQuarterTurnToCone = std::numbers::pi_v<float> / 2 - std::acos(0.95f);

// Movement alone: counts completions and has no discovery, health check or state machine.
class CountingBug : public game::MainBugScript {
public:
    // Goes up by one per finished order, so a test can tell "arrived once" from "not yet" and from
    // "reported twice".
    int completions = 0;
    void ThisMovementInsructionsWereCompleted() override { ++completions; }
    // The empty override replaces the base class's per-frame work, which would otherwise run
    // beside the movement and could give orders or change the state.
    void Update() override {}
};

// A live robot that stays where the test puts it.
class StandingRobot : public game::MainRobotScript {
public:
    void Update() override {}
};

// Selects the movement class that Make attaches; the logic component is the same CountingBug for
// all three.
enum class Kind { WALKING, EXPLODING, WASP };
const char* Name(Kind kind) {
    switch (kind) {
        case Kind::WALKING: return "walking";
        case Kind::EXPLODING: return "exploding";
        case Kind::WASP: return "wasp";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return "";
}

// Plain handle of borrowed pointers. The world destroys what they point to, so neither a handle
// nor a copy of it may be used after Remove was called on its object.
struct Bug {
    engine::SceneObject* object = nullptr;
    MainBugMovement* movement = nullptr;
    CountingBug* logic = nullptr;
    engine::SpriteRenderer* renderer = nullptr;

    Vector3 Position() const { return object->transform().position(); }
    State Animation() const { return movement->thisAnimationState; }
};

// For two unit vectors this is the cosine of the angle between them, so a result of 0.95 or more
// means facing within about 18 degrees.
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// Leaves z out, because depth has no part in how far apart things are on the map.
float Distance2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class BugMovement : public robots_test::RobotWorld {
protected:
    // The pictures are added after the base fixture's own set-up, and gtest makes a new fixture
    // per test, so the list holds exactly nine entries.
    void SetUp() override {
        RobotWorld::SetUp();
        // Nine distinct pictures, so the one on screen tells its index.
        for (int i = 0; i < 9; ++i) {
            // An empty sprite will do: Picture recognises it by pointer, and the name merely
            // repeats the index.
            auto picture = std::make_shared<engine::Sprite>();
            picture->name = std::to_string(i);
            pictures.push_back(picture);
        }
    }

    // A bug of the kind facing straight up, in the given animation state (the kind's own start
    // state when none is given).
    Bug Make(Kind kind, float maxSpeed = 1, std::optional<State> state = State::MOVING, Vector3 at = {}) {
        Bug bug;
        bug.object = world->CreateObject("bug");
        bug.object->transform().SetPosition(at);
        bug.renderer = bug.object->AddComponent<engine::SpriteRenderer>();
        bug.logic = bug.object->AddComponent<CountingBug>();
        switch (kind) {
            case Kind::WALKING: bug.movement = bug.object->AddComponent<game::Bug1Movement>(); break;
            case Kind::EXPLODING:
                bug.movement = bug.object->AddComponent<game::BugExplodingMovement>();
                break;
            case Kind::WASP: bug.movement = bug.object->AddComponent<game::BugWaspMovement>(); break;
        }
        // The two components are linked both ways by hand: the movement reports finished orders
        // through bugScript, and the logic reaches the movement through thisBugMainMovement.
        bug.movement->bugScript = bug.logic;
        bug.logic->thisBugMainMovement = bug.movement;
        bug.movement->thisBugSprites = pictures;
        bug.movement->maxSpeed = maxSpeed;
        // Set after the component was added, so it replaces the start state the class chose.
        // Passing nullopt keeps that state; leaving the argument out gives MOVING, which also gets
        // a wasp going.
        if (state) bug.movement->thisAnimationState = *state;
        return bug;
    }
    // Health decides whether the robot counts as alive: with 10 a bug pursues it, with 0 a bug
    // keeps to the ordered point.
    StandingRobot* MakeRobot(Vector3 at, int health) {
        engine::SceneObject* object = world->CreateObject("robot");
        object->transform().SetPosition(at);
        auto* robot = object->AddComponent<StandingRobot>();
        robot->thisRobotCurrentHealth = health;
        return robot;
    }
    // Replaces the bug's current instructions. The followed object comes last here but second in
    // the constructor, so take care when adding parameters.
    void Order(Bug& bug, Vector3 target, TargetType type = TargetType::WAYPOINT, bool onlyRotating = false,
               engine::SceneObject* follow = nullptr) {
        bug.movement->SetNewMovementInstructios(
            MovementInstructions(target, follow, type, true, onlyRotating));
    }
    // The index of the picture on screen, or -1 for none.
    int Picture(const Bug& bug) const {
        // Compares pointers, not names. A renderer without a sprite matches none of the entries
        // and falls through to -1.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (bug.renderer->sprite() == pictures[i]) return static_cast<int>(i);
        return -1;
    }
    void Frame() { world->Frame(kFrame); }
    // Destroy alone leaves the object to be cleared later; the flush clears it now, so a bug of a
    // finished case takes no part in the next case's frames.
    void Remove(engine::SceneObject* object) {
        world->Destroy(object);
        world->FlushDestroyed();
    }

    // Handed to each bug as its sprite table, so an index here is the picture number the movement
    // chose.
    std::vector<engine::SpritePtr> pictures;
};

TEST_F(BugMovement, EachKindStartsInItsOwnStateAndAWaitingWaspNeitherMovesNorAnimates) {
    EXPECT_EQ(Make(Kind::WALKING, 1, std::nullopt).Animation(), State::MOVING);
    EXPECT_EQ(Make(Kind::EXPLODING, 1, std::nullopt).Animation(), State::MOVING);
    Bug wasp = Make(Kind::WASP, 1, std::nullopt);
    EXPECT_EQ(wasp.Animation(), State::NOT_ANIMATING);
    Order(wasp, {5, 5, 0});
    // One second of frames, in which a wasp in the MOVING state would have turned and set off
    // toward (5, 5).
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(wasp.Position(), Vector3(0, 0, 0));
    EXPECT_EQ(Picture(wasp), -1);
    EXPECT_EQ(wasp.logic->completions, 0);
}

// The turn from up to right ends about 0.32 rad short of the target, at the cone's edge, so it
// covers about 1.25 rad: 1.25 s at speed 1 and 3.13 s at speed 0.4.
TEST_F(BugMovement, AWalkingBugTurnsOnTheSpotAtAboutMaxSpeedRadiansPerSecondThenWalksOnceInTheCone) {
    for (float speed : {1.0f, 0.4f}) {
        Bug bug = Make(Kind::WALKING, speed);
        Order(bug, {20, 0, 0});
        float turned = 0;
        bool leftLegsShown = false, rightLegsShown = false;
        // The limit of 10 simulated seconds ends the loop if the bug never sets off; the time
        // check after the loop then fails instead of the test hanging.
        while (bug.Position() == Vector3(0, 0, 0) && turned < 10) {
            Frame();
            turned += kFrame;
            // The frame that moves the bug already shows MOVING, so the loop must end before the
            // checks that hold only while it turns on the spot.
            if (bug.Position() != Vector3(0, 0, 0)) break;
            ASSERT_EQ(bug.Animation(), State::ROTATING) << speed;
            EXPECT_EQ(bug.movement->currentSpeedValue, 0) << speed;
            leftLegsShown |= Picture(bug) == 1 || Picture(bug) == 2;
            rightLegsShown |= Picture(bug) == 3 || Picture(bug) == 4;
        }
        EXPECT_NEAR(turned, kQuarterTurnToCone / speed, 2 * kFrame) << speed;
        // A right turn shows the right-turn cycle only.
        EXPECT_TRUE(rightLegsShown) << speed;
        EXPECT_FALSE(leftLegsShown) << speed;
        EXPECT_TRUE(bug.movement->trueIfRotatingToTheRight) << speed;
        // It sets off in the very frame it comes within the cone, one frame's walk along its facing.
        EXPECT_EQ(bug.Animation(), State::MOVING) << speed;
        EXPECT_GE(Dot(bug.movement->currentFaceDirection, {1, 0}), 0.95f) << speed;
        // Near the edge of the cone one frame of turning at speed 1 raises the cosine by only
        // about 0.005, so a value below 0.96 shows that the turn stopped at the edge and did not
        // run on to the target.
        EXPECT_LT(Dot(bug.movement->currentFaceDirection, {1, 0}), 0.96f) << speed;
        EXPECT_NEAR(bug.Position().Magnitude(), speed * kFrame, 1e-5f) << speed;
        Remove(bug.object);
    }
}

// The bug starts facing straight up, so after a single frame the sign of the facing's x already
// tells which way it turned.
TEST_F(BugMovement, TheTurnGoesToTheTargetsSideAndRightWhenTheTargetIsBehind) {
    const struct {
        Vector3 target;
        bool right;
    } cases[] = {
        {{0, -10, 0}, true},      // straight behind
        {{-0.3f, -10, 0}, true},  // a little left of behind still counts as behind
        {{-10, -10, 0}, false},  {{-10, 0, 0}, false}, {{10, -10, 0}, true},
    };
    for (Kind kind : {Kind::WALKING, Kind::EXPLODING, Kind::WASP}) {
        for (const auto& c : cases) {
            Bug bug = Make(kind);
            // Preset to the wrong side, so the check below passes only if the movement works the
            // side out anew.
            bug.movement->trueIfRotatingToTheRight = !c.right;
            Order(bug, c.target);
            Frame();
            const Vector2 facing = bug.movement->currentFaceDirection;
            EXPECT_EQ(facing.x > 0, c.right) << Name(kind) << " " << c.target.x << "," << c.target.y;
            EXPECT_EQ(bug.movement->trueIfRotatingToTheRight, c.right) << Name(kind);
            EXPECT_NEAR(facing.Magnitude(), 1, 1e-5f) << Name(kind);
            // Facing and travel direction have to turn together; if they drifted apart, the bug
            // would slide sideways.
            EXPECT_EQ(facing, bug.movement->currentMoveIncrementDirection) << Name(kind);
            Remove(bug.object);
        }
    }
}

// The targets lie 0.05 to either side of the limits of 2 and 0.5 units. One frame's walk at speed
// 1 is about 0.017, so a bug starting at 2.05 is still outside after its step.
TEST_F(BugMovement, ABaseIsReachedWithinTwoUnitsEverythingElseWithinHalfAUnitAndOnlyWhenFacingIt) {
    const struct {
        TargetType type;
        Vector3 target;
        bool arrivedAtOnce;
    } cases[] = {
        {TargetType::BASE, {0, 1.95f, 0}, true},
        {TargetType::BASE, {0, 2.05f, 0}, false},
        {TargetType::ENEMY, {0, 0.45f, 0}, true},
        {TargetType::ENEMY, {0, 0.55f, 0}, false},
        {TargetType::WAYPOINT, {0, 0.45f, 0}, true},
        // Close enough but behind: the bug must turn to it first.
        {TargetType::BASE, {0, -1.5f, 0}, false},
    };
    for (Kind kind : {Kind::WALKING, Kind::WASP}) {
        for (const auto& c : cases) {
            Bug bug = Make(kind);
            Order(bug, c.target, c.type);
            Frame();
            EXPECT_EQ(bug.logic->completions, c.arrivedAtOnce ? 1 : 0) << Name(kind) << " " << c.target.y;
            if (c.arrivedAtOnce) {
                EXPECT_EQ(bug.Animation(), State::NOT_ANIMATING);
                // Finishing clears the order, so the same arrival cannot be reported again in the
                // next frame.
                EXPECT_FALSE(bug.movement->movementInstructions.has_value());
                // An order that stops there leaves no speed behind.
                EXPECT_EQ(bug.movement->currentSpeedValue, 0);
            }
            Remove(bug.object);
        }
    }
    // The base behind is reached after the turn, without walking off.
    Bug bug = Make(Kind::WALKING);
    Order(bug, {0, -1.5f, 0}, TargetType::BASE);
    // Turning from up to down until the cone is reached takes about 2.8 s at speed 1, well inside
    // the 600 frames, which are 10 s.
    for (int i = 0; i < 600 && bug.logic->completions == 0; ++i) Frame();
    EXPECT_EQ(bug.logic->completions, 1);
    EXPECT_GE(Dot(bug.movement->currentFaceDirection, {0, -1}), 0.95f);
    // Leaves room for a frame or two of walking at the moment the turn ends, but not for an actual
    // walk toward the base.
    EXPECT_LT(Distance2D(bug.Position(), {0, 0, 0}), 2 * kFrame);
}

TEST_F(BugMovement, ALiveRobotIsChasedToWhereItIsNowAndADeadOneIsNot) {
    for (int health : {10, 0}) {
        Bug wasp = Make(Kind::WASP);
        StandingRobot* robot = MakeRobot({0, 6, 0}, health);
        Order(wasp, {0, 6, 0}, TargetType::ENEMY, false, &robot->gameObject());
        // Moved only after the order was given, so the ordered point and the robot are 3 units
        // apart. With an arrival radius of 0.5 the final position can match just one of them.
        robot->transform().SetPosition({3, 6, 0});
        // The longer way is about 6.7 units, so roughly 7 s at speed 1; 1200 frames allow 20 s.
        for (int i = 0; i < 1200 && wasp.logic->completions == 0; ++i) Frame();
        ASSERT_EQ(wasp.logic->completions, 1) << health;
        const Vector3 goal = health > 0 ? Vector3(3, 6, 0) : Vector3(0, 6, 0);
        EXPECT_LT(Distance2D(wasp.Position(), goal), 0.5f) << health;
        Remove(wasp.object);
        Remove(&robot->gameObject());
    }
}

// At 30 units the target is far beyond any arrival distance, so only the facing can complete the
// order.
TEST_F(BugMovement, ATurnOnlyOrderTowardAFarRobotCompletesAsSoonAsTheBugFacesIt) {
    for (Kind kind : {Kind::WALKING, Kind::WASP}) {
        Bug bug = Make(kind);
        StandingRobot* robot = MakeRobot({30, 0, 0}, 10);
        Order(bug, {30, 0, 0}, TargetType::ENEMY, true, &robot->gameObject());
        float lastDotBefore = -1;
        for (int i = 0; i < 600 && bug.logic->completions == 0; ++i) {
            // Sampled before the frame runs, so when the loop ends it holds the facing from just
            // before completion. Below 0.95 then and at least 0.95 now means the order finished in
            // the very frame the bug entered the cone.
            lastDotBefore = Dot(bug.movement->currentFaceDirection, {1, 0});
            Frame();
        }
        ASSERT_EQ(bug.logic->completions, 1) << Name(kind);
        EXPECT_LT(lastDotBefore, 0.95f) << Name(kind);
        EXPECT_GE(Dot(bug.movement->currentFaceDirection, {1, 0}), 0.95f) << Name(kind);
        EXPECT_EQ(bug.Position(), Vector3(0, 0, 0)) << Name(kind);
        Remove(bug.object);
        Remove(&robot->gameObject());
    }
}

TEST_F(BugMovement, BugsWalkAtMaxSpeedAndChangeTheirWalkingPictureEveryTenthOfAUnit) {
    const struct {
        Kind kind;
        float speed;
        bool rampsSpeedValue;
    } cases[] = {
        {Kind::WALKING, 0.4f, true},
        {Kind::WALKING, 1.0f, true},
        {Kind::EXPLODING, 0.4f, true},
        {Kind::WASP, 0.4f, false},
    };
    // The cycle has eight steps, so the last two entries show it starting over.
    const std::vector<int> walkCycle{1, 2, 1, 0, 3, 4, 3, 0, 1, 2};
    // Even at speed 0.4 this covers 1.2 units, about twelve picture changes, enough for the ten
    // compared below.
    const float seconds = 3;
    for (const auto& c : cases) {
        Bug bug = Make(c.kind, c.speed);
        // Straight ahead and out of reach, so neither a turn nor an arrival disturbs the walk.
        Order(bug, {0, 1000, 0});
        std::vector<int> shown;
        std::vector<float> changedAt;
        int before = Picture(bug);
        float t = 0;
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            Frame();
            t += kFrame;
            if (Picture(bug) == before) continue;
            before = Picture(bug);
            shown.push_back(before);
            changedAt.push_back(t);
        }
        const std::string label = std::string(Name(c.kind)) + " at " + std::to_string(c.speed);
        EXPECT_NEAR(bug.Position().y, c.speed * seconds, c.speed * kFrame) << label;
        EXPECT_EQ(bug.Position().x, 0) << label;
        // Must be an ASSERT: the next check reads ten entries from shown and would run past its
        // end if there were fewer.
        ASSERT_GE(shown.size(), walkCycle.size()) << label;
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 10), walkCycle) << label;
        for (std::size_t i = 1; i < changedAt.size(); ++i)
            EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 0.1f / c.speed, 1.5f * kFrame) << label << " #" << i;
        // The speed value is only book-kept: it ramps at acceleration x maxSpeed per second.
        const float ramped = c.rampsSpeedValue ? c.speed * 0.1f * seconds : 0;
        // After 3 s that makes 0.12 at speed 0.4 and 0.3 at speed 1, while the wasp's value stays
        // at 0.
        EXPECT_NEAR(bug.movement->currentSpeedValue, ramped, 1e-3f) << label;
        Remove(bug.object);
    }
}

TEST_F(BugMovement, AnExplodingBugShowsItsFramesOnceAndTheBurstWithTheThirdChange) {
    // The burst stands on its own, outside every holder: it outlives the bug and removes itself.
    auto bursts = [this] {
        // Searches root objects only, so a burst placed under a parent would be missed and fail
        // the test. Condemned ones are skipped, as they are already on their way out.
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* object : world->RootObjects())
            if (object->name() == "BugExplosionPrefab(Clone)" && !object->IsCondemned())
                found.push_back(object);
        return found;
    };
    Bug bug = Make(Kind::EXPLODING, 1, State::EXPLODING, {4, 5, -2});
    std::vector<int> shown, burstsAtChange;
    std::vector<float> changedAt;
    int before = Picture(bug);
    int burstsSeen = 0;
    float t = 0;
    // The last change is due at 0.4 s; the rest of the second gives the burst time to vanish and
    // would reveal a picture that changes again.
    for (int i = 0; i < 60; ++i) {
        Frame();
        t += kFrame;
        if (!bursts().empty()) {
            engine::SceneObject* burst = bursts().front();
            if (burstsSeen == 0) {
                // Just in front of the bug, where it stands.
                EXPECT_LT(Distance2D(burst->transform().position(), {4, 5, 0}), 1e-5f);
                // The bug stands at z -2, and the burst 0.1 below that value.
                EXPECT_NEAR(burst->transform().position().z, -2.1f, 1e-5f);
                burstsSeen = 1;
            }
        }
        if (Picture(bug) == before) continue;
        before = Picture(bug);
        shown.push_back(before);
        changedAt.push_back(t);
        // Counted after the frame, so a burst created in the same frame as the picture change is
        // included: none at pictures 0 and 5, one at 6 and still one at 7.
        burstsAtChange.push_back(static_cast<int>(bursts().size()));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 5, 6, 7}));
    EXPECT_EQ(burstsAtChange, (std::vector<int>{0, 0, 1, 1}));
    // Changes are due at 0.1, 0.2, 0.3 and 0.4 s. Each can fall a little late on the frame grid
    // and delays those after it, so the tolerance grows with the index.
    for (std::size_t i = 0; i < changedAt.size(); ++i)
        EXPECT_NEAR(changedAt[i], 0.1f * static_cast<float>(i + 1),
                    1.5f * static_cast<float>(i + 1) * kFrame);
    // The burst is short-lived and removes itself; it never comes again.
    EXPECT_TRUE(bursts().empty());
    bug.movement->ShowDeadSprite();
    // The dead picture is the blast's last frame, so calling for it afterwards changes nothing on
    // screen.
    EXPECT_EQ(Picture(bug), 7);
}

TEST_F(BugMovement, ABitePictureShowsBrieflyAndAtDeathTheDeadPictureStays) {
    const struct {
        Kind kind;
        bool diesDuringBite;
        int whileBiting;
        int afterwards;
    } cases[] = {
        {Kind::WALKING, false, 5, 0},  {Kind::WALKING, true, 6, 6},    {Kind::WASP, false, 5, 0},
        {Kind::WASP, true, 6, 6},      {Kind::EXPLODING, false, 3, 3},  // shows nothing of a bite
        {Kind::EXPLODING, true, 7, 7},
    };
    for (const auto& c : cases) {
        Bug bug = Make(c.kind, 1, State::ATTACKING);
        bug.logic->maxHealth = 5;
        bug.logic->Initiate();
        // Starts from a picture that neither a bite nor a death uses, so an untouched 3 proves
        // that the exploding kind shows no bite.
        bug.movement->ShowThisSprite(3);
        bug.movement->ShowAttackAnimation();
        // Bites leave the picture for 0.15 s; the bug is killed 0.05 s into it.
        for (int i = 0; i < 3; ++i) Frame();
        if (c.diesDuringBite) bug.logic->TurnTisBugToDeadBug();
        EXPECT_EQ(Picture(bug), c.whileBiting) << Name(c.kind) << " " << c.diesDuringBite;
        // Brings the total to 21 frames or 0.35 s, well past the end of the bite. A survivor is
        // back at picture 0 by then, while for a dead bug the end of the bite must not replace the
        // dead picture.
        for (int i = 0; i < 18; ++i) Frame();
        EXPECT_EQ(Picture(bug), c.afterwards) << Name(c.kind) << " " << c.diesDuringBite;
        Remove(bug.object);
    }
}

TEST_F(BugMovement, AFlyingWaspCoversTwiceTheGroundBeatsItsWingsAndKeepsFlyingWhileItTurns) {
    Bug wasp = Make(Kind::WASP, 1, State::FLYING);
    Order(wasp, {0, 1000, 0});
    int changes = 0, before = Picture(wasp);
    for (int i = 0; i < 60; ++i) {
        Frame();
        if (Picture(wasp) == before) continue;
        // The wings beat 8, 7, 8, ...: the sequence starts one past its first entry.
        EXPECT_EQ(Picture(wasp), changes % 2 == 0 ? 8 : 7) << changes;
        before = Picture(wasp);
        ++changes;
    }
    EXPECT_NEAR(wasp.Position().y, 2.0f, 2 * kFrame);
    // A wing beat about every 0.03 s: every second frame at 60 frames a second.
    EXPECT_NEAR(changes, 30, 1);
    Remove(wasp.object);

    // Turning toward a target behind to the right at about six times maxSpeed, it flies on.
    for (State state : {State::FLYING, State::MOVING}) {
        // A wasp turns in flight or while walking without stopping, unlike the walking bug, so
        // both states run through the same checks and differ only in pace.
        Bug turning = Make(Kind::WASP, 1, state);
        Order(turning, {100, -100, 0});
        const float pace = state == State::FLYING ? 2.0f : 1.0f;
        float t = 0;
        Vector3 last = turning.Position();
        // Scaling (1, -1) by the root of one half gives a unit vector, which Dot needs to yield a
        // cosine. The target is so far away that the wasp's own travel hardly shifts this
        // direction.
        while (Dot(turning.movement->currentFaceDirection, Vector2{1, -1} * std::sqrt(0.5f)) < 0.95f &&
               t < 5) {
            Frame();
            t += kFrame;
            // Checked frame by frame, about 0.033 units flying and 0.017 walking, so a pause
            // during the turn cannot be hidden by a later catch-up.
            EXPECT_NEAR(Distance2D(turning.Position(), last), pace * kFrame, 1e-4f);
            EXPECT_EQ(turning.Animation(), state);
            last = turning.Position();
        }
        // The target lies 135 degrees to the right, three eighths of a full circle. Less the cone
        // that leaves about 2.04 rad, which at 6 rad per second takes 0.34 s, or some 20 frames.
        const float threeEighthsToCone = 3 * std::numbers::pi_v<float> / 4 - std::acos(0.95f);
        EXPECT_NEAR(t, threeEighthsToCone / 6, 2 * kFrame);
        Remove(turning.object);
    }
}

TEST_F(BugMovement, NoDirectionAndNoSpeedLeaveEveryNumberFinite) {
    for (Kind kind : {Kind::WALKING, Kind::EXPLODING, Kind::WASP}) {
        // An order to where the bug stands is arrival.
        Bug here = Make(kind);
        // The offset to the target has length zero and so no direction to normalise; the movement
        // has to treat this as arrival before using one.
        Order(here, {0, 0, 0});
        Frame();
        EXPECT_EQ(here.logic->completions, 1) << Name(kind);
        // A bug without speed neither turns nor moves nor steps its legs.
        Bug still = Make(kind, 0);
        // The target lies off to the side, so the bug would have to turn first, and with maxSpeed
        // 0 the turning rate is zero as well.
        Order(still, {10, 0, 0});
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(still.Position(), Vector3(0, 0, 0)) << Name(kind);
        EXPECT_EQ(still.movement->currentFaceDirection, Vector2(0, 1)) << Name(kind);
        // Still without a picture: the leg cycle advances with movement, and there was none.
        EXPECT_EQ(Picture(still), -1) << Name(kind);
        EXPECT_EQ(still.logic->completions, 0) << Name(kind);
        // Both bugs are checked after all the frames have run, so a NaN that arises late or
        // spreads from one frame to the next is caught too.
        for (const Bug* bug : {&here, &still}) {
            EXPECT_TRUE(Finite(bug->Position())) << Name(kind);
            EXPECT_TRUE(Finite(bug->movement->currentFaceDirection)) << Name(kind);
            EXPECT_TRUE(Finite(bug->movement->currentMoveIncrementDirection)) << Name(kind);
        }
        Remove(here.object);
        Remove(still.object);
    }
}

}  // namespace
