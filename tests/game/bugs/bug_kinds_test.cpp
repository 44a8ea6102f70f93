// The bug kinds in a level 0 battle: the standard bugs' bases, robots and traps, the exploding
// bug's blast, the sleeping bug's waking and the wasp's flight and hunt.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "bug_kinds_fixture.h"
#include "game/bugs/bug1.h"
#include "game/bugs/bug2.h"
#include "game/bugs/bug_exploding.h"
#include "game/bugs/bug_sleeping.h"
#include "game/bugs/bug_wasp.h"
#include "game/defences/trap_foundation.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/fog/cloud_manager.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/damage_text2.h"

namespace {

using bugs_test::BugKindsFixture;
using bugs_test::BugStats;
using engine::Vector3;
using State = game::MainBugScript::BugState;
using Animation = game::MainBugMovement::BugAnimationState;

// --- Standard bugs ---------------------------------------------------------------------------

using StandardBugs = BugKindsFixture;

// Damage and death, shared by every kind: the loss shown, death once into one energy source.
TEST_F(StandardBugs, AHitTakesAtMostTheHealthLeftAndDeathMakesOneBodyOnTheGround) {
    // All four bugs have 40 health. A hit of 100 shows "-40", the health really lost. Zero and
    // negative damage show nothing, and -5 must not heal.
    const struct {
        int health, damage;
        const char* shown;  // nullptr: no damage number
        bool dies;
    } cases[] = {
        {40, 100, "-40", true}, {40, 7, "-7", false}, {40, 0, nullptr, false}, {40, -5, nullptr, false}};
    engine::SceneObject* items = game::NamesHolder::Instance()->battleScreenItemsHolder.Get();
    ASSERT_NE(items, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " damage");
        // Each case gets its own bug, with 1 attack, 9 energy for its body and speed 1.
        auto* bug = SpawnBug<game::Bug1>(10, {20, 0}, BugStats{c.health, 1, 9, 1});
        // Cleared after spawning, so the deaths counted below belong to this case alone.
        events.events.clear();
        std::size_t textsBefore = items->transform().children().size();
        bug->TryToTakeDamage(c.damage, nullptr);
        // A negative amount is treated as 0, so the bug hit for -5 keeps its 40.
        EXPECT_EQ(bug->thisBugCurrentHealth, c.dies ? 0 : c.health - std::max(c.damage, 0));
        ASSERT_EQ(items->transform().children().size(), textsBefore + (c.shown ? 1 : 0));
        if (c.shown) {
            auto* number = items->transform().children().back()->GetComponent<game::DamageText2>();
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->textMeshPro->text(), c.shown);
        }
        EXPECT_EQ(bug->IsDead(), c.dies);
        // The rest concerns the dead bug only.
        if (!c.dies) continue;
        // Hit again, and the health check comes round: still one death.
        bug->TryToTakeDamage(5, nullptr);
        RunSeconds(3.5f);
        EXPECT_EQ(events.OfType("bugDied").size(), 1u);
        // The body is a component added to the bug's own object, not a new object. A second death
        // would show as a second component here and as a second entry in the energy list.
        EXPECT_EQ(Bodies(bug->gameObject()), 1);
        EXPECT_EQ(EnergyListEntries(bug->gameObject()), 1);
        EXPECT_EQ(bug->GetComponent<game::BugEnergySource>()->energy, 9);
        EXPECT_LT(bug->transform().position().z, game::ZPositions::landZ);
        // The object lives on as an energy source but must be gone from the enemies.
        for (const auto& enemy : Battle().GetEnemiesList()) EXPECT_NE(enemy.Get(), &bug->gameObject());
    }
}

TEST_F(StandardBugs, AHitForNothingByALiveRobotStillTurnsAMarchingBugOnIt) {
    auto* bug = SpawnBug<game::Bug1>(10, {20, 0});
    game::MainRobotScript* fighter = PlaceRobot(2, {20, 8}, 5);
    bug->TryToTakeDamage(0, &fighter->gameObject());
    // The hit takes nothing, so what follows is caused by the attacker alone.
    EXPECT_EQ(bug->thisBugCurrentHealth, 100);
    // No frame has run: the bug changes state and target inside the damage call.
    EXPECT_EQ(bug->ThisBugState(), State::ROTATING_TO_ROBOT);
    EXPECT_EQ(bug->targetRobot.Get(), &fighter->gameObject());
    ASSERT_TRUE(Movement(*bug).movementInstructions.has_value());
    // The order is to turn on the spot. The bug does not advance while it is rotating.
    EXPECT_TRUE(Movement(*bug).movementInstructions->trueIfOnlyRotating);
    EXPECT_EQ(Movement(*bug).thisAnimationState, Animation::ROTATING);
}

