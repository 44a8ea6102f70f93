/*
 * Loads saved battle records into a world and checks the battle that results, mostly by making a
 * record with the saver, changing it, loading it and looking at the live objects. The widest check
 * saves the loaded battle again and compares the two records field by field, after adjusting the
 * few fields a load resets. Other tests spoil entries to see what is dropped or replaced by a
 * default, load over another battle or a pending creation, and hand in records that must be
 * refused. Recording normally comes first, then a fresh world or a different battle, then the
 * load, so that leftovers cannot pass for restored state.
 */
#include "game/persistence/battle_level_loader.h"
#include "game/persistence/level_load_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "game/bases/base_auto_selection_manager.h"
#include "game/bugs/current_wave_generator.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/z_positions.h"
#include "game/defences/ice_trap.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/bug_energy_source.h"
#include "game/field/container_manager.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/fog/cloud_manager.h"
#include "game/persistence/level_save_traits.h"
#include "game/robots/main_robot_script.h"
#include "game/scene/game_scene.h"
#include "game/ui/battle/messages.h"
#include "tests/game/persistence/record_dump.h"
#include "tests/game/persistence/saved_battle_fixture.h"

namespace {

namespace persistence = game::persistence;
using persistence::SerializedLevelData;
using test_support::RecordDump;

// Adds the two steps the tests build on: making a record from a battle that has really run, and
// swapping the world for an empty one before the load.
class BattleLevelLoading : public game_test::SavedBattleFixture {
protected:
    // Asks for the instance on each call instead of keeping a reference, because FreshWorld
    // replaces the world between the recording and the load.
    game::BattleLevelLoader& Loader() { return *game::BattleLevelLoader::Instance(); }

    // The saver's record of a battle of the level with a robot of every kind, a bug held still and
    // a dead one, run for a second.
    SerializedLevelData RecordOfABattle(int level, int difficulty = 0) {
        // The tests lean on what is placed here: five robots in the order of their kinds, so that
        // robots[1] is kind 1, at least one living bug and exactly one dead one.
        Create(level, difficulty);
        for (int kind = 0; kind < 5; ++kind) Base(0).PlaceRobotOfThisType(kind);
        AddHeldBug(10, {-40, 40, 0});
        // Damage far beyond the bug's health brings it down at once. Bug 10 stays alive, so the
        // record has an entry in both the living and the dead bug arrays.
        if (game::MainBugScript* bug = AddHeldBug(11, {22, -20, 0})) bug->TryToTakeDamage(1000000, nullptr);
        RunFrames(60);
        return Saver().GetSerializedCopyOfGameData();
    }

