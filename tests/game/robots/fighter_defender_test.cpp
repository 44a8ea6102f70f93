// Fighters and defenders in a real battle of level 0, made by the starting base as it makes them,
// against bugs from the templates. The bugs are held still (their movement is switched off), so
// only the robots' own decisions move anything: arrivals at a bug are played as the movement
// component reports them; trips to a tapped point are driven by the robot's real movement.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/level/battle_fixture.h"
#include "game/robots/combat_robot_script.h"
#include "game/robots/defender_script.h"
#include "game/robots/fighter_script.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::CombatRobotScript;
using game::MainBugScript;
using State = CombatRobotScript::CombatState;
using Target = game::MovementInstructions::TargetType;

// Points well apart on the map, for scenes that must not see one another (more than the 11 units
// of a search plus the 7 of a group).
constexpr Vector3 kWest{-25, -10, 0};
constexpr Vector3 kEast{25, 10, 0};

class CombatField : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        ClearBugs();
        Battle().coefficientForPingTime = 1;
        home = game::FindFirstInList<game::BaseScript>(
            Battle().baseList,
            [](const game::BaseScript& base, const engine::SceneObject&) { return base.baseIsBuilt; });
        ASSERT_NE(home, nullptr);
    }

    // A robot of the kind made by the starting base, started (one frame), then put at a point.
    CombatRobotScript* Produce(int kind, Vector3 at) {
        home->PlaceRobotOfThisType(kind);
        engine::SceneObject* object = Battle().GetListOfRobotObjects().back().Get();
        auto* robot = object ? object->GetComponent<CombatRobotScript>() : nullptr;
        if (!robot) return nullptr;
        world->Frame(1.0f / 60.0f);
        PutAt(*robot, at);
        return robot;
    }
    // In the map plane; the robot keeps its depth.
    static void PutAt(CombatRobotScript& robot, Vector3 at) {
        robot.transform().SetPosition({at.x, at.y, robot.transform().position().z});
    }

    // A discovered bug from the template of bug 10 at a point, in the enemies list, held still.
    MainBugScript* AddBug(Vector3 at, int health = 1000, bool discovered = true) {
        return AddHeldBug(10, at, health, discovered);
    }

    static const std::optional<game::MovementInstructions>& Order(const CombatRobotScript& robot) {
        return robot.thisRobotMainMovement->movementInstructions;
    }
    // The robot reaches its order's point (an enemy: it stays where it is), as the movement reports it.
    static void Arrive(CombatRobotScript& robot) {
        game::MainRobotMovement& movement = *robot.thisRobotMainMovement;
        ASSERT_TRUE(movement.movementInstructions.has_value());
        if (!movement.movementInstructions->targetObject) {
            PutAt(robot, movement.movementInstructions->targetPosition);
        }
        movement.movementInstructions.reset();
        robot.MovementInstructionsWereCompleted();
    }
    // Sets off after the bug its search finds (run at once).
    static void Hunt(CombatRobotScript& robot) {
        robot.enemyPingTimer = CombatRobotScript::kEnemyPingTimerAtBirth;
        robot.PingForEnemiesIfConditionsMet();
    }
    static State StateOf(const CombatRobotScript& robot) {
        if (auto* fighter = dynamic_cast<const game::FighterScript*>(&robot))
            return fighter->thisFighterState;
        return dynamic_cast<const game::DefenderScript&>(robot).thisDefenderState;
    }
    static engine::SpritePtr SpriteOf(const CombatRobotScript& robot) {
        return robot.thisRobotSpriteRenderer->sprite();
    }

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) world->Frame(1.0f / 60.0f);
    }

    game::BaseScript* home = nullptr;
};

// Each case runs for the fighter (2) and the defender (3): one machine, two kinds.
class CombatRobots : public CombatField, public ::testing::WithParamInterface<int> {
protected:
    int Kind() const { return GetParam(); }
    CombatRobotScript* Produce(Vector3 at) { return CombatField::Produce(Kind(), at); }
    engine::SpritePtr FightSprite() const {
        return game::PrefabsAndTextures::Instance()->GetFightModeSpriteForThisBotID(Kind());
    }
};

