/*
 * Takes a base through production, damage, repair, loss and the offer to buy a ruin, and checks
 * its fields, the battle's robots and the recorded events. The suites are aliases of one fixture,
 * so each test starts from the same level 0 battle with base 0 selected. Tests write the base's
 * public fields directly, then either step the world for work that goes by timers or call
 * TryToTakeDamage or TryToTakeHealingFromBot, whose effects on health, events and mother bases are
 * there on return. Timed tests use quarter-second frames, so their frame counts divide by four
 * into seconds.
 */
#include "game/bases/base_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/z_positions.h"
#include "game/ui/battle/bot_production_cancel_button.h"
#include "game/ui/battle/build_price_pop_up.h"
#include "game/ui/battle/damage_text2.h"
#include "production_fixture.h"

namespace {

using game_test::ProductionFixture;
using game_test::TestRobot;

// Keeps the order of the battle's list, which the production tests rely on when they take index 0
// as the first robot made and index 1 as the second.
std::vector<TestRobot*> RobotsOf(game::BattleData& battle) {
    std::vector<TestRobot*> robots;
    game::ForEachInList<TestRobot>(battle.GetListOfRobotObjects(),
                                   [&](TestRobot& robot, engine::SceneObject&) { robots.push_back(&robot); });
    return robots;
}

using BaseProduction = ProductionFixture;

// Quarter-second frames sum exactly, so "more than 3 s" is told apart from "3 s".
TEST_F(BaseProduction, TheRobotComesOnTheFirstFramePastThreeSecondsAndTheNextStartsOnTheFrameAfter) {
    game::BaseScript& base = Base(0);
    Battle().levelOfThisBot = {2, 0, 0, 0, 0};
    base.productionQueueList = {0, 1};
    // Twelve frames of 0.25 s bring the timer to exactly 3.0, which is not yet enough; the
    // thirteenth makes it 3.25 and the robot comes.
    Frames(12, 0.25f);
    EXPECT_FLOAT_EQ(base.productionTimer, 3.0f);
    EXPECT_TRUE(RobotsOf(Battle()).empty());

    Frames(1, 0.25f);
    std::vector<TestRobot*> robots = RobotsOf(Battle());
    ASSERT_EQ(robots.size(), 1u);
    TestRobot& robot = *robots[0];
    EXPECT_EQ(robot.robotTypeID, 0);
    EXPECT_EQ(robot.motherBase.Get(), &base.gameObject());
    EXPECT_EQ(robot.robotID, 1);
    EXPECT_EQ(robot.timesInitiated, 1);
    // The level is given after the kind's own set-up.
    EXPECT_EQ(robot.levelAtInitiate, 0);
    EXPECT_EQ(robot.thisRobotLevel, 2);
    EXPECT_EQ(robot.transform().parent(), Names().battleScreenItemsRobotsHolder.Get());
    EXPECT_EQ(base.productionQueueList, (std::vector<int>{1}));
    EXPECT_FALSE(base.baseIsProducingBot);
    // The 0.25 s over the limit is not carried to the next robot: the timer goes back to zero, and
    // the frame that delivers a robot does not start another.
    EXPECT_EQ(base.productionTimer, 0.0f);
    auto produced = events.OfType("robotProduced");
    ASSERT_EQ(produced.size(), 1u);
    EXPECT_EQ(produced[0]->IntOr("robotID", 0), 1);
    EXPECT_EQ(produced[0]->IntOr("kind", -1), 0);
    EXPECT_EQ(produced[0]->IntOr("baseID", -1), 0);

    Frames(1, 0.25f);
    EXPECT_TRUE(base.baseIsProducingBot);
    EXPECT_FLOAT_EQ(base.productionTimer, 0.25f);
    // With the frame before, these make twelve again and 3.0 s, so the second robot is still one
    // frame away.
    Frames(11, 0.25f);
    EXPECT_EQ(RobotsOf(Battle()).size(), 1u);
    Frames(1, 0.25f);
    ASSERT_EQ(RobotsOf(Battle()).size(), 2u);
    EXPECT_EQ(RobotsOf(Battle())[1]->robotTypeID, 1);
    EXPECT_EQ(RobotsOf(Battle())[1]->robotID, 2);
    EXPECT_TRUE(base.productionQueueList.empty());
    // With the queue empty, one more frame must not start anything.
    Frames(1, 0.25f);
    EXPECT_FALSE(base.baseIsProducingBot);
}

TEST_F(BaseProduction, EveryKindStartsTwoUnitsOutFacingAwayAtRestAtItsDepth) {
    game::BaseScript& base = Base(0);
    // At this speed level five robots fit into the 90 frames below, which are only 1.5 s; at the 3
    // s per robot of the test above not even one would be ready.
    Battle().levelOfProductionSpeed = 2;
    base.productionQueueList = {0, 1, 2, 3, 4};
    Frames(90);
    std::vector<TestRobot*> robots = RobotsOf(Battle());
    ASSERT_EQ(robots.size(), 5u);
    engine::Vector3 centre = base.transform().position();
    for (TestRobot* robot : robots) {
        SCOPED_TRACE("kind " + std::to_string(robot->robotTypeID));
        engine::Vector3 p = robot->transform().position();
        engine::Vector2 out{p.x - centre.x, p.y - centre.y};
        EXPECT_NEAR(out.Magnitude(), 2.0f, 1e-4f);
        float layer = robot->robotTypeID == 2 ? game::ZPositions::flyingRobotsZ
                                              : game::ZPositions::truckAndWheelRobotsZ;
        EXPECT_GE(p.z, layer);
        // The depth may lie up to 0.02 behind the kind's layer, so the check is a range and not an
        // equality.
        EXPECT_LE(p.z, layer + 0.02f);
        // Turned clockwise from up by the direction's angle: its up points away from the base.
        float turn = robot->transform().eulerZ() * 3.14159265f / 180.0f;
        // Turning up, (0, 1), by the angle gives (-sin, cos). A robot sent out along +x has a turn
        // of -90 degrees, and its up becomes (1, 0).
        engine::Vector2 up{-std::sin(turn), std::cos(turn)};
        // The robot stands 2 units out, so half the offset is the unit direction that its up and
        // its movement vectors must match.
        EXPECT_NEAR(up.x, out.x / 2, 1e-3f);
        EXPECT_NEAR(up.y, out.y / 2, 1e-3f);
        auto* movement = robot->GetComponent<game::MainRobotMovement>();
        EXPECT_NEAR(movement->currentFaceDirection.x, out.x / 2, 1e-4f);
        EXPECT_NEAR(movement->currentMoveIncrementDirection.y, out.y / 2, 1e-4f);
        EXPECT_EQ(movement->currentSpeedValue, 0.0f);
    }
    EXPECT_EQ(events.OfType("robotProduced").size(), 5u);
}

TEST_F(BaseProduction, CancellingTheRobotInProductionHandsItsTimeToTheNext) {
    game::BaseScript& base = Base(0);
    Battle().SetEnergy(100);
    base.productionQueueList = {0, 1};
    // Four frames put 1.0 s on the timer for kind 0 before it is cancelled.
    Frames(4, 0.25f);
    auto* cancel = Names()
                       .battleScreenBotProductionCancelProductionButton[0]
                       ->GetComponent<game::BotProductionCancelButton>();
    cancel->RemoveBotFromQueue();
    EXPECT_EQ(base.productionQueueList, (std::vector<int>{1}));
    // Cancelling gives back 5 energy for this robot, from 100 to 105.
    EXPECT_EQ(Battle().Energy(), 105);
    EXPECT_FLOAT_EQ(base.productionTimer, 1.0f);
    // The kept 1.0 s and these eight frames make 3.0 s, not yet past the limit; the ninth frame
    // brings kind 1. Had the timer been reset, it would have needed thirteen.
    Frames(8, 0.25f);
    EXPECT_TRUE(RobotsOf(Battle()).empty());
    Frames(1, 0.25f);
    ASSERT_EQ(RobotsOf(Battle()).size(), 1u);
    EXPECT_EQ(RobotsOf(Battle())[0]->robotTypeID, 1);
}

TEST_F(BaseProduction, AHiddenBaseMakesNothing) {
    game::BaseScript& ruin = Base(1);
    ruin.baseIsDiscovered = false;
    ruin.productionQueueList = {0};
    // Five seconds are well past the time one robot takes, so an empty list here means that
    // production never began.
    Frames(20, 0.25f);
    EXPECT_TRUE(RobotsOf(Battle()).empty());
    EXPECT_FALSE(ruin.baseIsProducingBot);
}

TEST_F(BaseProduction, TheRobotCountsAreOfThisBaseAndKindAlone) {
    AddRobot(0, Base(0));
    AddRobot(0, Base(0));
    AddRobot(1, Base(0));
    AddRobot(0, Base(1));
    EXPECT_EQ(Base(0).GetNumberOfThisTypesOfBotsProducedByThisBaseCurrentlyAlive(0), 2);
    EXPECT_EQ(Base(0).GetNumberOfThisTypesOfBotsProducedByThisBaseCurrentlyAlive(1), 1);
    EXPECT_EQ(Base(0).GetNumberOfThisTypesOfBotsProducedByThisBaseCurrentlyAlive(2), 0);
    // The panel shows the selected base 0, so its text is 2 and not 3: the robot of the same kind
    // from base 1 is left out. A count of zero is shown as an empty text, not as 0.
    EXPECT_EQ(Names().battleScreenBotProductionNumberOfProducedBotsText[0]->text(), "2");
    EXPECT_EQ(Names().battleScreenBotProductionNumberOfProducedBotsText[2]->text(), "");
    // Queued robots are counted apart from living ones, and a kind counts as often as it stands in
    // the queue.
    Base(0).productionQueueList = {4, 0, 4};
    EXPECT_EQ(Base(0).GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(4), 2);
    EXPECT_EQ(Base(0).GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(3), 0);
}

using BaseDamage = ProductionFixture;

TEST_F(BaseDamage, AHitTakesAtMostWhatIsLeftAndShowsItAsANegativeNumber) {
    const struct {
        int hp, damage, hpAfter;
        const char* text;
        bool destroyed;
    } cases[] = {{400, 7, 393, "-7", false}, {30, 50, 0, "-30", true}, {0, 5, 0, nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp, " + std::to_string(c.damage) + " damage");
        game::BaseScript& base = Base(0);
        // Makes the base whole again after a case that destroyed it; the case's own health must be
        // set after this call, which fills it to the maximum.
        MakeBuiltBaseAt(base, {0, 0, game::ZPositions::baseZ});
        base.baseCurrentHP = c.hp;
        events.events.clear();
        engine::SceneObject* items = Names().battleScreenItemsHolder.Get();
        // No frame runs between the cases, so texts from earlier ones may still be there; the test
        // compares the number of children before and after the hit.
        std::size_t textsBefore = items->transform().children().size();
        base.TryToTakeDamage(c.damage);
        EXPECT_EQ(base.baseCurrentHP, c.hpAfter);
        EXPECT_TRUE(base.baseIsUnderAttackRightNow);
        EXPECT_EQ(events.OfType("baseDestroyed").size(), c.destroyed ? 1u : 0u);
        EXPECT_EQ(base.baseIsBuilt, !c.destroyed);
        // A built base already at 0 has nothing left to lose, so no text appears, yet the hit
        // still destroys it and sends baseDestroyed.
        if (!c.text) {
            EXPECT_EQ(items->transform().children().size(), textsBefore);
            continue;
        }
        ASSERT_EQ(items->transform().children().size(), textsBefore + 1);
        engine::SceneObject* made = items->transform().children().back();
        auto* damage = made->GetComponent<game::DamageText2>();
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->textMeshPro->text(), c.text);
        EXPECT_EQ(damage->textMeshPro->color(), base.thisbaseColor);
        engine::Vector3 p = made->transform().position();
        EXPECT_NEAR(p.x, 0, 1e-5f);
        EXPECT_NEAR(p.y, 1.5f, 1e-5f);
        EXPECT_NEAR(p.z, game::ZPositions::damageTexts, 1e-5f);
    }
}

TEST_F(BaseDamage, TheBaseIsUnderAttackUntilTwentySecondsAfterTheLastHit) {
    game::BaseScript& base = Base(0);
    base.TryToTakeDamage(1);
    // Ten seconds pass, then the second hit starts the count afresh. Eighty more frames are
    // exactly 20 s after it and 30 s after the first, and the base still counts as under attack;
    // the next frame, at 20.25 s, ends that.
    Frames(40, 0.25f);
    base.TryToTakeDamage(1);
    Frames(80, 0.25f);
    EXPECT_TRUE(base.baseIsUnderAttackRightNow);
    Frames(1, 0.25f);
    EXPECT_FALSE(base.baseIsUnderAttackRightNow);
    EXPECT_EQ(base.baseHasbeenAttackedTimer, 0.0f);
}

TEST_F(BaseDamage, RepairIsHalfAgainFasterThanConstructionAndFinishesTheBaseOnce) {
    const struct {
        bool built;
        int hp, healing, hpAfter;
    } cases[] = {{true, 390, 3, 394},  {true, 390, 20, 400}, {false, 390, 3, 393},
                 {false, 397, 3, 400}, {false, 398, 9, 400}, {true, 400, 5, 400}};
    // A built base gains one and a half times the healing, cut to a whole number: 3 gives 4.5, so
    // 390 becomes 394. Under construction 3 gives 3, so 390 becomes 393. Both stop at 400, and an
    // unfinished base that reaches 400 becomes built.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.built ? "built" : "under construction") + " at " + std::to_string(c.hp) +
                     ", healing " + std::to_string(c.healing));
        game::BaseScript& base = Base(1);
        base.baseIsBought = true;
        base.baseIsBuilt = c.built;
        base.baseCurrentHP = c.hp;
        // The flags were written directly, so the sprite is brought into line with them first;
        // otherwise it could still be the one left by the case before.
        base.ShowCorrectSpriteForTheBase();
        base.TryToTakeHealingFromBot(c.healing);
        EXPECT_EQ(base.baseCurrentHP, c.hpAfter);
        EXPECT_EQ(base.baseIsBuilt, c.built || c.hpAfter == 400);
        EXPECT_EQ(base.thisSpriteRenderer->sprite(),
                  base.baseIsBuilt ? game::PrefabsAndTextures::Instance()->GetBaseFinishedSprite()
                                   : game::PrefabsAndTextures::Instance()->GetBaseUnfinishedSprite());
    }
}