    // The old world is destroyed before the new one is constructed; assigning straight away would
    // build the second while the first still existed.
    void FreshWorld() {
        world.reset();
        world = std::make_unique<engine::World>();
        game::BuildGameScene(*world, game::FirstScreen::BATTLE);
    }
};

// --- Every kind of object, with its fields -------------------------------------------------

// Sets distinct values in the record, as a battle under way would have them.
void MakeItABattleUnderWay(SerializedLevelData& r) {
    // The record must come from RecordOfABattle: the code below dereferences the arrays without
    // checks and needs a base, two robots, a dead bug, a plant and a deposit. The values are
    // chosen to differ from a fresh battle's, so a field that the loader forgets shows up in the
    // comparison.
    r.energy = 333;
    r.ore = 120;
    r.battleScore = 900;
    r.timeScale = 3;
    r.timeSinceRoundStart = 456.5f;
    r.turretLevel = std::vector<std::int32_t>{1, 2, 0, 1};
    r.levelOfThisBot = std::vector<std::int32_t>{1, 0, 2, 1, 0};
    r.levelOfProductionSpeed = 1;
    r.timeSinceLastBugAppearance = 12.5f;
    (*r.cameraHolderPos)[0] = 3;
    (*r.cameraHolderPos)[1] = -4;
    r.numberOfWave = 4;
    r.timeUntilNextWave = 99.5f;
    r.containerManagerTimer = 77.25f;

    // Only base 0 is changed. The other two keep what the saver wrote, so a load that gave every
    // base the same state would be noticed.
    auto& base = *(*r.baseSaveLoadDataArray)[0];
    base.productionQueueList = nrbf::IntList{{1, 4}};
    base.baseIsProducingBot = true;
    base.productionTimer = 1.25f;
    base.baseCurrentHP = 321;
    base.baseHasbeenAttackedTimer = 3.5f;
    base.baseIsUnderAttackRightNow = true;
    base.baseName = "Q";

    auto& robots = *r.robotSaveLoadDataArray;
    // Values grow with the index so that swapped robots are detected: robot 0 gets health 3 of 40
    // and a heading of 90 degrees, robot 4 gets health 7 of 44 and 94 degrees. The face direction
    // {0.6, 0.8} has length 1, as 0.36 + 0.64 = 1.
    for (std::size_t i = 0; i < robots.size(); ++i) {
        auto& robot = *robots[i];
        const float k = static_cast<float>(i);
        robot.thisRobotCurrentHealth = 3 + static_cast<int>(i);
        robot.thisRobotMaxHealth = 40 + static_cast<int>(i);
        robot.thisRobotAttack = 7 + static_cast<int>(i);
        robot.thisRobotLevel = 2;
        robot.pingForCloudTimer = 0.05f * k;
        robot.maxSpeed = 2.5f + k;
        robot.currentSpeedValue = 0.5f;
        robot.currentFaceDirection = std::vector<float>{0.6f, 0.8f};
        (*robot.rotation)[2] = 90 + k;
    }
    (*robots[1]).motherBaseID = 2;

    auto& bugs = *r.bugSaveLoadArray;
    // Each bug gets its own number, 4242 for the first, 4243 for the next, and health 55 below its
    // maximum of 77, so that a load which simply healed the bugs would differ.
    for (std::size_t i = 0; i < bugs.size(); ++i) {
        auto& bug = *bugs[i];
        bug.bugUniqueNumber = 4242 + static_cast<std::int64_t>(i);
        bug.maxHealth = 77;
        bug.thisBugCurrentHealth = 55;
        bug.thisBugAttack = 9;
        bug.energyAfterDeath = 13;
        bug.waypointDistance = 2.5f;
        bug.discoveredPingTimer = 0.7f;
        bug.thisbugHasAttackedABase = true;
        bug.timeThisBugIsAlive = 42;
        // The first walks slowed by an ice blast.
        bug.maxSpeed = i == 0 ? game::IceTrap::kSlowedBugSpeed : 0.9f;
        bug.currentSpeedValue = 0.2f;
    }
    (*(*r.deadBugSaveLoadArray)[0]).energyleft = 7;

    // The first plant and deposit have no field at the value it would read as if the saver left
    // it out: a plant of a five-stage kind that stops one short of the last, at its third, and a
    // deposit changing stage at other amounts than the template's.
    auto& plant = *(*r.plantSaveLoadDataArray)[0];
    plant.plantType = 3;
    plant.maxStage = 4;
    plant.plantColumn = 30;
    plant.plantRow = 70;
    plant.stage = 2;
    plant.existenceTime = 100;
    plant.timeToChangeOneStage = 60;
    plant.randomGrowTimeCoefficient = 2.5f;
    plant.wasAttacked = true;

    auto& ore = *(*r.oreSaveLoadDataArray)[0];
    ore.oreToStage2From1 = 15;
    ore.oreToStage1From0 = 30;
    ore.currentOre = 0;
    ore.stage = 3;
    ore.oreIsDiscovered = true;

    const float z = game::ZPositions::oreZ - 0.01f;
    using Container = persistence::ContainerSaveLoad;
    // Replaces whatever the saver wrote with one container of type 0 and two of type 1, one of
    // them with its flag set and one without. Both types must survive the load.
    r.containerSaveLoadArray = std::vector<std::optional<Container>>{
        Container{std::vector<float>{10.5f, 10.5f, z}, 0, false, 0, 100},
        Container{std::vector<float>{-12.5f, 8.5f, z}, 1, true, 200, 150},
        Container{std::vector<float>{4.5f, -30.5f, z}, 1, false, 120, 0},
    };

    // Not every level has turret foundations, so an empty array is passed over. Where there are
    // some, at least two are needed: the first becomes a finished turret at full health, the
    // second one that is bought but not yet built.
    if (auto& turrets = *r.turretFoundationSaveLoadArray; !turrets.empty()) {
        auto& built = *turrets[0];
        built.turretFoundationIsDiscovered = built.turretIsBought = built.turretIsBuilt = true;
        built.selectedTurretID = 1;
        built.thisTurretCurrentHP = built.thisTurretCurrentMaxHP;
        auto& underway = *turrets[1];
        underway.turretFoundationIsDiscovered = underway.turretIsBought = true;
        // A turret still under construction has its own health value, which must come back as 100
        // and not as the maximum.
        underway.thisTurretCurrentHP = 100;
        underway.turretIsUnderAttackRightNow = true;
    }
    // Skipped on levels without trap foundations. The first trap is built and at full health, with
    // both of its timers part way through.
    if (auto& traps = *r.trapFoundationSaveLoadArray; !traps.empty()) {
        auto& trap = *traps[0];
        trap.trapFoundationIsDiscovered = trap.trapIsBought = trap.trapIsBuilt = true;
        trap.selectedTrapID = 0;
        trap.thisTrapCurrentHP = trap.thisTrapMaxHP;
        trap.checkIfCanShowBuyTrapPopUpTimer = 0.3f;
        // Half the ice trap's fuse is burnt.
        trap.timeUntilExplosion = 3.5f;
    }
}

// What a load restores of the record: all of it but the game speed, the buy signs, the search
// coefficient (worked out again from the robots) and the headings and turns that a robot's or
// bug's first order sets afresh.
SerializedLevelData AsRestored(SerializedLevelData r, const SerializedLevelData& loaded) {
    // The record is taken by value, so the caller's copy keeps its speed of 3 while the
    // expectation becomes 1.
    r.timeScale = 1;
    // Taken from the loaded record, so this field matches by construction and the comparison says
    // nothing about it.
    r.coefficientForPingTime = loaded.coefficientForPingTime;
    for (auto& base : *r.baseSaveLoadDataArray) base->buyBaseSignIsShown = false;
    // A robot is expected to move the way it faces after a load, so the saved move direction gives
    // way to the face direction, {0.6, 0.8} for robots changed by MakeItABattleUnderWay.
    for (auto& robot : *r.robotSaveLoadDataArray)
        robot->currentMoveIncrementDirection = robot->currentFaceDirection;
    // Bugs are paired by index, which relies on the loader keeping their order. Their rotation and
    // move direction are copied from the loaded record and so drop out of the comparison.
    for (std::size_t i = 0; i < r.bugSaveLoadArray->size(); ++i) {
        (*r.bugSaveLoadArray)[i]->rotation = (*loaded.bugSaveLoadArray)[i]->rotation;
        (*r.bugSaveLoadArray)[i]->currentMoveIncrementDirection =
            (*loaded.bugSaveLoadArray)[i]->currentMoveIncrementDirection;
    }
    for (auto& turret : *r.turretFoundationSaveLoadArray) turret->buyTurretSignIsShown = false;
    for (auto& trap : *r.trapFoundationSaveLoadArray) trap->buyTrapSignIsShown = false;
    return r;
}

// Entry by entry, so that a difference names the object and field.
template <class R>
void ExpectSameEntries(const char* name, const nrbf::NullableRecordArray<R>& got,
                       const nrbf::NullableRecordArray<R>& want) {
    // A failed ASSERT leaves only this helper, so one bad list does not stop the caller from
    // comparing the rest. Two absent arrays count as equal, but an absent one and an empty one do
    // not.
    ASSERT_EQ(got.has_value(), want.has_value()) << name;
    if (!got) return;
    ASSERT_EQ(got->size(), want->size()) << name;
    for (std::size_t i = 0; i < got->size(); ++i) {
        // Both entries must be present before they are dereferenced below; a null entry in either
        // array is a failure, even if the other is null too.
        ASSERT_TRUE((*got)[i] && (*want)[i]) << name << "[" << i << "]";
        EXPECT_EQ(RecordDump::Of(*(*got)[i]), RecordDump::Of(*(*want)[i])) << name << "[" << i << "]";
    }
}

void ExpectSameBattle(const SerializedLevelData& got, const SerializedLevelData& want) {
    // Works on a copy and empties the arrays, so that the dump covers just the remaining fields of
    // the battle. Everything cleared here has its own comparison below; an array added to the
    // record needs both.
    auto withoutObjects = [](SerializedLevelData r) {
        r.cloudCellArray = std::nullopt;
        r.landTypeArray = std::nullopt;
        r.landRotationArray = std::nullopt;
        r.baseSaveLoadDataArray = std::nullopt;
        r.plantSaveLoadDataArray = std::nullopt;
        r.oreSaveLoadDataArray = std::nullopt;
        r.robotSaveLoadDataArray = std::nullopt;
        r.bugSaveLoadArray = std::nullopt;
        r.deadBugSaveLoadArray = std::nullopt;
        r.containerSaveLoadArray = std::nullopt;
        r.turretFoundationSaveLoadArray = std::nullopt;
        r.trapFoundationSaveLoadArray = std::nullopt;
        return RecordDump::Of(r);
    };
    EXPECT_EQ(withoutObjects(got), withoutObjects(want));
    // The grids are compared as a plain true or false, which keeps a failure from printing every
    // cell of the map.
    EXPECT_TRUE(got.cloudCellArray == want.cloudCellArray);
    EXPECT_TRUE(got.landTypeArray == want.landTypeArray);
    EXPECT_TRUE(got.landRotationArray == want.landRotationArray);
    ExpectSameEntries("bases", got.baseSaveLoadDataArray, want.baseSaveLoadDataArray);
    ExpectSameEntries("plants", got.plantSaveLoadDataArray, want.plantSaveLoadDataArray);
    ExpectSameEntries("ore", got.oreSaveLoadDataArray, want.oreSaveLoadDataArray);
    ExpectSameEntries("robots", got.robotSaveLoadDataArray, want.robotSaveLoadDataArray);
    ExpectSameEntries("bugs", got.bugSaveLoadArray, want.bugSaveLoadArray);
    ExpectSameEntries("dead bugs", got.deadBugSaveLoadArray, want.deadBugSaveLoadArray);
    ExpectSameEntries("containers", got.containerSaveLoadArray, want.containerSaveLoadArray);
    ExpectSameEntries("turret foundations", got.turretFoundationSaveLoadArray,
                      want.turretFoundationSaveLoadArray);
    ExpectSameEntries("trap foundations", got.trapFoundationSaveLoadArray, want.trapFoundationSaveLoadArray);
}

// A round trip on each of the five levels: record, alter, load into a fresh world, save again and
// compare. The checks after that cover links between objects that equal records would not prove.
TEST_F(BattleLevelLoading, RebuildsEveryObjectOfEveryLevelWithItsFields) {
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        SerializedLevelData saved = RecordOfABattle(level, 2);
        MakeItABattleUnderWay(saved);
        // A container of no known type is left out.
        saved.containerSaveLoadArray->push_back(
            persistence::ContainerSaveLoad{std::vector<float>{0.5f, 0.5f, 0}, 7, false, 0, 0});

        // Without a new world, objects of the battle just recorded could be mistaken for loaded
        // ones.
        FreshWorld();
        game::RecordingEventSink events;
        ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved, level);
        // Taken before any frame runs, so the timers must equal the saved ones exactly.
        const SerializedLevelData loaded = Saver().GetSerializedCopyOfGameData();