TEST_F(StandardBugs, TheSaveRecordHoldsWhereTheBugIsAndHowItMoves) {
    // The stats all differ from one another, so a record that mixes up two fields fails.
    auto* bug = SpawnBug<game::Bug2>(21, {3.5f, -4}, BugStats{30, 3, 8, 0.95f});
    // Leaves 18 of 30, so that current and greatest health can be told apart in the record.
    bug->TryToTakeDamage(12, nullptr);
    bug->thisBugWasDiscovered = true;
    game::MainBugMovement& movement = Movement(*bug);
    // The two directions are set apart on purpose; on a straight march they would be equal and a
    // swap would go unseen.
    movement.currentFaceDirection = {1, 0};
    movement.currentMoveIncrementDirection = {0, -1};
    movement.currentSpeedValue = 0.25f;
    game::persistence::BugSaveLoad record = bug->GetThisBugSaveLoad();
    EXPECT_EQ(record.coordinates, (std::vector<float>{3.5f, -4, game::ZPositions::bugsZ}));
    EXPECT_EQ(record.bugID, 21);
    EXPECT_EQ(record.bugUniqueNumber, bug->bugUniqueNumber);
    // The test assigns no unique number itself, so a value of at least 1 must have come from the
    // bug's own set-up.
    EXPECT_GE(record.bugUniqueNumber, 1);
    EXPECT_EQ(record.maxHealth, 30);
    EXPECT_EQ(record.thisBugCurrentHealth, 18);
    EXPECT_EQ(record.thisBugAttack, 3);
    EXPECT_EQ(record.energyAfterDeath, 8);
    EXPECT_EQ(record.waypointDistance, 4);
    EXPECT_TRUE(record.thisBugWasDiscovered);
    EXPECT_EQ(record.maxSpeed, 0.95f);
    EXPECT_EQ(record.currentSpeedValue, 0.25f);
    EXPECT_EQ(record.currentFaceDirection, (std::vector<float>{1, 0}));
    EXPECT_EQ(record.currentMoveIncrementDirection, (std::vector<float>{0, -1}));
}

TEST_F(StandardBugs, Bug1BitingABaseBitesOnOnceASecondAndIgnoresAFightersHits) {
    game::BaseScript& base = Base(0);
    auto* bug = SpawnBug<game::Bug1>(10, {0, -6});
    // RunUntil gives -1 when the time runs out, so a result above 0 means that the state was
    // reached.
    ASSERT_GT(RunUntil([&] { return bug->ThisBugState() == State::ATTACKING_BASE; }, 5), 0);
    EXPECT_TRUE(bug->thisbugHasAttackedABase);
    // The first bite falls on the very frame in which the bug starts attacking: 10 points are gone
    // already.
    EXPECT_EQ(base.baseCurrentHP, base.baseMaxHp - 10);
    game::MainRobotScript* fighter = PlaceRobot(2, {5, -5}, 100);

    // The hit costs health but leaves the state alone, unlike the same hit on a marching bug or on
    // a Bug2.
    bug->TryToTakeDamage(5, &fighter->gameObject());
    EXPECT_EQ(bug->thisBugCurrentHealth, 95);
    EXPECT_EQ(bug->ThisBugState(), State::ATTACKING_BASE);
    // The first bite was at 0 s, and the next ones come at 1 and 2 s. That makes three bites of 10
    // after 2.5 s, so the base is down 30.
    RunSeconds(2.5f);
    EXPECT_EQ(bug->ThisBugState(), State::ATTACKING_BASE);
    EXPECT_EQ(base.baseCurrentHP, base.baseMaxHp - 30);
    EXPECT_EQ(fighter->thisRobotCurrentHealth, 100);
    EXPECT_EQ(Movement(*bug).bitesShown, 3);
}