using BaseDestruction = ProductionFixture;

TEST_F(BaseDestruction, LosingTheLastBuiltBaseLosesTheBattleEvenWithAnotherUnderConstruction) {
    game::BaseScript& other = Base(1);
    other.baseIsDiscovered = other.baseIsBought = true;
    // One point short of full health and not built, so it does not keep the battle going.
    other.baseCurrentHP = 399;
    game::BaseScript& base = Base(0);
    base.productionQueueList = {0, 0, 4};
    engine::Debug::Clear();
    base.TryToTakeDamage(1000);
    EXPECT_FALSE(base.baseIsBought);
    EXPECT_FALSE(base.baseIsBuilt);
    EXPECT_TRUE(base.productionQueueList.empty());
    EXPECT_FALSE(base.baseIsProducingBot);
    EXPECT_EQ(base.thisSpriteRenderer->sprite(),
              game::PrefabsAndTextures::Instance()->GetBaseUnfinishedSprite());
    // The base goes up with its explosion's sound.
    // The game-over screen follows.
    ASSERT_EQ(events.events.size(), 5u);
    EXPECT_EQ(events.events[0].type, "baseHit");
    // The event carries the 400 the base had left, not the 1000 dealt.
    EXPECT_EQ(events.events[0].IntOr("damage", -1), 400);
    EXPECT_EQ(events.events[1].type, "soundPlayed");
    EXPECT_EQ(std::get<std::string>(*events.events[1].Find("name")), "Explosion");
    EXPECT_EQ(events.events[2].type, "baseDestroyed");
    EXPECT_EQ(events.events[2].IntOr("baseID", -1), 0);
    EXPECT_EQ(events.events[3].type, "gameOver");
    EXPECT_EQ(events.events[4].type, "gameOverScreen");
    EXPECT_EQ(engine::Debug::Count("battle lost"), 1u);
    EXPECT_FALSE(Battle().battleIsActive);
    ASSERT_TRUE(Battle().gameOver.has_value());

    // Hits on the ruin run its destruction again, but the battle ends only once.
    Battle().SetBattleScore(77);
    base.TryToTakeDamage(5);
    base.TryToTakeDamage(0);
    EXPECT_EQ(events.OfType("gameOver").size(), 1u);
    EXPECT_EQ(events.OfType("baseDestroyed").size(), 1u);
    EXPECT_EQ(Battle().gameOver->score, 0);
}

