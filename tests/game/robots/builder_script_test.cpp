// Builders in a real battle of level 0, made by the starting base as it makes them. The other two
// bases and any foundations are set up by each test; arrivals are played as the movement reports
// them, so only the builders' own decisions and their work steps move anything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "game/bases/base_script.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/trap_data.h"
#include "game/core/turret_data.h"
#include "game/defences/trap.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_fixture.h"
#include "game/robots/builder_script.h"

namespace {

using engine::Vector3;
using game::BaseScript;
using game::BuilderScript;
using game::TrapFoundation;
using game::TurretFoundation;
using State = BuilderScript::BuilderState;

// The kind number that PlaceRobotOfThisType takes to make a builder, and the index of the
// builders' entry in levelOfThisBot.
constexpr int kBuilder = 4;

// The state a test gives one base. The defaults make a ruin, so SetBase(2, {}) leaves base 2 with
// nothing for a builder to do. The tests fill this by position, as in {true, true, 300}, so the
// order of the fields matters.
struct BaseSetup {
    bool bought = false, built = false;
    int hp = 0;
    // Last, so that the usual three-value setups leave it false.
    bool underAttack = false;
};

// Fixture for driving a builder by hand. A test sets up the bases and foundations, makes a builder
// with Produce, lets it choose work with Search, plays the trip with Arrive and then lets time
// pass with RunSeconds. Search and Arrive run no frame, so nothing else in the battle moves
// between a decision and the checks on it.
class Builders : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        ClearBugs();
        Battle().coefficientForPingTime = 1;
        // Whatever was recorded while the battle was being created is dropped, so that a count
        // such as one "baseBuilt" covers just what the test caused.
        events.events.clear();
    }

    // Writes the four fields directly, without going through a purchase, a building step or
    // damage. Everything else in the base stays as it was.
    void SetBase(int baseID, BaseSetup setup) {
        BaseScript& base = Base(baseID);
        base.baseIsBought = setup.bought;
        base.baseIsBuilt = setup.built;
        base.baseCurrentHP = setup.hp;
        base.baseIsUnderAttackRightNow = setup.underAttack;
    }

    // A builder of the starting base, started (one frame), then put at a point.
    BuilderScript* Produce(Vector3 at) {
        Base(0).PlaceRobotOfThisType(kBuilder);
        // The new robot is taken from the end of the list, so this must come right after the
        // placing.
        engine::SceneObject* object = Battle().GetListOfRobotObjects().back().Get();
        auto* builder = object ? object->GetComponent<BuilderScript>() : nullptr;
        if (!builder) return nullptr;
        // The frame comes before the move, so the builder stands exactly at the asked point
        // whatever its first frame does. It is a frame of the whole battle: builders made earlier
        // live through it too.
        world->Frame(1.0f / 60.0f);
        PutAt(*builder, at);
        return builder;
    }
    static void PutAt(BuilderScript& builder, Vector3 at) {
        // The depth stays the builder's own, so points taken from a base or given with a z of -0.1
        // do not change it.
        builder.transform().SetPosition({at.x, at.y, builder.transform().position().z});
    }
    engine::Vector3 BaseAt(int baseID) { return Base(baseID).transform().position(); }

    // Makes a foundation that is discovered and bought; built and hp decide whether it counts as
    // unfinished (false, 0) or damaged (true, 50). Returns null, with nothing added to the list,
    // when the prefab gives no such component.
    TurretFoundation* AddTurretFoundation(Vector3 at, bool built, int hp) {
        engine::SceneObject* object = world->Instantiate("Prefabs/Turrets/TurretFoundationPrefab", at);
        auto* foundation = object ? object->GetComponent<TurretFoundation>() : nullptr;
        if (!foundation) return nullptr;
        // Creating the object does not by itself enter it in the battle's list here. The tests'
        // clean-up loops also walk this list to find what to destroy.
        Battle().turretFoundationList.emplace_back(object);
        foundation->turretFoundationIsDiscovered = foundation->turretIsBought = true;
        foundation->turretIsBuilt = built;
        foundation->thisTurretCurrentHP = hp;
        return foundation;
    }
    // With the defaults this is a trap that is bought and still to be built. Passing bought as
    // false gives a foundation that the builders must ignore.
    TrapFoundation* AddTrapFoundation(Vector3 at, bool bought = true, int hp = 0) {
        engine::SceneObject* object = world->Instantiate("Prefabs/Traps/TrapFoundationPrefab", at);
        auto* foundation = object ? object->GetComponent<TrapFoundation>() : nullptr;
        if (!foundation) return nullptr;
        Battle().trapFoundationList.emplace_back(object);
        foundation->trapFoundationIsDiscovered = true;
        foundation->trapIsBought = bought;
        foundation->thisTrapCurrentHP = hp;
        return foundation;
    }

    // The search runs now, as when its timer has run out.
    static void Search(BuilderScript& builder) {
        builder.basePingTimer = 1;
        builder.IncreaseEnergySearchTimerAndPingForBases();
    }
    // The builder's current order, empty when it has none. This is a reference to the live value,
    // so it changes as soon as the builder gets or loses an order.
    static const std::optional<game::MovementInstructions>& Order(const BuilderScript& builder) {
        return builder.thisRobotMainMovement->movementInstructions;
    }
    // The builder reaches its order's point, as the movement reports it.
    static void Arrive(BuilderScript& builder) {
        // The order matters: the target point is read before the order is cleared, and the order
        // is cleared before the builder is told, because its answer may be a new order that a
        // later reset would wipe out. The assertion leaves just this helper, not the test that
        // called it.
        game::MainRobotMovement& movement = *builder.thisRobotMainMovement;
        ASSERT_TRUE(movement.movementInstructions.has_value());
        PutAt(builder, movement.movementInstructions->targetPosition);
        movement.movementInstructions.reset();
        builder.MovementInstructionsWereCompleted();
    }
    // Reads the handle that belongs to the current state, so one left over from an earlier job of
    // another kind is not taken for the present target. While WAITING there is no target.
    static engine::SceneObject* Target(const BuilderScript& builder) {
        switch (builder.thisBuilderState) {
            case State::MOVING_TO_BASE:
            case State::BUILDING_OR_REPAIRING_BASE: return builder.targetBase.Get();
            case State::MOVING_TO_TURRET:
            case State::BUILDING_OR_REPAIRING_TURRET: return builder.targetTurret.Get();
            case State::MOVING_TO_TRAP:
            case State::BUILDING_OR_REPAIRING_TRAP: return builder.targetTrap.Get();
            case State::WAITING: return nullptr;
        }
        // Reached just for a value outside the enumeration. The switch has no default, so a
        // compiler can warn when a new state is not handled.
        return nullptr;
    }

    void RunSeconds(float seconds) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.9 s gives 54
        // frames. A time that is no whole number of frames is rounded up, so 0.12 s runs 8 frames,
        // about 0.133 s.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) world->Frame(1.0f / 60.0f);
    }

    game::RecordingEventSink events;
};