TEST_F(StandardBugs, Bug2LeavesTheBaseForTheFighterBitesItWhileItLivesThenMarchesOnTheNearestBase) {
    game::BaseScript& base = Base(0);
    auto* bug = SpawnBug<game::Bug2>(20, {0, -6});
    // This priority is what separates Bug2 from Bug1 in these tests: a robot's hit draws it away
    // even from a base it is biting.
    EXPECT_EQ(bug->thisBugAttackPriority, game::MainBugScript::BugAttackPriority::ROBOTS);
    ASSERT_GT(RunUntil([&] { return bug->ThisBugState() == State::ATTACKING_BASE; }, 5), 0);
    // Taken after the first bite, so that later checks show only what the base loses from here on.
    const int baseHP = base.baseCurrentHP;
    game::MainRobotScript* fighter = PlaceRobot(2, {8, -4}, 25);
    // The fighter dies during the test. The reference then reads as empty, where a plain pointer
    // would dangle.
    engine::Ref<engine::SceneObject> fighterObject = &fighter->gameObject();

    bug->TryToTakeDamage(5, fighterObject.Get());
    EXPECT_EQ(bug->ThisBugState(), State::ROTATING_TO_ROBOT);
    world->Frame(kFrame);
    EXPECT_EQ(bug->ThisBugState(), State::FIGHTING_ROBOTS);
    // One bite as soon as it faces the fighter, then one a second while it lives: 25, 15, 5, gone.
    EXPECT_EQ(fighter->thisRobotCurrentHealth, 15);
    // Half a second after the first bite no other is due yet.
    RunSeconds(0.5f);
    EXPECT_EQ(fighter->thisRobotCurrentHealth, 15);
    RunSeconds(1);
    EXPECT_EQ(fighter->thisRobotCurrentHealth, 5);
    RunSeconds(1);
    EXPECT_FALSE(fighterObject);
    // The bug does not notice the death at once. It keeps its state until the next bite would be
    // due.
    EXPECT_EQ(bug->ThisBugState(), State::FIGHTING_ROBOTS);
    EXPECT_EQ(base.baseCurrentHP, baseHP);
    // A second after the last bite it goes for the nearest live base, which it stands at.
    RunSeconds(1);
    EXPECT_EQ(bug->targetBase.Get(), &base.gameObject());
    EXPECT_EQ(bug->ThisBugState(), State::ATTACKING_BASE);
    // It already stands within reach of the base, so choosing it and biting it take no march in
    // between.
    EXPECT_EQ(base.baseCurrentHP, baseHP - 10);
}

TEST_F(StandardBugs, ABaseDestroyedOnTheWaySendsTheBugToTheNearestOtherLiveBaseTheEarlierOnATie) {
    struct Case {
        float rightBaseX;
        int expectedBaseID;
    };
    // The bug comes up along x = 0, so bases at -8 and 8 are equally far and the lower index wins.
    // At 7.9 base 2 is nearer.
    for (Case c : {Case{8, 1}, Case{7.9f, 2}}) {
        SCOPED_TRACE(c.rightBaseX);
        // The pass before destroyed base 0, so all three are restored at the start of each one.
        MakeBuiltBaseAt(Base(0), {0, 0});
        MakeBuiltBaseAt(Base(1), {-8, 0});
        MakeBuiltBaseAt(Base(2), {c.rightBaseX, 0});
        // At 4 units a second the 10 units take 2.5 s, well within the 5 s allowed below.
        auto* bug = SpawnBug<game::Bug1>(10, {0, -10}, {.speed = 4});
        // From (0, -10) base 0 is 10 away and the others more than 12, so the march has to begin
        // towards it.
        ASSERT_EQ(bug->targetBase.Get(), &Base(0).gameObject());
        // The other two bases are still built, so this loss does not end the battle.
        Base(0).TryToTakeDamage(Base(0).baseMaxHp);
        ASSERT_FALSE(Base(0).baseIsBuilt);

        // The march goes on to the ruin; only on arrival is the next base chosen.
        ASSERT_GT(RunUntil([&] { return bug->targetBase.Get() != &Base(0).gameObject(); }, 5), 0);
        EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_BASE);
        EXPECT_LT(DistanceBetween(bug->gameObject(), {0, 0, 0}), 2.0f);
        EXPECT_EQ(bug->targetBase.Get(), &Base(c.expectedBaseID).gameObject());
        // Clears the bug away, so that the next pass has only its own among the enemies.
        world->Destroy(&bug->gameObject());
        Battle().RemoveFromEnemiesList(&bug->gameObject());
        world->Frame(kFrame);
    }
}

// One row of the trap search. The foundations are listed in the order in which the search meets
// them, and both flags default to true, so a row spells out only what is wrong with one.
struct TrapCase {
    const char* name;
    struct Foundation {
        float distance;
        bool built = true;
        bool holdsTrap = true;
    };
    std::vector<Foundation> foundations;
    int expected;  // index into foundations, or -1
};