TEST_F(BaseDestruction, TheExplosionBringsNearBugsDownToAQuarterOfTheirHealth) {
    game::BaseScript& base = Base(0);
    engine::Vector3 at = base.transform().position();
    const struct {
        float distance;
        int health, maxHealth, expected;
    } cases[] = {
        {1, 40, 40, 10},                    // 30 damage
        {5.9f, 20, 40, 10}, {2, 8, 40, 8},  // at or below a quarter: nothing
        {2, 11, 40, 10},                    // 11 - 10 = 1
        {6, 40, 40, 40},                    // out of reach
    };
    std::vector<game::MainBugScript*> bugs;
    const engine::Template* prefab = game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(10);
    ASSERT_NE(prefab, nullptr);
    // The blast takes a bug's health down to a quarter of its maximum, here 10 of 40, whatever the
    // distance within reach: the bug at 5.9 goes from 20 to 10 and the one at 1 from 40 to 10. At
    // 6 the blast no longer reaches.
    for (const auto& c : cases) {
        engine::SceneObject* object = world->Instantiate(*prefab, {at.x + c.distance, at.y, at.z});
        auto* bug = object->GetComponent<game::MainBugScript>();
        bug->maxHealth = c.maxHealth;
        bug->Initiate();
        // Set after Initiate, so that the case's health stands whatever Initiate gives the bug.
        bug->thisBugCurrentHealth = c.health;
        Battle().AddToEnemiesList(object);
        bugs.push_back(bug);
    }
    // No frame has run since the bugs were made, so they are still at the distances given in the
    // cases.
    base.TryToTakeDamage(1000);
    for (std::size_t i = 0; i < bugs.size(); ++i)
        EXPECT_EQ(bugs[i]->thisBugCurrentHealth, cases[i].expected) << "case " << i;
}