        // Removes the type 7 container added above, since the load is expected to have dropped it
        // and the loaded record holds only the other three.
        saved.containerSaveLoadArray->pop_back();
        ExpectSameBattle(loaded, AsRestored(saved, loaded));

        EXPECT_TRUE(Battle().battleIsActive);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(Battle().baseList.size(), 3u);
        // The robot saved with base 2 belongs to it again.
        auto robots = Components<game::MainRobotScript>(Battle().GetListOfRobotObjects());
        // Five robots in the saved order are needed for the index checks below: robots[1] was
        // given base 2, while robots[0] kept base 0, where it was placed.
        ASSERT_EQ(robots.size(), 5u);
        EXPECT_EQ(robots[1]->motherBase.Get(), &Base(2).gameObject());
        EXPECT_EQ(robots[0]->motherBase.Get(), &Base(0).gameObject());
        // Each ore deposit stands in the ore grid of this map, on its own tile.
        ASSERT_EQ(Battle().oreArray.columns(), 112);
        for (auto* ore : Components<game::OreScript>(Battle().GetOreList()))
            EXPECT_EQ(Battle().oreArray(ore->thisOreColumn, ore->thisOreRow).Get(), &ore->gameObject());
        // Only the slowed bug wears the frost.
        auto bugs = Components<game::MainBugScript>(Battle().GetEnemiesList());
        ASSERT_FALSE(bugs.empty());
        for (std::size_t i = 0; i < bugs.size(); ++i) {
            const engine::Color tint = bugs[i]->thisBugMainMovement->thisBugSpriteRenderer->color();
            // Checks both directions at once: the first bug, saved at the ice trap's slowed speed,
            // must have the tint, and a bug saved at 0.9 must not.
            EXPECT_EQ(tint == game::IceTrap::kFrostTint, i == 0) << "bug " << i;
        }
        // Level 3 must have trap foundations here, otherwise the built trap would go unchecked
        // without anyone noticing.
        if (level == 3) {
            auto traps = Components<game::TrapFoundation>(Battle().trapFoundationList);
            ASSERT_FALSE(traps.empty());
            EXPECT_TRUE(traps[0]->thisTrapObject) << "the built trap stands on its foundation";
            EXPECT_FLOAT_EQ(traps[0]->timeUntilExplosion, 3.5f);
        }
        // Saved flags alone do not prove that a turret exists, so on the levels with turret
        // foundations the turret object itself is looked for.
        if (level == 1 || level == 2) {
            EXPECT_TRUE(
                Components<game::TurretFoundation>(Battle().turretFoundationList)[0]->thisTurretObject);
        }
        ASSERT_EQ(events.OfType("levelLoaded").size(), 1u);
        EXPECT_EQ(events.OfType("levelLoaded")[0]->IntOr("level", -1), level);

