// The level checks: every value a loader would index with, size by or divide by is refused with
// one line naming the field when it is outside what the game can hold; what the loader skips or
// falls back on, and every battle the game itself makes, passes.
#include "game/persistence/level_load_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/persistence/level_save_format.h"
#include "tests/game/persistence/sample_records.h"
#include "tests/game/persistence/saved_battle_fixture.h"

namespace {

using game::persistence::LevelLoadProblem;
using game::persistence::SerializedLevelData;
using Change = std::function<void(SerializedLevelData&)>;

// The level the sample record carries and, unless a case says otherwise, the level of the file it
// is said to come from. The two agree, so the other cases get past the comparison that refuses
// currentLevelID 2 in the file of level 3.
constexpr int kLevel = 2;

// Builds a new record on each call, so what one case changes does not reach the next.
SerializedLevelData Loadable() { return test_support::LoadableLevel(7, kLevel); }

// These helpers reach entry i by its position in the array, not by an identifier stored in it, and
// return a reference into l that a change can write through. They dereference both the array and
// the entry without looking, so a case that removes either one resets it directly and must not use
// the helper on it afterwards.
auto& Base(SerializedLevelData& l, std::size_t i) { return *(*l.baseSaveLoadDataArray)[i]; }
auto& Plant(SerializedLevelData& l, std::size_t i) { return *(*l.plantSaveLoadDataArray)[i]; }
auto& Ore(SerializedLevelData& l, std::size_t i) { return *(*l.oreSaveLoadDataArray)[i]; }
auto& Robot(SerializedLevelData& l, std::size_t i) { return *(*l.robotSaveLoadDataArray)[i]; }
auto& Bug(SerializedLevelData& l, std::size_t i) { return *(*l.bugSaveLoadArray)[i]; }
auto& DeadBug(SerializedLevelData& l, std::size_t i) { return *(*l.deadBugSaveLoadArray)[i]; }
auto& Turret(SerializedLevelData& l, std::size_t i) { return *(*l.turretFoundationSaveLoadArray)[i]; }
auto& Trap(SerializedLevelData& l, std::size_t i) { return *(*l.trapFoundationSaveLoadArray)[i]; }

// The other tables rest on this test: they start from the same sample, so a sample refused for a
// reason of its own would make their cases report the wrong field.
TEST(LevelLoadChecks, TheLoadableSampleLoadsFromItsOwnFileAndFromNone) {
    const SerializedLevelData level = Loadable();
    EXPECT_EQ(LevelLoadProblem(level, kLevel), "");
    // With no file level given there is nothing to compare currentLevelID with, and only its own
    // range counts.
    EXPECT_EQ(LevelLoadProblem(level), "");
    // 0 to 4 are the level numbers accepted; 5 is refused in the table below. Record and file get
    // the same number here, so each level is tried in its own file.
    for (int levelID = 0; levelID < 5; ++levelID)
        EXPECT_EQ(LevelLoadProblem(test_support::LoadableLevel(100 + levelID, levelID), levelID), "")
            << levelID;
}

// One refusal: the change that spoils a loadable level, and the line that must come back for it.
struct Refused {
    const char* what;
    Change change;
    // Written without the record's name, which the loop puts in front. A last character of '(' or
    // a space marks the text as only the start of the line: "baseSaveLoadDataArray[1] stands on
    // tile (112, " leaves the row open, since the case does not set it.
    std::string reason;
    // A case that leaves this out is checked against the matching file. The value 3 provokes the
    // mismatch, and nullopt drops the comparison, so that currentLevelID 5 is reported for its
    // range instead.
    std::optional<int> fileLevelID = kLevel;
};

// Each case spoils a level that otherwise passes, and one line comes back, so the line must name
// the field that was changed. A new case has to leave the rest of the level within range, or
// another field could be reported in its place.
TEST(LevelLoadChecks, RefusesEveryValueOutsideWhatTheGameHoldsInOneLineNamingTheField) {
    // NaN compares false with every bound, so a test such as "below 0" would let it through; it
    // needs the separate check for finite numbers.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Positive infinity is not below 0 either, so for a timer with only a lower bound the finite
    // check is what refuses it.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::string root = "SerializedLevelData.";
    // Ranges are printed with both ends included, so 15 is the first terrain type past "0 to 14".
    // Grid sizes are given as columns x rows: 112 x 111 is one row short, and 27 x 28 one column
    // short of the fog grid, whose side of 28 is a quarter of the map's 112. The top of
    // turretLevel depends on the entry: 6 for entry 0, but 3 for entry 3.
    const std::vector<Refused> cases = {
        // The level and the map.
        {"a battle of another level's file", [](auto&) {}, "currentLevelID is 2 in the file of level 3", 3},
        {"a level past the last", [](auto& l) { l.currentLevelID = 5; },
         "currentLevelID is 5, outside 0 to 4", std::nullopt},
        {"NaN in a robot's position", [&](auto& l) { (*Robot(l, 1).coordinates)[1] = kNaN; },
         "robotSaveLoadDataArray[1].coordinates[1]: not a finite number"},
        {"an infinite wave timer", [&](auto& l) { l.timeUntilNextWave = kInfinity; },
         "timeUntilNextWave: not a finite number"},
        {"a narrower map", [](auto& l) { l.numberOfColumns = 8; }, "numberOfColumns is 8, not 112"},
        {"a taller map", [](auto& l) { l.numberOfRows = 113; }, "numberOfRows is 113, not 112"},
        {"tiles of two units", [](auto& l) { l.sizeOfOneTileInGameUnits = 2; },
         "sizeOfOneTileInGameUnits is 2, not 1"},
        // The grids.
        {"no terrain", [](auto& l) { l.landTypeArray.reset(); }, "landTypeArray is absent"},
        {"a terrain row short", [](auto& l) { l.landTypeArray.emplace(112, 111); },
         "landTypeArray is 112 x 111 where the map needs 112 x 112"},
        {"a rotation grid of another map", [](auto& l) { l.landRotationArray.emplace(8, 8); },
         "landRotationArray is 8 x 8 where the map needs 112 x 112"},
        {"a fog column short", [](auto& l) { l.cloudCellArray.emplace(27, 28); },
         "cloudCellArray is 27 x 28 where the map needs 28 x 28"},
        {"terrain type 15",
         [](auto& l) { l.landTypeArray->At(1, 2) = static_cast<game::LandTypes::LandType>(15); },
         "landTypeArray[1,2] is 15, outside 0 to 14"},
        {"cloud type 7",
         [](auto& l) { l.cloudCellArray->At(0, 1)->cloudType = static_cast<game::CloudCell::CloudType>(7); },
         "cloudCellArray[0,1].cloudType is 7, outside 0 to 6"},
        {"a fifth quarter turn", [](auto& l) { l.cloudCellArray->At(3, 4)->cloudRotation = 4; },
         "cloudCellArray[3,4].cloudRotation is 4, outside 0 to 3"},
        {"a negative turn", [](auto& l) { l.cloudCellArray->At(27, 27)->cloudRotation = -1; },
         "cloudCellArray[27,27].cloudRotation is -1, outside 0 to 3"},
        {"a missing fog cell", [](auto& l) { l.cloudCellArray->At(3, 4).reset(); },
         "cloudCellArray[3,4] is absent"},
        // The battle's values.
        {"a negative search coefficient", [](auto& l) { l.coefficientForPingTime = -1; },
         "coefficientForPingTime is -1, below 0"},
        {"a battle clock below 0", [](auto& l) { l.timeSinceRoundStart = -0.5f; },
         "timeSinceRoundStart is -0.5, below 0"},
        {"three turret levels", [](auto& l) { l.turretLevel->pop_back(); },
         "turretLevel has 3 entries, not 4"},
        {"a cannon past its seven levels", [](auto& l) { (*l.turretLevel)[0] = 7; },
         "turretLevel[0] is 7, outside 0 to 6"},
        {"an energy generator past its four levels", [](auto& l) { (*l.turretLevel)[3] = 4; },
         "turretLevel[3] is 4, outside 0 to 3"},
        {"a negative turret level", [](auto& l) { (*l.turretLevel)[1] = -1; },
         "turretLevel[1] is -1, outside 0 to 6"},
        {"a bug seen in the future", [](auto& l) { l.timeSinceLastBugAppearance = -3; },
         "timeSinceLastBugAppearance is -3, below 0"},
        {"production speed level 3", [](auto& l) { l.levelOfProductionSpeed = 3; },
         "levelOfProductionSpeed is 3, outside 0 to 2"},
        {"six robot levels", [](auto& l) { l.levelOfThisBot->push_back(0); },
         "levelOfThisBot has 6 entries, not 5"},
        {"a builder at level 5", [](auto& l) { (*l.levelOfThisBot)[4] = 5; },
         "levelOfThisBot[4] is 5, outside 0 to 4"},
        {"a flat camera position", [](auto& l) { l.cameraHolderPos->pop_back(); },
         "cameraHolderPos has 2 entries, not 3"},
        {"a wave before the first", [](auto& l) { l.numberOfWave = -1; }, "numberOfWave is -1, below 0"},
        {"a wave timer below 0", [](auto& l) { l.timeUntilNextWave = -1; },
         "timeUntilNextWave is -1, below 0"},
        {"a container timer below 0", [](auto& l) { l.containerManagerTimer = -2; },
         "containerManagerTimer is -2, below 0"},
        // The bases.
        {"no bases", [](auto& l) { l.baseSaveLoadDataArray.reset(); }, "baseSaveLoadDataArray is absent"},
        {"two bases", [](auto& l) { l.baseSaveLoadDataArray->pop_back(); },
         "baseSaveLoadDataArray has 2 entries, not 3"},
        {"a null base", [](auto& l) { (*l.baseSaveLoadDataArray)[1].reset(); },
         "baseSaveLoadDataArray[1] is absent"},
        {"base 3", [](auto& l) { Base(l, 2).baseID = 3; },
         "baseSaveLoadDataArray[2].baseID is 3, outside 0 to 2"},
        {"base 0 twice", [](auto& l) { Base(l, 2).baseID = 0; },
         "baseSaveLoadDataArray[2].baseID is 0, as is baseSaveLoadDataArray[0].baseID"},
        {"a base without a position", [](auto& l) { Base(l, 0).coordinates.reset(); },
         "baseSaveLoadDataArray[0].coordinates is absent"},
        {"a base off the map", [](auto& l) { Base(l, 1).thisBaseColumn = 112; },
         "baseSaveLoadDataArray[1] stands on tile (112, "},
        {"robot kind 5 in a queue",
         [](auto& l) {
             // Kind 0 is allowed, so the check has to go past the first entry and name index 1,
             // where the 5 stands.
             Base(l, 1).productionQueueList->values = {0, 5};
         },
         "baseSaveLoadDataArray[1].productionQueueList[1] is 5, outside 0 to 4"},
        {"a production timer below 0", [](auto& l) { Base(l, 0).productionTimer = -0.25f; },
         "baseSaveLoadDataArray[0].productionTimer is -0.25, below 0"},
        {"a buy-sign timer below 0", [](auto& l) { Base(l, 2).checkIfCanShowBuyBasePopUpTimer = -1; },
         "baseSaveLoadDataArray[2].checkIfCanShowBuyBasePopUpTimer is -1, below 0"},
        {"a base of no hit points at most", [](auto& l) { Base(l, 1).baseMaxHp = 0; },
         "baseSaveLoadDataArray[1].baseMaxHp is 0, not above 0"},
        {"an attack timer below 0", [](auto& l) { Base(l, 1).baseHasbeenAttackedTimer = -1; },
         "baseSaveLoadDataArray[1].baseHasbeenAttackedTimer is -1, below 0"},
        // Plants and ore.
        {"a plant placed in four dimensions", [](auto& l) { Plant(l, 0).coordinates->push_back(0); },
         "plantSaveLoadDataArray[0].coordinates has 4 entries, not 3"},
        {"more stages than the kind grows",
         [](auto& l) {
             // The top of maxStage depends on the kind, so the case sets the kind as well: kind 2
             // allows 0 to 3, and 4 is one too many. With the sample's own kind the expected bound
             // could differ.
             Plant(l, 3).plantType = 2;
             Plant(l, 3).maxStage = 4;
         },
         "plantSaveLoadDataArray[3].maxStage is 4, outside 0 to 3"},
        {"a stage past the plant's",
         [](auto& l) {
             // Here maxStage is acceptable and stage is the value at fault: 4 is one past this
             // plant's own 3. All three values are set so that the expected line does not hang on
             // what the sample holds.
             Plant(l, 1).plantType = 1;
             Plant(l, 1).maxStage = 3;
             Plant(l, 1).stage = 4;
         },
         "plantSaveLoadDataArray[1].stage is 4, outside 0 to 3"},
        {"a negative stage", [](auto& l) { Plant(l, 2).stage = -1; },
         "plantSaveLoadDataArray[2].stage is -1, outside 0 to "},
        {"a plant younger than new", [](auto& l) { Plant(l, 5).existenceTime = -1; },
         "plantSaveLoadDataArray[5].existenceTime is -1, below 0"},
        {"a plant off the map", [](auto& l) { Plant(l, 4).plantRow = -1; },
         "plantSaveLoadDataArray[4] stands on tile ("},
        {"ore off the map", [](auto& l) { Ore(l, 1).thisOreRow = 112; },
         "oreSaveLoadDataArray[1] stands on tile ("},
        {"ore stage 4", [](auto& l) { Ore(l, 2).stage = 4; },
         "oreSaveLoadDataArray[2].stage is 4, outside 0 to 3"},
        {"a deposit owing ore", [](auto& l) { Ore(l, 0).currentOre = -3; },
         "oreSaveLoadDataArray[0].currentOre is -3, below 0"},
        // Robots.
        {"robot kind 5", [](auto& l) { Robot(l, 0).robotTypeID = 5; },
         "robotSaveLoadDataArray[0].robotTypeID is 5, outside 0 to 4"},
        {"a robot at level 9", [](auto& l) { Robot(l, 3).thisRobotLevel = 9; },
         "robotSaveLoadDataArray[3].thisRobotLevel is 9, outside 0 to 4"},
        {"a robot's cloud timer below 0", [](auto& l) { Robot(l, 2).pingForCloudTimer = -1; },
         "robotSaveLoadDataArray[2].pingForCloudTimer is -1, below 0"},
        {"a robot of no health at most", [](auto& l) { Robot(l, 4).thisRobotMaxHealth = 0; },
         "robotSaveLoadDataArray[4].thisRobotMaxHealth is 0, not above 0"},
        {"a robot that cannot move", [](auto& l) { Robot(l, 1).maxSpeed = 0; },
         "robotSaveLoadDataArray[1].maxSpeed is 0, not above 0"},
        {"a robot facing in three dimensions",
         [](auto& l) { Robot(l, 2).currentFaceDirection->push_back(0); },
         "robotSaveLoadDataArray[2].currentFaceDirection has 3 entries, not 2"},
        // Bugs, dead and alive.
        {"a bug of no health at most", [](auto& l) { Bug(l, 0).maxHealth = 0; },
         "bugSaveLoadArray[0].maxHealth is 0, not above 0"},
        {"a bug walking backwards", [](auto& l) { Bug(l, 2).maxSpeed = -1; },
         "bugSaveLoadArray[2].maxSpeed is -1, not above 0"},
        {"a bug whose body drains energy", [](auto& l) { Bug(l, 1).energyAfterDeath = -4; },
         "bugSaveLoadArray[1].energyAfterDeath is -4, below 0"},
        {"a bug's discovery timer below 0", [](auto& l) { Bug(l, 1).discoveredPingTimer = -1; },
         "bugSaveLoadArray[1].discoveredPingTimer is -1, below 0"},
        {"a bug alive for less than nothing", [](auto& l) { Bug(l, 0).timeThisBugIsAlive = -1; },
         "bugSaveLoadArray[0].timeThisBugIsAlive is -1, below 0"},
        {"a body owing energy", [](auto& l) { DeadBug(l, 1).energyleft = -1; },
         "deadBugSaveLoadArray[1].energyleft is -1, below 0"},
        {"a body with a flat rotation", [](auto& l) { DeadBug(l, 0).rotation->resize(2); },
         "deadBugSaveLoadArray[0].rotation has 2 entries, not 3"},
        // Turret and trap foundations.
        {"turret kind 4", [](auto& l) { Turret(l, 1).selectedTurretID = 4; },
         "turretFoundationSaveLoadArray[1].selectedTurretID is 4, outside 0 to 3"},
        {"a turret of no hit points at most", [](auto& l) { Turret(l, 0).thisTurretCurrentMaxHP = 0; },
         "turretFoundationSaveLoadArray[0].thisTurretCurrentMaxHP is 0, not above 0"},
        {"a turret foundation off the map", [](auto& l) { Turret(l, 0).thisTurretFoundationRow = 200; },
         "turretFoundationSaveLoadArray[0] stands on tile ("},
        {"trap kind 3", [](auto& l) { Trap(l, 0).selectedTrapID = 3; },
         "trapFoundationSaveLoadArray[0].selectedTrapID is 3, outside 0 to 2"},
        {"a trap of no hit points at most", [](auto& l) { Trap(l, 1).thisTrapMaxHP = -70; },
         "trapFoundationSaveLoadArray[1].thisTrapMaxHP is -70, not above 0"},
        {"a trap's buy-sign timer below 0", [](auto& l) { Trap(l, 1).checkIfCanShowBuyTrapPopUpTimer = -1; },
         "trapFoundationSaveLoadArray[1].checkIfCanShowBuyTrapPopUpTimer is -1, below 0"},
        {"a trap foundation at a negative column", [](auto& l) { Trap(l, 0).col = -1; },
         "trapFoundationSaveLoadArray[0] stands on tile (-1, "},
    };
    for (const Refused& c : cases) {
        // All cases share the expectations below, so the trace is what tells which one failed.
        SCOPED_TRACE(c.what);
        SerializedLevelData level = Loadable();
        // The change comes after the level is built and before the check, so the check sees
        // exactly one spoilt record.
        c.change(level);
        const std::string problem = LevelLoadProblem(level, c.fileLevelID);
        // Tiles are named with both coordinates; the cases give the start of the line.
        if (c.reason.ends_with('(') || c.reason.ends_with(' '))
            EXPECT_EQ(problem.rfind(root + c.reason, 0), 0u) << problem;
        else
            EXPECT_EQ(problem, root + c.reason);
        // For the cases that give only the start of the line, the comparison above says nothing
        // about the rest of it; this holds the whole message to a single line.
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
}

// What the game itself can hold at the edges of its ranges, and what the loader skips or falls
// back on rather than refusing the battle.
TEST(LevelLoadChecks, PassesWhatTheGameReachesAndWhatTheLoaderSkips) {
    // The counterpart of the refusals: values at the edge of a range, or odd ones the loader copes
    // with. A check made stricter than the loader needs would turn away a playable battle, and one
    // of these cases would fail.
    const std::vector<std::pair<const char*, Change>> cases = {
        {"every upgrade at its top",
         [](auto& l) {
             // The last accepted values. One step more is refused in the table above: 7 for turret
             // entry 0, 4 for entry 3, 5 for a robot level and 3 for the production speed.
             l.turretLevel = std::vector<std::int32_t>{6, 6, 6, 3};
             l.levelOfThisBot = std::vector<std::int32_t>{4, 4, 4, 4, 4};
             l.levelOfProductionSpeed = 2;
             // A robot carries a level of its own besides the upgrade levels in levelOfThisBot,
             // with the same top of 4.
             Robot(l, 2).thisRobotLevel = 4;
         }},
        {"no robot made yet: the search coefficient is still 0",
         [](auto& l) { l.coefficientForPingTime = 0; }},
        {"a ruin and a base under construction at 0 hit points",
         [](auto& l) {
             // Neither bought nor built is the ruin; bought but not yet built is the base under
             // construction.
             Base(l, 1).baseIsBought = Base(l, 1).baseIsBuilt = false;
             Base(l, 2).baseIsBought = true;
             Base(l, 2).baseIsBuilt = false;
             // Only the current hit points may be 0. baseMaxHp stays as the sample has it, because
             // a maximum of 0 is refused.
             Base(l, 1).baseCurrentHP = Base(l, 2).baseCurrentHP = 0;
         }},
        {"a sleeping bug standing still, a slowed one",
         [](auto& l) {
             // The current speed may be 0 while the bug sleeps; maxSpeed is the one that must be
             // above 0.
             Bug(l, 1).currentSpeedValue = 0;
             // The bound is 0 itself, not 1, so a fraction such as 0.4 is enough.
             Bug(l, 2).maxSpeed = 0.4f;
         }},
        {"a fuse burnt past 0 by the trap that went off",
         [](auto& l) { Trap(l, 0).timeUntilExplosion = -0.05f; }},
        {"a plant grown to its last stage, one of no stages",
         [](auto& l) {
             // Stages count from 0, so the last of maxStage stages is maxStage - 1. This needs a
             // sample plant with at least one stage: a maxStage of 0 would give -1, which is
             // refused.
             Plant(l, 0).stage = Plant(l, 0).maxStage - 1;
             // With no stages the range shrinks to 0 to 0, and stage 0 still lies in it.
             Plant(l, 1).maxStage = Plant(l, 1).stage = 0;
         }},
        {"empty deposits and an emptied body",
         [](auto& l) {
             // Nothing left is allowed, owing is not: 0 passes where -3 is refused. The same holds
             // for the body's energy below, where -1 is refused.
             Ore(l, 0).currentOre = 0;
             // The last ore stage; 4 is refused.
             Ore(l, 0).stage = 3;
             DeadBug(l, 0).energyleft = 0;
         }},
        {"negative zero timers", [](auto& l) { Base(l, 0).productionTimer = l.timeSinceRoundStart = -0.0f; }},
        {"any rotation value of a tile", [](auto& l) { l.landRotationArray->At(5, 6) = -7; }},
        {"no trap array", [](auto& l) { l.trapFoundationSaveLoadArray.reset(); }},
        // Absent arrays and lists are the loader's defaults: none of the kind, zero levels, an
        // empty queue, no rotation, an entry without a place skipped.
        {"absent arrays of objects and of levels",
         [](auto& l) {
             // Not every array may be missing: landTypeArray and baseSaveLoadDataArray are refused
             // when absent, while these four may be.
             l.plantSaveLoadDataArray.reset();
             l.turretFoundationSaveLoadArray.reset();
             // Absent and short are different things: without the array the level passes, but a
             // turretLevel of three entries is refused. The same goes for cameraHolderPos with
             // two.
             l.turretLevel.reset();
             l.cameraHolderPos.reset();
         }},
        {"absent lists and arrays inside entries",
         [](auto& l) {
             // What may be missing depends on the entry: a container without coordinates passes, a
             // base without them is refused.
             Base(l, 0).productionQueueList.reset();
             Robot(l, 0).rotation.reset();
             Bug(l, 2).currentMoveIncrementDirection.reset();
             (*l.containerSaveLoadArray)[1]->coordinates.reset();
         }},
        {"null entries",
         [](auto& l) {
             (*l.plantSaveLoadDataArray)[0].reset();
             (*l.robotSaveLoadDataArray)[3].reset();
             (*l.bugSaveLoadArray)[1].reset();
             (*l.trapFoundationSaveLoadArray)[0].reset();
         }},
        {"identifiers naming no template",
         [](auto& l) {
             // Unlike robotTypeID, selectedTurretID or selectedTrapID, these identifiers have no
             // range of their own in the checks, so 99 and -3 pass.
             Bug(l, 0).bugID = 99;
             DeadBug(l, 1).bugType = -3;
             // Kind 11 has no stage limit to hold maxStage against, so 40 passes here although
             // kind 2 is refused at 4. Both lines are needed to show this.
             Plant(l, 2).plantType = 11;
             Plant(l, 2).maxStage = 40;
             (*l.containerSaveLoadArray)[0]->type = 5;
         }},
        {"a mother base that does not exist", [](auto& l) { Robot(l, 0).motherBaseID = 7; }},
        {"difficulty 5, which loads as medium", [](auto& l) { l.levelDifficulty = 5; }},
        {"negative energy, ore and score, which the setters store as 0",
         [](auto& l) {
             // These three are not held to "below 0" as the timers and the ore of a deposit are,
             // so a change to the checks must leave them out.
             l.energy = -5;
             l.ore = -1;
             l.battleScore = -100;
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        SerializedLevelData level = Loadable();
        change(level);
        // Checked with the matching file level, so the comparison of levels takes part here too.
        EXPECT_EQ(LevelLoadProblem(level, kLevel), "");
    }
}

// Every level's battle as the game would save it, fresh and after a few seconds of play with a
// robot of every kind, a dead bug and the upgrades at their tops, passes the checks, as it was
// built and as it reads back from its bytes.
class LevelLoadChecksOfBattles : public game_test::SavedBattleFixture {};

// A failed ASSERT leaves the whole test, so the levels after the failing one are not tried; the
// trace names the level reached.
TEST_F(LevelLoadChecksOfBattles, EveryLevelsBattleAsTheGameSavesItPasses) {
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The second argument runs 0, 1, 2, 0, 1 over the five levels, so each of its three values
        // is used at least once.
        Create(level, level % 3);
        // Taken before any frame has run or anything has been placed, so it shows the battle just
        // as it was created.
        const SerializedLevelData fresh = Saver().GetSerializedCopyOfGameData();
        EXPECT_EQ(LevelLoadProblem(fresh, level), "");

        // With one argument this is the fixture's Base, which gives a live base of the running
        // battle; the helper of the same name above works on a saved record.
        game::BaseScript& home = Base(0);
        // Places one robot of each kind from 0 to 4, the whole range that robotTypeID may hold.
        for (int kind = 0; kind < 5; ++kind) home.PlaceRobotOfThisType(kind);
        // The queue holds both ends of the allowed range, 4 and 0, and is not in order.
        home.productionQueueList = {4, 0, 3};
        // The upgrades are set straight on the battle, before the frames run and before the second
        // save, so that the save carries the top of each range.
        Battle().levelOfProductionSpeed = 2;
        Battle().levelOfThisBot = {4, 4, 4, 4, 4};
        Battle().turretLevel = {6, 6, 6, 3};
        Base(1).BaseWasBought();
        game::MainBugScript* doomed = AddHeldBug(12, {3, 3, 0});
        // The bug is used on the next line, so the test has to stop here if none was added.
        ASSERT_NE(doomed, nullptr);
        // The damage is meant to kill at one blow. Whether a body was left is not assumed but
        // checked after the frames, by the size of deadBugSaveLoadArray.
        doomed->TryToTakeDamage(100000, nullptr);
        RunFrames(120);

        const SerializedLevelData played = Saver().GetSerializedCopyOfGameData();
        // Both arrays are dereferenced below, which is undefined on an empty optional, so the test
        // must end here if either is absent.
        ASSERT_TRUE(played.robotSaveLoadDataArray && played.deadBugSaveLoadArray);
        // The size is only a lower bound: the five robots placed must be there, and more may have
        // joined them during the frames. Without the two size checks the level could pass with
        // nothing of these kinds in it.
        EXPECT_GE(played.robotSaveLoadDataArray->size(), 5u);
        EXPECT_GE(played.deadBugSaveLoadArray->size(), 1u);
        EXPECT_EQ(LevelLoadProblem(played, level), "");
        // The battle goes through its bytes and is checked again, because a loader gets the record
        // as read and not as it was built.
        auto back = game::persistence::ReadLevelSave(game::persistence::WriteLevelSave(played));
        // Value() is used on the next line, so a failed read ends the test here with its message.
        ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
        EXPECT_EQ(LevelLoadProblem(back.Value(), level), "");
    }
}

}  // namespace