TEST_F(BaseDestruction, EveryLoaderAndMinerGoesToTheNearestBoughtAndBuiltBase) {
    // Base 1 is nearer but unfinished; base 2 is the nearest that counts.
    game::BaseScript& near = Base(1);
    near.transform().SetPosition({3, 0, game::ZPositions::baseZ});
    near.baseIsDiscovered = near.baseIsBought = true;
    near.baseCurrentHP = 100;
    game::BaseScript& farther = Base(2);
    MakeBuiltBaseAt(farther, {8, 0, game::ZPositions::baseZ});
    game::BaseScript& lost = Base(0);
    TestRobot* loader = AddRobot(0, lost);
    TestRobot* miner = AddRobot(1, lost);
    TestRobot* fighter = AddRobot(2, lost);
    TestRobot* otherLoader = AddRobot(0, near);
    lost.TryToTakeDamage(1000);
    // The loader of base 1 moves too, though its own base was not the one lost: loaders and miners
    // are reassigned whatever their mother base. The fighter keeps pointing at the lost base.
    for (TestRobot* robot : {loader, miner, otherLoader})
        EXPECT_EQ(robot->motherBase.Get(), &farther.gameObject()) << "kind " << robot->robotTypeID;
    EXPECT_EQ(fighter->motherBase.Get(), &lost.gameObject());
    EXPECT_TRUE(events.OfType("gameOver").empty());
}