        // The battle runs on from there.
        RunFrames(30);
        EXPECT_TRUE(Battle().battleIsActive);
    }
}

// --- The battle state ------------------------------------------------------------------------

TEST_F(BattleLevelLoading, RestoresTheCountersWhateverThePreviousBattleLeft) {
    // The record is of level 2, but it is loaded over a level 3 battle with other counters, so a
    // value that the loader leaves alone keeps the wrong number and fails.
    SerializedLevelData saved = RecordOfABattle(2);
    saved.ore = 120;
    saved.battleScore = 900;
    saved.energy = 44;
    // A difficulty of 5 does not make the record invalid: the load succeeds and falls back to 0.
    saved.levelDifficulty = 5;
    saved.timeScale = 3;
    // The previous battle, of another level, had more ore and ran at speed 3.
    Create(3, 1);
    Battle().SetOre(500);
    // The speed is held both by the battle and by the engine's clock. Both are set to 3 because a
    // load has to reset both.
    Battle().timeScale = 3;
    engine::Time::SetTimeScale(3);
    // Makes sure there is something to clear; if level 3 had no trap foundations, the check for an
    // empty list after the load would prove nothing.
    const std::size_t traps = Battle().trapFoundationList.size();
    ASSERT_GT(traps, 0u);

    ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved);
    EXPECT_EQ(Battle().Ore(), 120);
    EXPECT_EQ(Battle().BattleScore(), 900);
    EXPECT_EQ(Battle().Energy(), 44);
    EXPECT_EQ(Battle().levelDifficulty, 0) << "a difficulty out of range loads as medium";
    EXPECT_EQ(Battle().timeScale, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    game::NamesHolder* names = game::NamesHolder::Instance();
    EXPECT_EQ(names->battleScreenTopPanelOreTextMesh->text(), "Ore: 120");
    EXPECT_EQ(names->battleScreenTopPanelEnergyTextMesh->text(), "Energy: 44");
    // Nothing of the level-3 battle's trap foundations is kept.
    EXPECT_TRUE(Battle().trapFoundationList.empty());
    // The frames give the score a chance to change by mistake and let the timers move on, which
    // the strict comparisons with the saved values below depend on.
    RunFrames(5);
    EXPECT_EQ(Battle().BattleScore(), 900);
    // The managers are this battle's, running on its saved timers.
    game::WaveGenerator* waves = game::WaveGeneratorOfLevel(2);
    EXPECT_TRUE(waves->isInitiated);
    EXPECT_EQ(waves->numberOfWave, saved.numberOfWave);
    // This timer counts upwards, so after five frames it must be past the saved value. Equality
    // would mean that the generator is not running.
    EXPECT_GT(waves->timeUntilNextWave, saved.timeUntilNextWave);
    EXPECT_GT(game::ContainerManager::Instance()->timeSinceLastContainerWasPlaced,
              saved.containerManagerTimer);
    EXPECT_TRUE(game::BaseAutoSelectionManager::Instance()->isInitiated);
    EXPECT_EQ(game::CloudManager::Instance()->trueIfThisCloudCoordinateWasPreviouslyQuedToFade.columns(), 28);
}