using DefenderPatrol = CombatField;

INSTANTIATE_TEST_SUITE_P(FighterAndDefender, CombatRobots, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& kind) {
                             return std::string(kind.param == 2 ? "Fighter" : "Defender");
                         });

TEST_P(CombatRobots, SearchTakesTheNearestLiveDiscoveredBugOrOneGroupedWithIt) {
    const struct {
        const char* what;
        Vector2 nearBug, farBug;
        bool nearIsTargetable;  // discovered and with health left
        bool nearIsDiscovered;
        float draw;
        int expected;  // 0 the near bug, 1 the far one, -1 none
    } cases[] = {
        // 5.9 apart: both in the group, the draw decides.
        {"grouped, first", {5, 0}, {10.9f, 0}, true, true, 0.0f, 0},
        {"grouped, second", {5, 0}, {10.9f, 0}, true, true, 0.99f, 1},
        // 12 apart: the farther is not grouped with the nearer.
        {"apart", {5, 0}, {0, 10.9f}, true, true, 0.99f, 0},
        // 11 units is out of reach, whatever is beside it.
        {"out of reach", {11, 0}, {0, 11}, true, true, 0.0f, -1},
        // A hidden or a dying bug is neither chosen nor grouped.
        {"undiscovered", {5, 0}, {10.9f, 0}, true, false, 0.0f, 1},
        {"no health left", {5, 0}, {10.9f, 0}, false, true, 0.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CombatRobotScript* robot = Produce(kWest);
        ASSERT_NE(robot, nullptr);
        MainBugScript* nearBug = AddBug(kWest + Vector3{c.nearBug.x, c.nearBug.y, 0}, 10, c.nearIsDiscovered);
        MainBugScript* farBug = AddBug(kWest + Vector3{c.farBug.x, c.farBug.y, 0});
        ASSERT_TRUE(nearBug && farBug);
        if (!c.nearIsTargetable) nearBug->thisBugCurrentHealth = 0;
        auto script = engine::Random::ScriptForTesting({c.draw});
        engine::SceneObject* found = robot->PingForClosestEnemy();
        MainBugScript* bugs[] = {nearBug, farBug};
        EXPECT_EQ(found, c.expected < 0 ? nullptr : &bugs[c.expected]->gameObject());
        // One draw for the pick, none when nothing is in reach.
        EXPECT_EQ(script.Taken(), c.expected < 0 ? 0u : 1u);
        for (engine::SceneObject* object :
             {&robot->gameObject(), &nearBug->gameObject(), &farBug->gameObject()})
            world->Destroy(object);
        Battle().GetEnemiesList().clear();
        world->FlushDestroyed();
    }
}

TEST_P(CombatRobots, ANewRobotGoesStraightForABugInReach) {
    MainBugScript* bug = AddBug(home->transform().position());
    ASSERT_NE(bug, nullptr);
    // Placed 2 units from the base, and the bug on the base.
    home->PlaceRobotOfThisType(Kind());
    auto* robot = Battle().GetListOfRobotObjects().back()->GetComponent<CombatRobotScript>();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(StateOf(*robot), State::MOVING_TO_ENEMY);
    ASSERT_TRUE(Order(*robot));
    EXPECT_EQ(Order(*robot)->targetObject.Get(), &bug->gameObject());
    EXPECT_EQ(Order(*robot)->targetType, Target::ENEMY);
}

// After a hit the robot decides again a second later: hit while the bug is within 2 units, chase
// when it is farther. Two scenes at once, far apart.
TEST_P(CombatRobots, HitsOnceASecondWithinTwoUnitsAndChasesABugThatIsFarther) {
    const struct {
        Vector3 at;
        float distanceAfterTheFirstHit;
        bool hitsAgain;
    } cases[] = {{kWest, 1.9f, true}, {kEast, 2.1f, false}};
    CombatRobotScript* robots[2];
    MainBugScript* bugs[2];
    for (int i = 0; i < 2; ++i) {
        robots[i] = Produce(cases[i].at);
        bugs[i] = AddBug(cases[i].at + Vector3{1, 0, 0});
        ASSERT_TRUE(robots[i] && bugs[i]);
        Hunt(*robots[i]);
        ASSERT_EQ(StateOf(*robots[i]), State::MOVING_TO_ENEMY);
        EXPECT_EQ(SpriteOf(*robots[i]), FightSprite());
        Arrive(*robots[i]);
        EXPECT_EQ(StateOf(*robots[i]), State::FIGHTING_ENEMY);
        EXPECT_FALSE(Order(*robots[i]));
        PutAt(*robots[i], cases[i].at + Vector3{1 - cases[i].distanceAfterTheFirstHit, 0, 0});
    }
    auto hits = [&](int i) { return (1000 - bugs[i]->thisBugCurrentHealth) / robots[i]->thisRobotAttack; };
    for (int i = 0; i < 2; ++i) ASSERT_GT(robots[i]->thisRobotAttack, 0);
    EXPECT_EQ(hits(0), 1);
    RunSeconds(0.95f);
    EXPECT_EQ(hits(0), 1);
    EXPECT_EQ(hits(1), 1);
    RunSeconds(0.1f);
    EXPECT_EQ(hits(0), 2);
    EXPECT_EQ(StateOf(*robots[0]), State::FIGHTING_ENEMY);
    EXPECT_EQ(hits(1), 1);
    EXPECT_EQ(StateOf(*robots[1]), State::MOVING_TO_ENEMY);
    ASSERT_TRUE(Order(*robots[1]));
    EXPECT_EQ(Order(*robots[1])->targetObject.Get(), &bugs[1]->gameObject());
    // Two more seconds, two more hits: the health falls by the attack once a second.
    RunSeconds(2);
    EXPECT_EQ(hits(0), 4);
    EXPECT_EQ(1000 - bugs[0]->thisBugCurrentHealth, 4 * robots[0]->thisRobotAttack);

    // Asked about nothing, the distance check says so and answers no.
    engine::Debug::Clear();
    EXPECT_FALSE(robots[0]->ObjectIsClose(nullptr));
    EXPECT_EQ(engine::Debug::Count("ERROR! targetObject should not be null"), 1u);
}

TEST_P(CombatRobots, AKilledBugSendsTheRobotStraightToTheNextBugInReachElseRoaming) {
    for (bool anotherBug : {true, false}) {
        SCOPED_TRACE(anotherBug);
        const Vector3 at = anotherBug ? kWest : kEast;
        CombatRobotScript* robot = Produce(at);
        ASSERT_NE(robot, nullptr);
        MainBugScript* victim = AddBug(at + Vector3{1, 0, 0}, robot->thisRobotAttack);
        ASSERT_NE(victim, nullptr);
        Hunt(*robot);
        ASSERT_EQ(Order(*robot)->targetObject.Get(), &victim->gameObject());
        MainBugScript* next = anotherBug ? AddBug(at + Vector3{0, 6, 0}) : nullptr;
        Arrive(*robot);
        EXPECT_TRUE(victim->IsDead());
        EXPECT_EQ(StateOf(*robot), State::FIGHTING_ENEMY);
        // Searches while roaming are now 6 s apart: only the search right after the kill can find
        // the next bug within the second.
        Battle().coefficientForPingTime = 10;
        RunSeconds(1.05f);
        ASSERT_TRUE(Order(*robot));
        if (anotherBug) {
            EXPECT_EQ(StateOf(*robot), State::MOVING_TO_ENEMY);
            EXPECT_EQ(robot->targetEnemy.Get(), &next->gameObject());
            EXPECT_EQ(Order(*robot)->targetObject.Get(), &next->gameObject());
            EXPECT_EQ(SpriteOf(*robot), FightSprite());
        } else {
            EXPECT_EQ(StateOf(*robot), State::SEARCHING_FOR_TARGETS);
            EXPECT_EQ(Order(*robot)->targetType, Target::WAYPOINT);
            EXPECT_EQ(SpriteOf(*robot), game::PrefabsAndTextures::Instance()->GetSpriteForThisBotID(Kind()));
        }
        Battle().coefficientForPingTime = 1;
    }
}

TEST_P(CombatRobots, ATapIsIgnoredWhileTheRobotChasesOrFightsABug) {
    CombatRobotScript* robot = Produce(kWest);
    MainBugScript* bug = AddBug(kWest + Vector3{1, 0, 0});
    ASSERT_TRUE(robot && bug);
    Hunt(*robot);
    robot->ReactToFingerTapAtThisWorldCoordinate(kWest + Vector3{8, 0, 0});
    EXPECT_EQ(StateOf(*robot), State::MOVING_TO_ENEMY);
    EXPECT_EQ(Order(*robot)->targetObject.Get(), &bug->gameObject());
    Arrive(*robot);
    robot->ReactToFingerTapAtThisWorldCoordinate(kWest + Vector3{8, 0, 0});
    EXPECT_EQ(StateOf(*robot), State::FIGHTING_ENEMY);
    EXPECT_FALSE(Order(*robot));
    RunSeconds(1.05f);
    EXPECT_EQ(1000 - bug->thisBugCurrentHealth, 2 * robot->thisRobotAttack);
}

// The whole trip with the robot's own movement: within a unit of the tap, seven seconds standing
// there, then roaming again.
TEST_P(CombatRobots, ATappedRobotDrivesNearThePointWaitsSevenSecondsAndRoamsAgain) {
    CombatRobotScript* robot = Produce(kWest);
    ASSERT_NE(robot, nullptr);
    const Vector3 tap = kWest + Vector3{6, 0, 0};
    {
        // The two draws put the point a unit left of and a unit above the tap.
        auto script = engine::Random::ScriptForTesting({0.0f, 1.0f});
        robot->ReactToFingerTapAtThisWorldCoordinate(tap);
        EXPECT_EQ(script.Taken(), 2u);
    }
    EXPECT_EQ(StateOf(*robot), State::MOVING_TO_TAP_POINT);
    EXPECT_EQ(SpriteOf(*robot), game::PrefabsAndTextures::Instance()->GetSignalSpriteForThisBotID(Kind()));
    ASSERT_TRUE(Order(*robot));
    const Vector3 point = Order(*robot)->targetPosition;
    EXPECT_NEAR(point.x, tap.x - 1, 1e-5f);
    EXPECT_NEAR(point.y, tap.y + 1, 1e-5f);
    EXPECT_FALSE(Order(*robot)->targetObject);
    EXPECT_EQ(Order(*robot)->targetType, Target::WAYPOINT);
    EXPECT_TRUE(Order(*robot)->stopAfterThisTarget);

    engine::Debug::Clear();
    for (int frame = 0; frame < 60 * 40 && StateOf(*robot) == State::MOVING_TO_TAP_POINT; ++frame)
        world->Frame(1.0f / 60.0f);
    ASSERT_EQ(StateOf(*robot), State::WAITING_AT_TAP_POINT);
    EXPECT_EQ(engine::Debug::Count("state switched to WAITING_AT_TAP_POINT"), 1u);
    const Vector3 stand = robot->transform().position();
    EXPECT_LE(game::PlanarDistance(stand, point), 0.5f);
    EXPECT_FALSE(Order(*robot));
    RunSeconds(6.9f);
    EXPECT_EQ(StateOf(*robot), State::WAITING_AT_TAP_POINT);
    EXPECT_NEAR(game::PlanarDistance(robot->transform().position(), stand), 0, 1e-5f);
    RunSeconds(0.2f);
    EXPECT_EQ(StateOf(*robot), State::SEARCHING_FOR_TARGETS);
    ASSERT_TRUE(Order(*robot));
    EXPECT_EQ(Order(*robot)->targetType, Target::WAYPOINT);
    EXPECT_FALSE(Order(*robot)->stopAfterThisTarget);
}

TEST_P(CombatRobots, ABugComingWithinReachEndsTheWaitAtATappedPointEarly) {
    CombatRobotScript* robot = Produce(kWest);
    ASSERT_NE(robot, nullptr);
    robot->ReactToFingerTapAtThisWorldCoordinate(kWest + Vector3{6, 0, 0});
    Arrive(*robot);
    ASSERT_EQ(StateOf(*robot), State::WAITING_AT_TAP_POINT);
    RunSeconds(1);
    MainBugScript* bug = AddBug(robot->transform().position() + Vector3{5, 0, 0});
    ASSERT_NE(bug, nullptr);
    RunSeconds(0.7f);
    EXPECT_EQ(StateOf(*robot), State::MOVING_TO_ENEMY);
    EXPECT_EQ(robot->targetEnemy.Get(), &bug->gameObject());
    EXPECT_LT(robot->waitingAtTapPointTimer, CombatRobotScript::kTapPointWaitSeconds);
}

// A tap that takes the robot off a container it is hitting ends that hit's cycle: the second
// after the blow must not be taken for the arrival at the tapped point.
TEST_P(CombatRobots, ATapDuringABlowOnAContainerIsNotCutShortByThatBlow) {
    CombatRobotScript* robot = Produce(kWest);
    ASSERT_NE(robot, nullptr);
    auto* fighter = dynamic_cast<game::FighterScript*>(robot);
    auto* defender = dynamic_cast<game::DefenderScript*>(robot);
    (fighter ? fighter->thisFighterState : defender->thisDefenderState) = State::OPENING_CONTAINER;
    robot->AttackContainer();
    robot->ReactToFingerTapAtThisWorldCoordinate(kWest + Vector3{10, 0, 0});
    RunSeconds(1.1f);
    EXPECT_EQ(StateOf(*robot), State::MOVING_TO_TAP_POINT);
    ASSERT_TRUE(Order(*robot));
    EXPECT_EQ(Order(*robot)->targetType, Target::WAYPOINT);
}

// The defender's patrol with its radius drawn: far out it steps mostly inward, near its base
// outward, and always clockwise around it. The step is W (5) times (tangent + radial pull
// (d - r) / r + 0.3 noise): the bounds allow the noise in any direction.
TEST_F(DefenderPatrol, StepsTowardACircleOfTheDrawnRadiusWhileGoingClockwise) {
    const struct {
        const char* what;
        Vector2 fromBase;
        float radiusDraw;  // the whole-number draw from 2 to 6
        Vector2 inward, clockwise;
        float expectedInward;  // W (d - r) / r
    } cases[] = {
        {"10 units east, r = 4", {10, 0}, 0.45f, {-1, 0}, {0, -1}, 5 * (10 - 4) / 4.0f},
        {"2 units north, r = 6", {0, 2}, 0.85f, {0, -1}, {1, 0}, 5 * (2 - 6) / 6.0f},
    };
    const Vector2 noiseDraws[] = {{1, 0.5f}, {0, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0.9f, 0.1f}, {0.2f, 0.7f}};
    const Vector3 base = home->transform().position();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CombatRobotScript* robot = Produce(3, base + Vector3{c.fromBase.x, c.fromBase.y, 0});
        ASSERT_NE(robot, nullptr);
        ASSERT_EQ(robot->motherBase.Get(), &home->gameObject());
        const Vector3 here = robot->transform().position();
        for (Vector2 noise : noiseDraws) {
            auto script = engine::Random::ScriptForTesting({c.radiusDraw, noise.x, noise.y});
            const Vector3 next = robot->FindWayPointDependingOnDistanceFromBase();
            EXPECT_EQ(script.Taken(), 3u);
            const Vector2 step{next.x - here.x, next.y - here.y};
            const float inward = step.x * c.inward.x + step.y * c.inward.y;
            const float clockwise = step.x * c.clockwise.x + step.y * c.clockwise.y;
            // The noise adds at most 0.3 W = 1.5 in any direction.
            EXPECT_NEAR(inward, c.expectedInward, 1.5f + 1e-4f);
            EXPECT_NEAR(clockwise, 5, 1.5f + 1e-4f);
            EXPECT_EQ(next.z, here.z);
        }
        world->Destroy(&robot->gameObject());
        world->FlushDestroyed();
    }
}

}  // namespace