TEST_F(BaseDestruction, TheNearestBaseIsTheEarlierOnATieAndNoneFromAfar) {
    const struct {
        engine::Vector3 one, two;
        int expected;  // baseID, or -1 for none
    } cases[] = {{{5, 0, 0}, {0, 5, 0}, 1},
                 {{0, 6, 0}, {5, 0, 0}, 2},
                 {{998, 0, 0}, {1200, 0, 0}, 1},
                 {{999, 0, 0}, {0, -1000, 0}, -1}};
    for (const auto& c : cases) {
        MakeBuiltBaseAt(Base(1), c.one);
        MakeBuiltBaseAt(Base(2), c.two);
        // Base 0 is itself bought and built and at distance zero, yet it is not returned: the
        // search leaves out the base that asks.
        engine::SceneObject* nearest = Base(0).GetNearestBase();
        int found = nearest ? nearest->GetComponent<game::BaseScript>()->baseID : -1;
        // At equal distance 5 the earlier base 1 wins, while 5 beats 6 whatever the order. A base
        // at 998 is still found, but one at 999 is not, so the result can be null even with built
        // bases on the field.
        EXPECT_EQ(found, c.expected) << c.one.x << "," << c.one.y;
    }
    engine::Debug::Clear();
    // The last case left both other bases out of reach, so this loss finds no base for the robots
    // and logs the error once.
    Base(0).TryToTakeDamage(1000);
    EXPECT_EQ(engine::Debug::Count("ERROR! nearest base should not be null"), 1u);
}