TEST_F(StandardBugs, TheTrapSearchTakesTheFirstBuiltTrapInListOrderCloserThanFourteen) {
    // The order of the list decides, not the distance: with foundations at 10 and 5 the first is
    // taken. The limit is strict, so 13.9 counts and 14 does not.
    const std::vector<TrapCase> cases{
        {"13.9 away", {{13.9f}}, 0},
        {"14 away", {{14}}, -1},
        {"the first in the list though farther", {{10}, {5}}, 0},
        {"past one too far", {{20}, {12}}, 1},
        {"past one not built", {{5, false}, {10}}, 1},
        {"past a foundation without a trap", {{5, true, false}, {10}}, 1},
    };
    // One bug serves all cases. No frame runs, so it stays at (0, -20), and a foundation's x is
    // also its distance from it.
    auto* bug = SpawnBug<game::Bug1>(10, {0, -20});
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the list is emptied. Foundations of earlier cases stay in the world but are no
        // longer listed.
        Battle().trapFoundationList.clear();
        std::vector<engine::SceneObject*> made;
        for (const TrapCase::Foundation& f : c.foundations) {
            engine::SceneObject* object = world->Instantiate(
                *game::PrefabsAndTextures::Instance()->GetTrapFoundationPrefab(), {f.distance, -20, 0});
            auto* foundation = object->GetComponent<game::TrapFoundation>();
            // The flag and the trap object are set apart from each other, as the search must
            // insist on both.
            foundation->trapIsBuilt = f.built;
            if (f.holdsTrap) foundation->thisTrapObject = world->CreateObject("Trap", object);
            Battle().trapFoundationList.emplace_back(object);
            made.push_back(object);
        }
        EXPECT_EQ(bug->GetTrapThatIsClose(),
                  c.expected < 0 ? nullptr : made[static_cast<size_t>(c.expected)]);
    }
}

TEST_F(StandardBugs, AMarchingBugTurnsToANearTrapAndBitesItEverySecondUntilItHoldsNoTrap) {
    auto* bug = SpawnBug<game::Bug1>(10, {0, -30});
    // Ten units to the side is within the search's 14, so the bug has to leave its way to the
    // base.
    engine::SceneObject* object =
        world->Instantiate(*game::PrefabsAndTextures::Instance()->GetTrapFoundationPrefab(), {10, -30, 0});
    auto* foundation = object->GetComponent<game::TrapFoundation>();
    foundation->trapIsBuilt = true;
    foundation->thisTrapObject = world->CreateObject("Trap", object);
    Battle().trapFoundationList.emplace_back(object);

    // Found at the first search, a tenth of a second in; the stand-in movement faces it at once.
    ASSERT_GT(RunUntil([&] { return bug->ThisBugState() != State::MOVING_TO_BASE; }, 0.15f), 0);
    EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_TRAP);
    ASSERT_TRUE(Movement(*bug).movementInstructions);
    // The order names the foundation, not the trap on it. The foundation is still there when the
    // trap is gone.
    EXPECT_EQ(Movement(*bug).movementInstructions->targetObject.Get(), object);
    EXPECT_FALSE(Movement(*bug).movementInstructions->trueIfOnlyRotating);
    ASSERT_GT(RunUntil([&] { return Movement(*bug).bitesShown == 1; }, 10), 0);
    // Biting a trap has no state of its own: the bug stays in MOVING_TO_TRAP and only its
    // animation changes.
    EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_TRAP);
    EXPECT_EQ(Movement(*bug).thisAnimationState, Animation::ATTACKING);
    EXPECT_LT(DistanceBetween(bug->gameObject(), object->transform().position()), 2.0f);
    // Bites follow 1 and 2 s after the first, which makes three.
    RunSeconds(2.5f);
    EXPECT_EQ(Movement(*bug).bitesShown, 3);
    EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_TRAP);

    // The trap went off: at the next bite's time the bug marches on again.
    world->Destroy(foundation->thisTrapObject);
    // Reference and flag are both cleared, so the foundation is left as one that holds no trap.
    foundation->thisTrapObject.Reset();
    foundation->trapIsBuilt = false;
    // This runs from 2.5 to 3.5 s after the first bite. The fourth would fall at 3 s, but the bug
    // finds no trap then and marches off.
    RunSeconds(1);
    EXPECT_EQ(Movement(*bug).bitesShown, 3);
    EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_BASE);
    EXPECT_EQ(bug->targetBase.Get(), &Base(0).gameObject());
    // The foundation is still listed and near. Another second makes sure that the repeated search
    // does not turn the bug back to it.
    RunSeconds(1);
    EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_BASE);
}