TEST_F(BattleLevelLoading, ReportsTheLevelAndShowsTheDifficultyOnceTheTutorialWasShown) {
    // One battle serves all the cases. Only its level number and difficulty are changed, and the
    // loader accepts that because it is not told which level to expect.
    const SerializedLevelData battle = RecordOfABattle(0);
    // Difficulty 1 reads as Easy, 2 as Hard and the out-of-range 5 as Medium. Level 4 sends no
    // analytics event, and a pending tutorial suppresses the message but not the event.
    const struct {
        int level;
        int difficulty;
        bool tutorialPending;
        std::vector<std::string> analytics;
        std::string message;  // "" for none
    } cases[] = {
        {3, 1, false, {"Load_Level_3"}, "Battle resumed. Difficulty: Easy"},
        {0, 5, false, {"Load_Level_0"}, "Battle resumed. Difficulty: Medium"},
        {2, 2, true, {"Load_Level_2"}, ""},
        {4, 2, false, {}, "Battle resumed. Difficulty: Hard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SerializedLevelData saved = battle;
        saved.currentLevelID = c.level;
        saved.levelDifficulty = c.difficulty;
        game::GameData::Instance()->tutorialWasNotShownBefore = c.tutorialPending;
        // The queue shows a message in the frame after it is queued: what a case gave is the
        // message shown, if any, and those still queued. Each case starts as a new screen would.
        game::Messages& queue = *game::Messages::Instance();
        queue.pendingMessageList.clear();
        queue.currentMessageState = game::Messages::MessageState::NoMessagesAreShowing;
        // Gathers the shown message and the waiting ones together, so the result does not depend
        // on whether the queue has already moved the text to the screen.
        auto messages = [&] {
            std::vector<std::string> texts;
            if (const std::string* shown = queue.ShownText()) texts.push_back(*shown);
            for (const game::MessageData& m : queue.pendingMessageList) texts.push_back(m.messageText);
            return texts;
        };
        // Drops the events of the previous case, so the comparison sees only what this load sent.
        analytics->events.clear();

        ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved);
        EXPECT_EQ(analytics->events, c.analytics);
        RunFrames(16);  // 0.27 s
        EXPECT_TRUE(messages().empty());
        // Four more frames make 20, or about 0.33 s. The message must therefore appear after 0.27
        // s and no later than this.
        RunFrames(4);
        if (c.message.empty())
            EXPECT_TRUE(messages().empty());
        else
            EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    }
}