using BuySign = ProductionFixture;

TEST_F(BuySign, NoSignWhileAnAwakeBugIsNearAndOneAtTheFirstCheckAfterItHasGone) {
    game::BaseScript& ruin = Base(1);
    ruin.baseIsDiscovered = true;
    engine::Vector3 at = ruin.transform().position();
    auto bug = [&](int bugID, float dx) {
        engine::SceneObject* object = world->Instantiate(
            *game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(bugID), {at.x + dx, at.y, 0});
        Battle().AddToEnemiesList(object);
        return object;
    };
    bug(30, 1);  // asleep: never in the way
    engine::SceneObject* awake = bug(10, 9.9f);
    bug(11, 10.5f);  // too far to matter
    // Three seconds with the awake bug 9.9 away bring no sign. The one at 10.5 stays to the end
    // and does not hold the sign back, so the reach ends between the two.
    Frames(12, 0.25f);
    EXPECT_FALSE(ruin.buyBaseSignIsShown);
    world->Destroy(awake);
    // Removing the bug does not raise the sign by itself: it waits for the base's next check,
    // which falls on the third frame from here.
    Frames(2, 0.25f);
    EXPECT_FALSE(ruin.buyBaseSignIsShown);
    Frames(1, 0.25f);
    ASSERT_TRUE(ruin.buyBaseSignIsShown);
    // The holder keeps the off-screen signs too.
    std::vector<engine::SceneObject*> signs;
    for (engine::SceneObject* child : Names().battleScreenItemsSignsHolder->transform().children())
        if (child->GetComponent<game::BuildPricePopUp>()) signs.push_back(child);
    ASSERT_EQ(signs.size(), 1u);
    engine::Vector3 p = signs[0]->transform().position();
    EXPECT_NEAR(p.x, at.x, 1e-4f);
    EXPECT_NEAR(p.y, at.y + 2, 1e-4f);
    // A smaller z is nearer the viewer, so the sign stands 3 units in front of the ruin and 2
    // above it.
    EXPECT_NEAR(p.z, at.z - 3, 1e-4f);
    // The bought starting base and the hidden base offer nothing.
    EXPECT_FALSE(Base(0).buyBaseSignIsShown);
    EXPECT_FALSE(Base(2).buyBaseSignIsShown);
}

}  // namespace