// --- Exploding bugs --------------------------------------------------------------------------

using ExplodingBugs = BugKindsFixture;

TEST_F(ExplodingBugs, TheBlastFallsOffWithDistanceAndTakesAtMostHalfOfADefendersHealth) {
    const engine::Vector2 at{0, -30};
    // At 2.5 units the base is half-way to the blast's edge: 40 x (5 - 2.5) / 5 = 20 damage.
    MakeBuiltBaseAt(Base(1), {at.x + 2.5f, at.y});
    struct Case {
        const char* name;
        int botID;
        engine::Vector2 offset;
        int health;
        int expectedHealth;
    };
    // The fighter at distance 1 takes 40 x (5 - 1) / 5 = 32 and keeps 68. A defender at the same
    // distance loses only 20 of its 50, and one with a single point survives. At 5 units nothing
    // is left of the blast; the offset (-3, -4) is also exactly 5 long.
    const std::vector<Case> cases{
        {"fighter at 1", 2, {-1, 0}, 100, 68},
        {"defender with 50 at 1", 3, {0, 1}, 50, 30},
        {"defender with 1", 3, {0, -1}, 1, 1},
        {"loader at exactly 5", 0, {-5, 0}, 100, 100},
        {"builder at exactly 5 on a slant", 4, {-3, -4}, 100, 100},
    };
    std::vector<game::MainRobotScript*> robots;
    for (const Case& c : cases)
        robots.push_back(PlaceRobot(c.botID, {at.x + c.offset.x, at.y + c.offset.y}, c.health));
    auto* bug = SpawnBug<game::BugExploding>(40, at, {.attack = 40});

    // Called directly, so the bug blows up at the exact point the distances are measured from,
    // without marching there first.
    bug->Explode();
    EXPECT_EQ(bug->ThisBugState(), State::EXPLODING);
    EXPECT_EQ(Movement(*bug).thisAnimationState, Animation::EXPLODING);
    // The damage comes later than the start of the blast: nothing has happened after 0.25 s, and
    // by 0.35 s it is dealt. The bug itself is dead by 0.45 s.
    RunSeconds(0.25f);
    EXPECT_EQ(Base(1).baseCurrentHP, Base(1).baseMaxHp);
    RunSeconds(0.1f);
    EXPECT_EQ(Base(1).baseCurrentHP, Base(1).baseMaxHp - 20);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(robots[i]->thisRobotCurrentHealth, cases[i].expectedHealth) << cases[i].name;
    EXPECT_EQ(bug->ThisBugState(), State::EXPLODING);
    RunSeconds(0.1f);
    EXPECT_EQ(bug->ThisBugState(), State::BEING_DEAD);
    EXPECT_EQ(Movement(*bug).thisAnimationState, Animation::STAYING_DEAD);
}

TEST_F(ExplodingBugs, KilledWhileBlowingUpItStillDealsItsDamageAndLeavesOneBody) {
    game::BaseScript& base = Base(0);
    auto* bug = SpawnBug<game::BugExploding>(40, {0, -6}, {.health = 50, .attack = 40});
    ASSERT_GT(RunUntil([&] { return bug->ThisBugState() == State::EXPLODING; }, 5), 0);
    // Starting the blast does no harm yet, which leaves the time in which the bug is killed below.
    EXPECT_EQ(base.baseCurrentHP, base.baseMaxHp);
    // The march order is dropped, so the bug blows up where it stopped.
    EXPECT_FALSE(Movement(*bug).movementInstructions);

    // Early enough that the damage is still to come when the bug dies.
    RunSeconds(0.2f);
    bug->TryToTakeDamage(1000, nullptr);
    EXPECT_EQ(bug->ThisBugState(), State::BEING_DEAD);
    RunSeconds(0.15f);
    // It blew up a step inside 2 units of the base: trunc(40 x (5 - 1.93..1.97) / 5).
    EXPECT_EQ(base.baseCurrentHP, base.baseMaxHp - 24);
    // Long enough for the blast to run out. Its end is also a death, but it must not add a second
    // body or a second event.
    RunSeconds(4);
    EXPECT_EQ(bug->ThisBugState(), State::BEING_DEAD);
    EXPECT_EQ(Bodies(bug->gameObject()), 1);
    EXPECT_EQ(EnergyListEntries(bug->gameObject()), 1);
    EXPECT_EQ(events.OfType("bugDied").size(), 1u);
    EXPECT_EQ(bug->gameObject().GetComponent<game::BugEnergySource>()->energy, 7);
}