// --- What the loader leaves out, and falls back on ---------------------------------------------

TEST_F(BattleLevelLoading, LeavesOutEntriesThatCannotBeMadeAndFallsBackToBaseZero) {
    SerializedLevelData saved = RecordOfABattle(0);
    // The counts are taken before anything is spoiled, as they are what the load should still
    // produce.
    const std::size_t plants = saved.plantSaveLoadDataArray->size();
    const std::size_t bugs = saved.bugSaveLoadArray->size();
    const std::size_t robots = saved.robotSaveLoadDataArray->size();
    ASSERT_EQ(robots, 5u);
    ASSERT_EQ(saved.deadBugSaveLoadArray->size(), 1u);
    // Appends a copy of the first entry and returns a pointer to it, so that one field can be
    // spoiled while the original stays good. The pointer is valid only until the array grows
    // again, so each call uses it at once.
    auto copyOfFirst = [](auto& array) {
        array->push_back(array->front());
        return &*array->back();
    };
    copyOfFirst(saved.plantSaveLoadDataArray)->plantType = 99;
    copyOfFirst(saved.bugSaveLoadArray)->bugID = 99;
    copyOfFirst(saved.deadBugSaveLoadArray)->bugType = 99;
    copyOfFirst(saved.robotSaveLoadDataArray)->coordinates = std::nullopt;
    copyOfFirst(saved.oreSaveLoadDataArray)->coordinates = std::nullopt;
    (*saved.robotSaveLoadDataArray)[2]->motherBaseID = 7;
    (*saved.robotSaveLoadDataArray)[3]->rotation = std::nullopt;
    (*saved.robotSaveLoadDataArray)[3]->currentFaceDirection = std::nullopt;
    (*saved.baseSaveLoadDataArray)[0]->productionQueueList = std::nullopt;
    // Put at the front, unlike the other null entries, to show that a gap is skipped and does not
    // end the loading of what follows.
    saved.plantSaveLoadDataArray->insert(saved.plantSaveLoadDataArray->begin(), std::nullopt);
    saved.bugSaveLoadArray->push_back(std::nullopt);
    saved.deadBugSaveLoadArray->push_back(std::nullopt);
    saved.robotSaveLoadDataArray->push_back(std::nullopt);
    saved.oreSaveLoadDataArray->push_back(std::nullopt);
    saved.containerSaveLoadArray->push_back(std::nullopt);
    saved.turretFoundationSaveLoadArray->push_back(std::nullopt);
    // Here the whole array is absent and not just an entry; the load must treat that as no trap
    // foundations.
    saved.trapFoundationSaveLoadArray = std::nullopt;
    saved.containerSaveLoadArray->push_back(persistence::ContainerSaveLoad{std::nullopt, 0, false, 0, 100});

    FreshWorld();
    ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved);
    EXPECT_EQ(Components<game::PlantScript>(Battle().GetEnergySourceList()).size(), plants);
    EXPECT_EQ(Components<game::BugEnergySource>(Battle().GetEnergySourceList()).size(), 1u);
    EXPECT_EQ(Battle().GetEnemiesList().size(), bugs);
    // Two entries are expected to be missing: the copy without coordinates and the null one.
    EXPECT_EQ(Battle().GetOreList().size(), saved.oreSaveLoadDataArray->size() - 2);
    EXPECT_TRUE(Battle().listOfContainers.empty());
    EXPECT_TRUE(Battle().trapFoundationList.empty());
    auto loaded = Components<game::MainRobotScript>(Battle().GetListOfRobotObjects());
    // The bad robots were added at the end, so the good ones keep their places and loaded[2] and
    // loaded[3] are the two altered above.
    ASSERT_EQ(loaded.size(), robots);
    EXPECT_EQ(loaded[2]->motherBase.Get(), &Base(0).gameObject()) << "base 7 is not there";
    EXPECT_EQ(loaded[3]->transform().eulerAngles().z, 0) << "no saved turn: the template's";
    EXPECT_EQ(loaded[3]->thisRobotMainMovement->currentFaceDirection, (engine::Vector2{0, 1}));
    EXPECT_TRUE(Base(0).productionQueueList.empty());
    RunFrames(60);
    EXPECT_TRUE(Battle().battleIsActive);
}