// Bases first (damaged built ones before unfinished ones), then turrets (likewise), then traps;
// the nearest only within a rank, and a base under attack is passed over.
TEST_F(Builders, TakesWorkInItsOrderOfPriorityWhateverTheDistances) {
    // The values index the picks array in the loop below, so both must keep the same order.
    enum Pick { NONE, BASE1, BASE2, DAMAGED_TURRET, UNFINISHED_TURRET, TRAP };
    // 400 is a base's maximum, so full needs no work and damaged lacks 100. An unfinished base is
    // bought but not built; a ruin is not even bought and so is no work.
    const BaseSetup full{true, true, 400}, damaged{true, true, 300}, unfinished{true, false, 0},
        ruin{false, false, 0};
    BaseSetup damagedUnderAttack = damaged, unfinishedUnderAttack = unfinished;
    damagedUnderAttack.underAttack = unfinishedUnderAttack.underAttack = true;
    const struct {
        const char* what;
        BaseSetup base1, base2;
        bool damagedTurret, unfinishedTurret, trap;
        Pick expected;
        State state;
    } cases[] = {
        {"damaged base before an unfinished one beside the builder", damaged, unfinished, true, true, true,
         BASE1, State::MOVING_TO_BASE},
        {"an unfinished base", ruin, unfinished, true, true, true, BASE2, State::MOVING_TO_BASE},
        {"a base under attack is passed over", damagedUnderAttack, unfinished, true, true, true, BASE2,
         State::MOVING_TO_BASE},
        {"bases under attack: a turret", damagedUnderAttack, unfinishedUnderAttack, true, true, true,
         DAMAGED_TURRET, State::MOVING_TO_TURRET},
        {"damaged turret before an unfinished one beside the builder", full, ruin, true, true, true,
         DAMAGED_TURRET, State::MOVING_TO_TURRET},
        {"an unfinished turret before a trap", full, ruin, false, true, true, UNFINISHED_TURRET,
         State::MOVING_TO_TURRET},
        {"a trap when nothing else needs work", full, ruin, false, false, true, TRAP, State::MOVING_TO_TRAP},
        {"nothing to do", full, ruin, false, false, false, NONE, State::WAITING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBase(1, c.base1);
        SetBase(2, c.base2);
        // The builder stands three units from base 2, so in the first case base 1 has to win by
        // rank against a base right beside it.
        const Vector3 nearBase2 = BaseAt(2) + Vector3{3, 0, 0};
        // The damaged turret lies far off, the unfinished one and the trap beside the builder.
        TurretFoundation* damagedTurret =
            c.damagedTurret ? AddTurretFoundation({-40, 40, -0.1f}, true, 50) : nullptr;
        TurretFoundation* unfinishedTurret =
            c.unfinishedTurret ? AddTurretFoundation(nearBase2 + Vector3{2, 0, 0}, false, 0) : nullptr;
        TrapFoundation* trap = c.trap ? AddTrapFoundation(nearBase2 + Vector3{0, 2, 0}) : nullptr;
        BuilderScript* builder = Produce(nearBase2);
        ASSERT_NE(builder, nullptr);
        // Nearest, not at random, among the traps.
        auto script = engine::Random::ScriptForTesting({0.99f});
        Search(*builder);
        // In the order of Pick. Entries for foundations that the case does not have are null.
        engine::SceneObject* picks[] = {nullptr,
                                        &Base(1).gameObject(),
                                        &Base(2).gameObject(),
                                        damagedTurret ? &damagedTurret->gameObject() : nullptr,
                                        unfinishedTurret ? &unfinishedTurret->gameObject() : nullptr,
                                        trap ? &trap->gameObject() : nullptr};
        EXPECT_EQ(builder->thisBuilderState, c.state);
        EXPECT_EQ(Target(*builder), picks[c.expected]);
        // With nothing to do there is no target to measure the distance from.
        if (c.expected != NONE) {
            ASSERT_TRUE(Order(*builder));
            // Stops 1.5 units short of the target, on the builder's side.
            const Vector3 to = Order(*builder)->targetPosition;
            const Vector3 target = picks[c.expected]->transform().position();
            EXPECT_NEAR(std::hypot(to.x - target.x, to.y - target.y), 1.5f, 0.05f);
        }
        // The cases share one battle. Without this clean-up the next search could choose a
        // foundation of this case, and the lists would still hold entries for destroyed objects.
        world->Destroy(&builder->gameObject());
        for (auto* list : {&Battle().turretFoundationList, &Battle().trapFoundationList}) {
            for (const auto& object : *list) world->Destroy(object);
            list->clear();
        }
        world->FlushDestroyed();
    }
}

// One trap at random four times in ten, else the nearest; the chance is drawn whenever there are
// trap foundations at all.
TEST_F(Builders, PicksABoughtTrapAtRandomFourTimesInTen) {
    SetBase(1, {});
    SetBase(2, {});
    const Vector3 at{-30.5f, -30.5f, 0};
    // A chance of 0.4 already means the nearest and 0.39 means at random. In the random branch the
    // second draw picks from the candidates in list order: of two, 0.0 takes the first (the far
    // one) and 0.99 the second (the near one). It is drawn even for a single candidate, but not
    // when there is none, hence one draw in the last case.
    const struct {
        const char* what;
        bool farIsUnfinished, nearIsUnfinished;
        float chance, pick;
        int expected;  // 0 near, 1 far, -1 none
        std::size_t draws;
    } cases[] = {
        {"nearest", true, true, 0.4f, 0, 0, 1},
        {"at random: the first in the list", true, true, 0.39f, 0.0f, 1, 2},
        {"at random: the second", true, true, 0.39f, 0.99f, 0, 2},
        {"one candidate at random", true, false, 0.0f, 0.0f, 1, 2},
        {"none to build: the chance is still drawn", false, false, 0.0f, 0.0f, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The far one comes first in the list; a built or unbought trap is not work.
        TrapFoundation* far = AddTrapFoundation(at + Vector3{20, 0, 0}, c.farIsUnfinished);
        // The "unfinished" flags are passed as bought, so false here means a foundation that was
        // never bought, not one that is complete.
        TrapFoundation* near = AddTrapFoundation(at + Vector3{3, 0, 0}, c.nearIsUnfinished);
        BuilderScript* builder = Produce(at);
        ASSERT_TRUE(far && near && builder);
        // Scripted after Produce, so that Taken counts the draws of the search alone.
        auto script = engine::Random::ScriptForTesting({c.chance, c.pick});
        engine::SceneObject* found = builder->FindTargetTrapThatWasBought();
        // Indexed by expected, near first, which is the reverse of the order in the battle's list.
        engine::SceneObject* traps[] = {&near->gameObject(), &far->gameObject()};
        EXPECT_EQ(found, c.expected < 0 ? nullptr : traps[c.expected]);
        EXPECT_EQ(script.Taken(), c.draws);
        world->Destroy(&builder->gameObject());
        for (const auto& object : Battle().trapFoundationList) world->Destroy(object);
        Battle().trapFoundationList.clear();
        world->FlushDestroyed();
    }
    // No trap foundations: no draw.
    BuilderScript* builder = Produce(at);
    // A value is on offer, so an unwanted draw would show up in Taken.
    auto script = engine::Random::ScriptForTesting({0.0f});
    EXPECT_EQ(builder->FindTargetTrapThatWasBought(), nullptr);
    EXPECT_EQ(script.Taken(), 0u);
}

// The builders' level sets the work: h on a base (half again on a built one), 2h on a foundation.
TEST_F(Builders, WorkOnceASecondByTheBuildersLevel) {
    // The h of the rule above is 1, 2 and 3 at levels 0, 2 and 4. The half extra on a built base
    // is rounded down: 3 gives 4.5 and so 4, and 1 gives 1.5 and so 1. Foundations get twice h, so
    // 6 at level 4 and 4 at level 2.
    const struct {
        const char* what;
        int level;
        int target;  // 0 unfinished base, 1 damaged built base, 2 turret foundation, 3 trap foundation
        int perStep;
    } cases[] = {
        {"level 4, unfinished base", 4, 0, 3},
        {"level 4, damaged built base", 4, 1, 4},
        {"level 4, turret", 4, 2, 6},
        {"level 4, trap", 4, 3, 6},
        {"level 0, damaged built base", 0, 1, 1},
        {"level 2, trap", 2, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Battle().levelOfThisBot[kBuilder] = c.level;
        // Indexed by target. For the two foundation cases base 1 is complete, since a base needing
        // work would be chosen before them.
        const BaseSetup base1[] = {{true, false, 0}, {true, true, 300}, {true, true, 400}, {true, true, 400}};
        SetBase(1, base1[c.target]);
        SetBase(2, {});
        const Vector3 at{-30, 30, -0.1f};
        TurretFoundation* turret = c.target == 2 ? AddTurretFoundation(at, false, 0) : nullptr;
        TrapFoundation* trap = c.target == 3 ? AddTrapFoundation(at) : nullptr;
        // Reads the health of whatever this case works on; with neither foundation present that is
        // base 1.
        auto progress = [&] {
            if (turret) return turret->thisTurretCurrentHP;
            if (trap) return trap->thisTrapCurrentHP;
            return Base(1).baseCurrentHP;
        };
        const int start = progress();
        BuilderScript* builder = Produce(c.target < 2 ? BaseAt(1) + Vector3{4, 0, 0} : at + Vector3{4, 0, 0});
        ASSERT_NE(builder, nullptr);
        Search(*builder);
        Arrive(*builder);
        EXPECT_FALSE(Order(*builder)) << "stands still while it works";
        // The checks fall at about 0.9, 1.1 and 2.1 s after arrival, on either side of the first
        // step and just past the second. A damaged base at level 4 thus reads 300, then 304, then
        // 308.
        RunSeconds(0.9f);
        EXPECT_EQ(progress(), start);
        RunSeconds(0.2f);
        EXPECT_EQ(progress(), start + c.perStep);
        RunSeconds(1);
        EXPECT_EQ(progress(), start + 2 * c.perStep);
        world->Destroy(&builder->gameObject());
        for (auto* list : {&Battle().turretFoundationList, &Battle().trapFoundationList}) {
            for (const auto& object : *list) world->Destroy(object);
            list->clear();
        }
        world->FlushDestroyed();
    }
}

// Two builders on opposite sides of one unfinished base, each adding 3 a second at level 4. Their
// first steps together give 6.
TEST_F(Builders, TwoBuildersAddBothSharesButNeverPastTheMaximum) {
    Battle().levelOfThisBot[kBuilder] = 4;
    SetBase(1, {true, false, 0});
    SetBase(2, {});
    BuilderScript* first = Produce(BaseAt(1) + Vector3{4, 0, 0});
    BuilderScript* second = Produce(BaseAt(1) + Vector3{-4, 0, 0});
    ASSERT_TRUE(first && second);
    for (BuilderScript* builder : {first, second}) {
        Search(*builder);
        Arrive(*builder);
    }
    RunSeconds(1.1f);
    EXPECT_EQ(Base(1).baseCurrentHP, 6);
    // Leaves room for exactly one share of 3. Both builders have a step due in the next second,
    // and without the limit the second share would take the base to 403.
    Base(1).baseCurrentHP = 397;
    RunSeconds(1);
    EXPECT_EQ(Base(1).baseCurrentHP, 400);
    EXPECT_TRUE(Base(1).baseIsBuilt);
    // One event, although two builders were working when the base was completed.
    EXPECT_EQ(events.OfType("baseBuilt").size(), 1u);
    for (BuilderScript* builder : {first, second}) {
        EXPECT_EQ(builder->thisBuilderState, State::WAITING);
        EXPECT_TRUE(Order(*builder)) << "roaming again";
    }
}

TEST_F(Builders, LeavesABaseThatIsHitWithinATenthOfASecondAndDoesNotComeBack) {
    Battle().levelOfThisBot[kBuilder] = 4;
    SetBase(1, {true, true, 300});
    SetBase(2, {});
    BuilderScript* builder = Produce(BaseAt(1) + Vector3{4, 0, 0});
    ASSERT_NE(builder, nullptr);
    Search(*builder);
    Arrive(*builder);
    RunSeconds(0.5f);
    // The damage goes through the base's own method instead of SetBase, so it is the hit itself
    // that must make the builder leave. At half a second no step has been done yet, and the health
    // drops from 300 to 290.
    Base(1).TryToTakeDamage(10);
    RunSeconds(0.12f);
    EXPECT_EQ(builder->thisBuilderState, State::WAITING);
    // Its pending step is dropped, and the search passes the base over while it is under attack.
    RunSeconds(5);
    // Five seconds would be time for several steps of 4, so an unchanged 290 shows that neither
    // the pending step nor a new one reached the base.
    EXPECT_EQ(Base(1).baseCurrentHP, 290);
    EXPECT_EQ(builder->thisBuilderState, State::WAITING);
}

// The step that was due on the base it left is not run on the next base, which gets one step a
// second like any other.
TEST_F(Builders, AfterLeavingABaseUnderAttackItWorksAtItsOwnPaceOnTheNext) {
    Battle().levelOfThisBot[kBuilder] = 4;
    SetBase(1, {true, true, 300});
    // Unfinished, so it ranks behind the damaged base 1 in the first search and becomes the work
    // once base 1 is under attack.
    SetBase(2, {true, false, 0});
    BuilderScript* builder = Produce(BaseAt(1) + Vector3{4, 0, 0});
    ASSERT_NE(builder, nullptr);
    Search(*builder);
    ASSERT_EQ(builder->targetBase.Get(), &Base(1).gameObject());
    Arrive(*builder);
    RunSeconds(0.5f);
    Base(1).TryToTakeDamage(10);
    RunSeconds(0.12f);
    ASSERT_EQ(builder->thisBuilderState, State::WAITING);
    Search(*builder);
    ASSERT_EQ(builder->targetBase.Get(), &Base(2).gameObject());
    Arrive(*builder);
    // Time for three steps of 3. The step begun at base 1 would have come due less than half a
    // second after this arrival, and if it ran here as an extra one the health would be above 9.
    RunSeconds(3.05f);
    EXPECT_EQ(Base(2).baseCurrentHP, 3 * 3);
}

// A base that falls to a ruin while the builder is on its way is not raised again for nothing.
TEST_F(Builders, DoesNotBuildABaseThatIsNoLongerBought) {
    SetBase(1, {true, true, 300});
    SetBase(2, {});
    BuilderScript* builder = Produce(BaseAt(1) + Vector3{10, 0, 0});
    ASSERT_NE(builder, nullptr);
    Search(*builder);
    ASSERT_EQ(builder->thisBuilderState, State::MOVING_TO_BASE);
    // The change comes after the order was given, so the builder still arrives with base 1 as its
    // target and has to notice on arrival that there is nothing to build.
    SetBase(1, {false, false, 0});
    Arrive(*builder);
    EXPECT_EQ(builder->thisBuilderState, State::WAITING);
    // Long enough for two steps, had the builder started work.
    RunSeconds(2);
    EXPECT_EQ(Base(1).baseCurrentHP, 0);
    EXPECT_FALSE(Base(1).baseIsBuilt);
}

// Builders raise a bought foundation to its maximum, and the foundation then makes what was bought.
TEST_F(Builders, BuildAFoundationToFullAndItMakesItsTurretOrTrap) {
    Battle().levelOfThisBot[kBuilder] = 4;
    SetBase(1, {});
    SetBase(2, {});
    const Vector3 at{-30, 30, -0.1f};
    const struct {
        bool turret;
        int maximum;
        const char* event;
    } cases[] = {{true, game::TurretData::turretMaxHP, "turretBuilt"},
                 {false, game::TrapData::trapMaxHealth, "trapBuilt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        TurretFoundation* turret = c.turret ? AddTurretFoundation(at, false, 0) : nullptr;
        TrapFoundation* trap = c.turret ? nullptr : AddTrapFoundation(at);
        // AddTrapFoundation sets the flags and the health but not which trap is wanted, so that is
        // chosen here.
        if (trap) trap->BuildTrapWithThisID(1);
        BuilderScript* builder = Produce(at + Vector3{4, 0, 0});
        ASSERT_NE(builder, nullptr);
        Search(*builder);
        // The running time below counts from this arrival. (maximum + 5) / 6 is the number of
        // steps rounded up: a maximum of 100 would need 17, the last one adding the remaining 4.
        // The extra 0.2 s carries the run past that last step.
        Arrive(*builder);
        // 6 a second: the last step fills what is left.
        RunSeconds(static_cast<float>((c.maximum + 5) / 6) + 0.2f);
        if (turret) {
            EXPECT_EQ(turret->thisTurretCurrentHP, c.maximum);
            EXPECT_TRUE(turret->turretIsBuilt);
            EXPECT_TRUE(turret->thisTurretObject);
        } else {
            EXPECT_EQ(trap->thisTrapCurrentHP, c.maximum);
            EXPECT_TRUE(trap->trapIsBuilt);
            // Fatal, unlike the checks before it, because the next line uses the object.
            ASSERT_TRUE(trap->thisTrapObject);
            EXPECT_NE(trap->thisTrapObject->GetComponent<game::Trap>(), nullptr);
        }
        // The two cases wait for different events, so the record need not be emptied between them.
        EXPECT_EQ(events.OfType(c.event).size(), 1u);
        EXPECT_EQ(builder->thisBuilderState, State::WAITING);
        // The foundation stays in the battle, unlike in the tests above. The finished turret is at
        // its maximum, so the next case's builder passes it over and goes to the trap.
        world->Destroy(&builder->gameObject());
        world->FlushDestroyed();
    }
}

}  // namespace