TEST_F(ExplodingBugs, HurtByARobotOnTheWayItBlowsUpWhereItStandsOnceItFacesIt) {
    auto* bug = SpawnBug<game::BugExploding>(40, {0, -20}, {.attack = 40});
    game::MainRobotScript* fighter = PlaceRobot(2, {4, -20}, 100);
    // A single point is enough; what matters is that a robot is named as the source.
    bug->TryToTakeDamage(1, &fighter->gameObject());
    EXPECT_EQ(bug->ThisBugState(), State::ROTATING_TO_ROBOT);
    world->Frame(kFrame);
    EXPECT_EQ(bug->ThisBugState(), State::EXPLODING);
    RunSeconds(0.5f);
    // The fighter is still 4 units off, so it takes 40 x (5 - 4) / 5 = 8. The base, 20 units away,
    // is out of reach.
    EXPECT_EQ(fighter->thisRobotCurrentHealth, 100 - 8);
    EXPECT_EQ(Base(0).baseCurrentHP, Base(0).baseMaxHp);
    EXPECT_EQ(bug->ThisBugState(), State::BEING_DEAD);
}

// --- Sleeping bugs ---------------------------------------------------------------------------

class SleepingBugs : public BugKindsFixture {
protected:
    // Runs after the common set-up because creating the battle fills the cloud grid, which is
    // replaced here. The manager is initiated last, so that it works from the new cells.
    void SetUp() override {
        BugKindsFixture::SetUp();
        // Fog over the whole map, whatever the start uncovered.
        Battle().cloudCellArray =
            game::Grid<game::CloudCell>(28, 28, game::CloudCell(game::CloudCell::CloudType::FULL, 0));
        game::CloudManager::Instance()->Initiate();
    }
    // A sleeping bug from its template, placed as level creation places one.
    game::BugSleeping* PlaceSleepingBug(engine::Vector2 at) {
        // This bug has the movement of its template, not StraightMovement. The tests therefore go
        // through thisBugMainMovement: the cast in Movement() would be wrong for it.
        engine::SceneObject* object = world->Instantiate(
            *game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(30), {at.x, at.y, 0});
        auto* bug = object->GetComponent<game::BugSleeping>();
        bug->Initiate();
        bug->bugID = 30;
        Battle().AddToEnemiesList(object);
        return bug;
    }
    // Clears the one cell the bug lies in. Nothing tells the bug; it has to find out at its own
    // next look.
    void Uncover(const game::MainBugScript& bug) {
        game::CloudCoordinate cell =
            game::CloudCoordinateOfPoint(Battle(), bug.transform().position(), false);
        Battle().cloudCellArray(cell.column, cell.row).cloudType = game::CloudCell::CloudType::EMPTY;
    }
};

TEST_F(SleepingBugs, ShotUnderFullFogItSleepsOnAndOnceUncoveredItWakesAndMarchesOnTheNearestBase) {
    game::BugSleeping* bug = PlaceSleepingBug({0, -30});
    ASSERT_EQ(bug->ThisBugState(), State::SLEEPING);
    game::MainRobotScript* fighter = PlaceRobot(2, {30, -30}, 100);
    // Under full fog the hit costs health but gives the bug neither a target nor a reason to wake.
    bug->TryToTakeDamage(5, &fighter->gameObject());
    RunSeconds(2);
    EXPECT_EQ(bug->ThisBugState(), State::SLEEPING);
    EXPECT_EQ(bug->thisBugCurrentHealth, bug->maxHealth - 5);
    EXPECT_FALSE(bug->thisBugWasDiscovered);
    EXPECT_FALSE(bug->thisBugMainMovement->movementInstructions);

    Uncover(*bug);
    // Waking may take a moment, as the bug does not react within the call that clears the cell;
    // 0.35 s has to be enough.
    RunSeconds(0.35f);
    EXPECT_TRUE(bug->thisBugWasDiscovered);
    EXPECT_EQ(bug->ThisBugState(), State::MOVING_TO_BASE);
    EXPECT_EQ(bug->thisBugMainMovement->thisAnimationState, Animation::MOVING);
    // It makes for the base, not for the fighter that shot it earlier.
    EXPECT_EQ(bug->targetBase.Get(), &Base(0).gameObject());
    ASSERT_TRUE(bug->thisBugMainMovement->movementInstructions);
    EXPECT_EQ(bug->thisBugMainMovement->movementInstructions->targetType,
              game::MovementInstructions::TargetType::BASE);
    auto woke = events.OfType("bugWoke");
    ASSERT_EQ(woke.size(), 1u);
    EXPECT_EQ(woke[0]->IntOr("bugID", 0), 30);
    // The event keeps the coordinate as a double, and std::get throws if it holds another type.
    // The value is the place where the bug slept, before its first step.
    EXPECT_EQ(std::get<double>(*woke[0]->Find("y")), -30.0);
}