// --- Loading and the battle on screen ----------------------------------------------------------

TEST_F(BattleLevelLoading, ALoadRightAfterCreateLevelKeepsTheLoadedBattle) {
    const SerializedLevelData saved = RecordOfABattle(2);
    // Loads once directly after the creation is requested and once three frames later, to catch
    // the creator at different points of its work.
    for (int framesBetween : {0, 3}) {
        SCOPED_TRACE(framesBetween);
        game::GameData::Instance()->generalInt2 = 1;
        game::BattleLevelCreator::Instance()->CreateLevel(0);
        RunFrames(framesBetween);
        ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved);
        EXPECT_FALSE(game::BattleLevelCreator::Instance()->CreationIsPending());
        // Gives a creation that was not really cancelled time to add its level 0 objects or
        // overwrite the loaded state.
        RunFrames(30);
        EXPECT_EQ(Battle().currentLevelID, 2);
        EXPECT_EQ(Battle().levelDifficulty, 0);
        EXPECT_EQ(Battle().baseList.size(), 3u);
        EXPECT_EQ(Battle().GetEnemiesList().size(), saved.bugSaveLoadArray->size());
        EXPECT_EQ(Components<game::PlantScript>(Battle().GetEnergySourceList()).size(),
                  saved.plantSaveLoadDataArray->size());
        // Counts the children of the holder as well as the battle's lists: three bases plus the
        // saved turret foundations. Anything left by the other level would raise the number even
        // if no list mentioned it.
        EXPECT_EQ(game::NamesHolder::Instance()->battleScreenItemsBasesHolder->transform().childCount(),
                  static_cast<int>(3 + saved.turretFoundationSaveLoadArray->size()));
    }
}

TEST_F(BattleLevelLoading, ThePreviousBattleDoesNothingMoreOnceALoadReplacesIt) {
    // In the record the first base is idle with an empty queue, so a robot produced after the load
    // can come only from the battle that was replaced.
    SerializedLevelData saved = RecordOfABattle(0);
    (*saved.baseSaveLoadDataArray)[0]->productionQueueList = nrbf::IntList{};
    (*saved.baseSaveLoadDataArray)[0]->baseIsProducingBot = false;
    // The battle on screen is about to finish a robot.
    game::BaseScript& base = Base(0);
    base.productionQueueList = {2};
    base.baseIsProducingBot = true;
    base.productionTimer = 2.999f;
    // Listens from before the load, so a robot finished during the switch would be caught too.
    game::RecordingEventSink events;
    ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved);
    RunFrames(3);
    EXPECT_TRUE(events.OfType("robotProduced").empty());
    EXPECT_EQ(Battle().GetListOfRobotObjects().size(), saved.robotSaveLoadDataArray->size());
}