TEST_F(SleepingBugs, KilledUnderTheFogAndThenUncoveredItStaysDead) {
    game::BugSleeping* bug = PlaceSleepingBug({0, -30});
    bug->TryToTakeDamage(1000, nullptr);
    ASSERT_EQ(bug->ThisBugState(), State::BEING_DEAD);
    Uncover(*bug);
    // A live bug wakes within 0.35 s of being uncovered, so 4 s gives a dead one ample time to do
    // so wrongly.
    RunSeconds(4);
    EXPECT_EQ(bug->ThisBugState(), State::BEING_DEAD);
    // A dead bug is not marked as discovered either, so the look at the fog has to stop with its
    // death.
    EXPECT_FALSE(bug->thisBugWasDiscovered);
    EXPECT_FALSE(bug->thisBugMainMovement->movementInstructions);
    EXPECT_EQ(bug->thisBugMainMovement->thisAnimationState, Animation::STAYING_DEAD);
    EXPECT_TRUE(events.OfType("bugWoke").empty());
    EXPECT_EQ(EnergyListEntries(bug->gameObject()), 1);
}

// --- Wasps -----------------------------------------------------------------------------------

class Wasps : public BugKindsFixture {
protected:
    // A wasp 60 units south of the base, flown and landed; the seconds the flight took.
    game::BugWasp* LandedWasp() {
        // The flight covers six tenths of the way, 36 units, at twice the speed of 3, so it takes
        // about 6 s of the 10 allowed.
        auto* wasp = SpawnBug<game::BugWasp>(50, {0, -60}, {.attack = 10, .speed = 3});
        landedAfter = RunUntil([&] { return wasp->ThisBugState() == State::SLEEPING; }, 10);
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and
        // cannot stand in a function that returns one.
        EXPECT_GT(landedAfter, 0);
        return wasp;
    }
    // Stays at -1 until a wasp has landed, and is -1 again if the flight runs past its limit.
    float landedAfter = -1;
};

TEST_F(Wasps, FlySixTenthsOfTheWayLandAndAfterSevenTenthsOfASecondHuntTheNearestRobot) {
    auto* wasp = SpawnBug<game::BugWasp>(50, {0, -60}, {.attack = 10, .speed = 3});
    EXPECT_EQ(wasp->ThisBugState(), State::FLYING);
    EXPECT_EQ(Movement(*wasp).thisAnimationState, Animation::FLYING);
    ASSERT_TRUE(Movement(*wasp).movementInstructions);
    // A copy, because the wasp drops its order on landing and the target point is needed after
    // that.
    const game::MovementInstructions order = *Movement(*wasp).movementInstructions;
    EXPECT_NEAR(order.targetPosition.x, 0, 1e-4);
    // Six tenths of the 60 units to the base is 36, and -60 + 36 = -24.
    EXPECT_NEAR(order.targetPosition.y, -24, 1e-4);
    EXPECT_EQ(order.targetType, game::MovementInstructions::TargetType::BASE);
    EXPECT_FALSE(order.trueIfOnlyRotating);
    // The order has the type BASE but names no object: the wasp flies to a point short of the
    // base.
    EXPECT_FALSE(order.targetObject);

    ASSERT_GT(RunUntil([&] { return wasp->ThisBugState() == State::SLEEPING; }, 10), 0);
    EXPECT_LT(game::PlanarDistance(wasp->transform().position(), order.targetPosition), 2.0f);
    EXPECT_EQ(Movement(*wasp).thisAnimationState, Animation::NOT_ANIMATING);
    EXPECT_FALSE(Movement(*wasp).movementInstructions);
    const Vector3 landed = wasp->transform().position();
    // The farther robot is placed first, so a search that took the first in the list would choose
    // the wrong one.
    game::MainRobotScript* far = PlaceRobot(2, {landed.x - 6, landed.y}, 100);
    game::MainRobotScript* near = PlaceRobot(2, {landed.x + 4, landed.y}, 100);
    // The search is due 0.7 s after landing: not yet at 0.6 s, done by 0.75 s.
    RunSeconds(0.6f);
    EXPECT_EQ(wasp->ThisBugState(), State::SLEEPING);
    RunSeconds(0.15f);
    EXPECT_EQ(wasp->ThisBugState(), State::MOVING_TO_ROBOT);
    EXPECT_EQ(wasp->targetRobot.Get(), &near->gameObject());

    ASSERT_GT(RunUntil([&] { return wasp->ThisBugState() == State::FIGHTING_ROBOTS; }, 5), 0);
    // The first bite comes with the change of state, as with the other bugs.
    EXPECT_EQ(near->thisRobotCurrentHealth, 90);
    RunSeconds(0.5f);
    EXPECT_EQ(near->thisRobotCurrentHealth, 90);
    // Now 1.5 s after the first bite, with the second one given at 1 s.
    RunSeconds(1);
    EXPECT_EQ(near->thisRobotCurrentHealth, 80);
    // The robot drives 2 units off before the next bite: the wasp goes after it, then bites on.
    near->transform().SetPosition(near->transform().position() + Vector3{2, 0, 0});
    // This reaches 2.1 s. At the bite due at 2 s the robot is out of reach, so the wasp follows it
    // and does no damage.
    RunSeconds(0.6f);
    EXPECT_EQ(wasp->ThisBugState(), State::MOVING_TO_ROBOT);
    EXPECT_EQ(near->thisRobotCurrentHealth, 80);
    ASSERT_GT(RunUntil([&] { return wasp->ThisBugState() == State::FIGHTING_ROBOTS; }, 5), 0);
    // Having caught up, it bites at once and does not wait out another second.
    EXPECT_EQ(near->thisRobotCurrentHealth, 70);
    EXPECT_EQ(far->thisRobotCurrentHealth, 100);
}

TEST_F(Wasps, WithNoRobotsALandedWaspLooksAgainEveryFiveSeconds) {
    game::BugWasp* wasp = LandedWasp();
    // The first search, 0.7 s after landing, has found nobody by now, and the robot is placed only
    // afterwards.
    RunSeconds(3);
    EXPECT_EQ(wasp->ThisBugState(), State::SLEEPING);
    Vector3 landed = wasp->transform().position();
    game::MainRobotScript* robot = PlaceRobot(3, {landed.x + 10, landed.y}, 100);
    // Searches at 0.7 and 5.7 seconds after landing.
    RunSeconds(2.55f);
    // 5.55 s after landing the robot has stood 10 units away for 2.55 s, and the wasp does not
    // notice it between two searches.
    EXPECT_EQ(wasp->ThisBugState(), State::SLEEPING);
    EXPECT_FALSE(wasp->targetRobot);
    EXPECT_LT(game::PlanarDistance(wasp->transform().position(), landed), 1e-6f);
    // Passes the second search, at 5.7 s.
    RunSeconds(0.2f);
    EXPECT_EQ(wasp->ThisBugState(), State::MOVING_TO_ROBOT);
    EXPECT_EQ(wasp->targetRobot.Get(), &robot->gameObject());
}

TEST_F(Wasps, ADeadWaspsLaterSearchDoesNothing) {
    game::BugWasp* wasp = LandedWasp();
    // Kills the wasp while its first search, due at 0.7 s, is still pending.
    RunSeconds(0.3f);
    wasp->TryToTakeDamage(1000, nullptr);
    Vector3 landed = wasp->transform().position();
    // Only 3 units away, so any search that still ran would find it.
    game::MainRobotScript* robot = PlaceRobot(2, {landed.x + 3, landed.y}, 100);
    // Twelve seconds cover the times of the first search and of the repeats 5 s apart, at 0.7, 5.7
    // and 10.7 s.
    RunSeconds(12);
    EXPECT_EQ(wasp->ThisBugState(), State::BEING_DEAD);
    EXPECT_FALSE(wasp->targetRobot);
    EXPECT_FALSE(Movement(*wasp).movementInstructions);
    EXPECT_EQ(Movement(*wasp).thisAnimationState, Animation::STAYING_DEAD);
    EXPECT_EQ(robot->thisRobotCurrentHealth, 100);
    // The searches that come due after the death must not add the body to the energy sources
    // again.
    EXPECT_EQ(EnergyListEntries(wasp->gameObject()), 1);
}

}  // namespace