TEST_F(BattleLevelLoading, ARefusedRecordLeavesTheBattleOnScreenUntouched) {
    const SerializedLevelData good = RecordOfABattle(1);
    SerializedLevelData noTiles = good;
    noTiles.numberOfColumns = 0;
    SerializedLevelData narrowLand = good;
    // One column is removed together with 112 cells, so the land array agrees with itself and
    // disagrees only with the map size given in the record.
    narrowLand.landTypeArray->columns -= 1;
    narrowLand.landTypeArray->cells.resize(narrowLand.landTypeArray->cells.size() - 112);
    for (const SerializedLevelData* bad : {&noTiles, &narrowLand}) {
        // Recognisable values that a load would overwrite; they must still be there after the
        // refusal.
        Battle().SetEnergy(77);
        Battle().timeScale = 2;
        engine::Time::SetTimeScale(2);
        // Holds references to the objects themselves, since equal counts could hide a battle that
        // was torn down and built again. A reference tests false once its object is gone.
        std::vector<engine::Ref<engine::SceneObject>> before;
        for (auto* list : {&Battle().baseList, &Battle().GetListOfRobotObjects(), &Battle().GetEnemiesList(),
                           &Battle().GetEnergySourceList(), &Battle().GetOreList()})
            before.insert(before.end(), list->begin(), list->end());
        analytics->events.clear();
        engine::Debug::Clear();
        game::RecordingEventSink events;

        EXPECT_FALSE(Loader().LoadLevel(*bad));
        // Lets any destruction or change put off to a later frame take place before the checks.
        RunFrames(2);
        EXPECT_TRUE(analytics->events.empty());
        EXPECT_EQ(engine::Debug::Count("ERROR"), 1u);
        // A refusal is reported through the same event as a successful load, with ok false and a
        // reason, so a listener must not take the event alone as success.
        ASSERT_EQ(events.OfType("levelLoaded").size(), 1u);
        const game::BattleEvent& report = *events.OfType("levelLoaded")[0];
        EXPECT_EQ(std::get<bool>(*report.Find("ok")), false);
        EXPECT_FALSE(std::get<std::string>(*report.Find("reason")).empty());
        std::size_t still = 0;
        for (const auto& object : before) still += object ? 1 : 0;
        EXPECT_EQ(still, before.size()) << "every object of the battle is still there";
        EXPECT_EQ(Battle().Energy(), 77);
        EXPECT_EQ(engine::Time::timeScale(), 2);
        EXPECT_TRUE(Battle().battleIsActive);
        EXPECT_EQ(Battle().currentLevelID, 1);
    }
    // Nor does it stop a creation on its way.
    game::BattleLevelCreator::Instance()->CreateLevel(0);
    // The refusal has to come before the loader cancels a pending creation, otherwise a bad record
    // would leave the player with neither battle.
    EXPECT_FALSE(Loader().LoadLevel(noTiles));
    EXPECT_TRUE(game::BattleLevelCreator::Instance()->CreationIsPending());
}

TEST_F(BattleLevelLoading, TheLoadedBattleRuns) {
    SerializedLevelData saved = RecordOfABattle(0);
    auto& base = *(*saved.baseSaveLoadDataArray)[0];
    base.productionQueueList = nrbf::IntList{{0}};
    base.baseIsProducingBot = true;
    base.productionTimer = 2.5f;
    // Starting from zero makes any energy found at the end of the test something the robots
    // brought in.
    saved.energy = 0;
    saved.numberOfWave = 2;
    // Within the 1.5 s run below the timer goes from 179 to about 180.5, past the 180 s mark, so
    // the wave number must rise from 2 to 3.
    saved.timeUntilNextWave = 179;
    FreshWorld();
    game::RecordingEventSink events;
    ASSERT_TRUE(Loader().LoadLevel(saved)) << game::persistence::LevelLoadProblem(saved);
    game::NamesHolder* names = game::NamesHolder::Instance();
    // The land and cloud meshes are not in the record's object lists, so the load has to build
    // them; empty vertices would mean a battle without ground or clouds.
    EXPECT_FALSE(names->LandMeshObject->GetComponent<engine::MeshHolder>()->vertices.empty());
    EXPECT_FALSE(names->battleScreenCloudObjectBottom->GetComponent<engine::MeshHolder>()->vertices.empty());
    const std::size_t robots = Battle().GetListOfRobotObjects().size();
    const std::size_t bugs = Battle().GetEnemiesList().size();
    std::vector<engine::Vector3> where;
    for (const auto& robot : Battle().GetListOfRobotObjects()) where.push_back(robot->transform().position());

    RunFrames(90);  // 1.5 s: the base finishes its robot, and the wave timer passes 180 s
    EXPECT_EQ(Battle().GetListOfRobotObjects().size(), robots + 1);
    EXPECT_EQ(events.OfType("robotProduced").size(), 1u);
    EXPECT_EQ(game::WaveGeneratorOfLevel(0)->numberOfWave, 3);
    EXPECT_GT(Battle().GetEnemiesList().size(), bugs);
    std::size_t moved = 0;
    // Goes over the positions noted before the run, so the newly produced robot, expected at the
    // end of the list, is not compared.
    for (std::size_t i = 0; i < where.size(); ++i)
        moved += game::PlanarDistance(Battle().GetListOfRobotObjects()[i]->transform().position(), where[i]) >
                 0.1f;
    EXPECT_GT(moved, 2u) << "the robots go about their work";

    // The loaders bring energy home.
    engine::Time::SetTimeScale(3);
    // Stops at the first energy delivered, or after 400 frames of 0.1 s, so the test ends even if
    // no robot brings any.
    for (int i = 0; i < 400 && Battle().Energy() == 0; ++i) world->Frame(0.1f);
    EXPECT_GT(Battle().Energy(), 0);
}

}  // namespace
