/*
 * Builds whole save records from a seed, with SampleRng as the only source of variation.
 * SampleLevel draws most fields independently, so its objects can contradict themselves;
 * LoadableLevel ties related fields together and takes several limits from the game's data tables;
 * SampleProfile mixes drawn values with fixed extremes. Adding, removing or moving one draw shifts
 * the values of the fields drawn after it, so a test that relies on a certain seed can change its
 * outcome.
 */
#pragma once
// Save records filled with fixed pseudo-random content of every kind a field can hold:
// ordinary and extreme numbers, negative zero, subnormals, non-ASCII strings, null and empty
// arrays, null entries, lists of several lengths. Shared by the round-trip, interop and fuzz-seed
// code and by the serialiser benchmark. LoadableLevel is a level the game could resume: every
// value within what the level checks allow.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "game/core/bot_data.h"
#include "game/core/serialized_game_data.h"
#include "game/core/trap_data.h"
#include "game/core/turret_data.h"
#include "game/field/plant_kinds.h"
#include "game/persistence/serialized_level_data.h"

namespace test_support {

// Linear congruential generator on 32 bits: unsigned arithmetic wraps modulo 2^32, so the sequence
// follows from the seed alone. The helpers differ in how many draws they take, and for the float
// helpers that number depends on the value drawn.
class SampleRng {
public:
    explicit SampleRng(std::uint32_t seed) : state_(seed) {}
    // The new state is also the result: seed 0 gives 1013904223 first, and seed 1 gives
    // 1015568748.
    std::uint32_t Next() { return state_ = state_ * 1664525u + 1013904223u; }
    // high is exclusive and must be greater than low: Int(-5, 5) gives -5 to 4, while equal bounds
    // would divide by zero. The span high - low has to fit in an int32, as it is computed signed
    // before the cast.
    std::int32_t Int(std::int32_t low, std::int32_t high) {
        return low + static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(high - low));
    }
    // Bit 16 is read because the lowest bit merely alternates: with an odd multiplier and an odd
    // increment, an even state is followed by an odd one and the reverse.
    bool Bool() { return ((Next() >> 16) & 1) == 1; }
    // Two draws fill the upper and lower halves, so the sign bit can be set and negative numbers
    // occur too.
    std::int64_t Long() { return static_cast<std::int64_t>((std::uint64_t{Next()} << 32) | Next()); }
    // Finite floats only: level records refuse anything else.
    float Float() {
        // Four of the sixteen remainders give special values. Cases 0, 2 and 3 use up this one
        // draw; the others take a second one through Int.
        switch (Next() % 16) {
            case 0: return -0.0f;
            // Multiples of the smallest subnormal, from 1 to 999 times, which are still far below
            // the smallest normal float.
            case 1: return std::numeric_limits<float>::denorm_min() * static_cast<float>(Int(1, 1000));
            case 2: return std::numeric_limits<float>::max();
            case 3: return std::numeric_limits<float>::lowest();
            // Gives -1953.125 up to just under 1953.125 in steps of 1/1024. The integers stay
            // below 2^24 and the divisor is a power of two, so each result is exact.
            default: return static_cast<float>(Int(-2000000, 2000000)) / 1024.0f;
        }
    }
    // Finite and not negative, with a fractional part: timers and amounts.
    float Seconds(std::int32_t whole) { return static_cast<float>(Int(0, whole * 256)) / 256.0f; }
    // Any bits, NaNs with payloads and infinities included.
    float AnyFloat() {
        switch (Next() % 8) {
            case 0: return std::numeric_limits<float>::quiet_NaN();
            case 1: return std::numeric_limits<float>::infinity();
            case 2: return -std::numeric_limits<float>::infinity();
            case 3: {
                // Exponent bits all set and a non-zero mantissa make this a NaN with a payload of
                // its own. The bits are copied because a numeric conversion would give an ordinary
                // number.
                const std::uint32_t bits = 0x7fa54321u;
                float f;
                std::memcpy(&f, &bits, 4);
                return f;
            }
            // Half of the remainders end up here and draw again, so finite values, negative zero
            // and subnormals occur as well.
            default: return Float();
        }
    }

private:
    std::uint32_t state_;
};

// Sizes for SampleLevel. The columns and rows set the grids and also bound the tile positions
// drawn for objects, so both must be at least 1. A count of 0 leaves its array present but empty,
// as turretFoundations does by default.
struct LevelCounts {
    std::int32_t columns = 112;
    std::int32_t rows = 112;
    int plants = 100;
    int ores = 45;
    int robots = 200;
    int bugs = 300;
    int deadBugs = 50;
    int containers = 4;
    int turretFoundations = 0;
    int trapFoundations = 25;
};

// The count is cast to an unsigned size, so it must not be negative.
inline std::vector<float> SampleFloats(SampleRng& rng, int n) {
    std::vector<float> values(static_cast<std::size_t>(n));
    for (float& v : values) v = rng.Float();
    return values;
}

// Draws a level that exercises the format without being matched up for play: Float can put the
// largest float into a coordinate, for example. The object arrays are emplaced before their loops,
// so a count of 0 gives an empty array and not a null one.
inline game::persistence::SerializedLevelData SampleLevel(std::uint32_t seed, const LevelCounts& n = {}) {
    using namespace game::persistence;
    using game::CloudCell;
    using game::LandTypes;
    SampleRng rng(seed);
    SerializedLevelData level;
    // The Cyrillic letters and the long dash take several bytes each in UTF-8, so byte length and
    // character count differ here.
    level.whatVersionWasTheGameWhenTheSaveWasMade = "0.1.0 — сохранение";
    level.levelDifficulty = 1;
    level.currentLevelID = 2;
    level.numberOfColumns = n.columns;
    level.numberOfRows = n.rows;
    level.sizeOfOneTileInGameUnits = 1.0f;
    // One cloud cell per 4 x 4 tiles: 112 x 112 gives 28 x 28, and the 8 x 4 level of the dump
    // test gives 2 x 1. The division rounds down, so a side below 4 leaves no cells.
    level.cloudCellArray.emplace(n.columns / 4, n.rows / 4);
    for (auto& cell : level.cloudCellArray->cells) {
        // Items in braces are evaluated from left to right, so the type is drawn before the second
        // value; ordinary function arguments would leave that order open.
        cell = CloudCell{static_cast<CloudCell::CloudType>(rng.Int(0, 7)), rng.Int(0, 4)};
    }
    level.landTypeArray.emplace(n.columns, n.rows);
    level.landRotationArray.emplace(n.columns, n.rows);
    // A single index serves both grids because they have just been given the same size. Type and
    // rotation are drawn in turn for each tile.
    for (std::size_t i = 0; i < level.landTypeArray->cells.size(); ++i) {
        level.landTypeArray->cells[i] = static_cast<LandTypes::LandType>(rng.Int(0, 15));
        level.landRotationArray->cells[i] = rng.Int(-5, 5);
    }
    level.coefficientForPingTime = rng.Float();
    level.battleScore = rng.Int(0, 1 << 30);
    level.timeSinceRoundStart = rng.Float();
    // Fixed, not drawn: the dump test looks for this array as [0, 1, 2, 3] and for currentLevelID
    // as 2.
    level.turretLevel = std::vector<std::int32_t>{0, 1, 2, 3};
    level.timeScale = 2.0f;
    level.timeSinceLastBugAppearance = rng.Float();
    level.levelOfProductionSpeed = 3;
    level.levelOfThisBot = std::vector<std::int32_t>{4, 3, 2, 1, 0};
    level.energy = rng.Int(0, 10000);
    level.ore = rng.Int(0, 10000);
    level.cameraHolderPos = SampleFloats(rng, 3);

    const char* names[] = {"Base 1", "Основа 2", "ベース 3"};
    // Queue lengths of the three bases: several entries, none and one. The second base thus has a
    // list that is present but empty.
    const std::size_t queues[] = {5, 0, 1};
    level.baseSaveLoadDataArray.emplace();
    for (int i = 0; i < 3; ++i) {
        BaseSaveLoadData base;
        base.coordinates = SampleFloats(rng, 3);
        base.rotation = SampleFloats(rng, 3);
        base.localScale = SampleFloats(rng, 3);
        base.baseName = names[i];
        base.baseID = i;
        base.thisBaseColumn = rng.Int(0, n.columns);
        base.thisBaseRow = rng.Int(0, n.rows);
        base.productionQueueList.emplace();
        for (std::size_t k = 0; k < queues[i]; ++k) base.productionQueueList->values.push_back(rng.Int(0, 5));
        base.baseIsProducingBot = rng.Bool();
        base.productionTimer = rng.Float();
        base.checkIfCanShowBuyBasePopUpTimer = rng.Float();
        base.buyBaseSignIsShown = rng.Bool();
        base.baseIsBought = true;
        base.baseIsBuilt = rng.Bool();
        base.baseIsDiscovered = rng.Bool();
        base.baseCurrentHP = rng.Int(0, 1000);
        base.baseMaxHp = 1000;
        base.baseHasbeenAttackedTimer = rng.Float();
        base.baseIsUnderAttackRightNow = rng.Bool();
        level.baseSaveLoadDataArray->push_back(base);
    }
    level.plantSaveLoadDataArray.emplace();
    for (int i = 0; i < n.plants; ++i) {
        PlantSaveLoad plant;
        plant.coordinates = SampleFloats(rng, 3);
        plant.rotation = SampleFloats(rng, 3);
        plant.localScale = SampleFloats(rng, 3);
        plant.plantType = rng.Int(0, 6);
        plant.wasAttacked = rng.Bool();
        // Drawn apart from stage, so a plant may be past its last stage, for example maxStage 1
        // with stage 4. LoadableLevel keeps stage below maxStage.
        plant.maxStage = rng.Int(1, 5);
        plant.stage = rng.Int(0, 5);
        plant.existenceTime = rng.Float();
        plant.timeToChangeOneStage = rng.Float();
        plant.randomGrowTimeCoefficient = rng.Float();
        plant.plantColumn = rng.Int(0, n.columns);
        plant.plantRow = rng.Int(0, n.rows);
        level.plantSaveLoadDataArray->push_back(plant);
    }
    level.oreSaveLoadDataArray.emplace();
    for (int i = 0; i < n.ores; ++i) {
        OreSaveLoad ore;
        ore.coordinates = SampleFloats(rng, 3);
        ore.thisOreColumn = rng.Int(0, n.columns);
        ore.thisOreRow = rng.Int(0, n.rows);
        ore.oreToStage2From1 = rng.Int(0, 100);
        ore.oreToStage1From0 = rng.Int(0, 100);
        ore.currentOre = rng.Int(0, 300);
        ore.stage = rng.Int(0, 3);
        ore.oreIsDiscovered = rng.Bool();
        level.oreSaveLoadDataArray->push_back(ore);
    }
    level.robotSaveLoadDataArray.emplace();
    for (int i = 0; i < n.robots; ++i) {
        RobotSaveLoad robot;
        robot.coordinates = SampleFloats(rng, 3);
        robot.rotation = SampleFloats(rng, 3);
        robot.localScale = SampleFloats(rng, 3);
        // Gives 0 to 2, the IDs of the three bases above.
        robot.motherBaseID = rng.Int(0, 3);
        robot.robotTypeID = rng.Int(0, 5);
        robot.thisRobotLevel = rng.Int(0, 4);
        robot.pingForCloudTimer = rng.Float();
        robot.thisRobotCurrentHealth = rng.Int(1, 100);
        robot.thisRobotMaxHealth = 100;
        robot.thisRobotAttack = rng.Int(0, 10);
        robot.maxSpeed = rng.Float();
        robot.acceleration = rng.Float();
        robot.currentSpeedValue = rng.Float();
        robot.currentMoveIncrementDirection = SampleFloats(rng, 2);
        robot.currentFaceDirection = SampleFloats(rng, 2);
        level.robotSaveLoadDataArray->push_back(robot);
    }
    level.bugSaveLoadArray.emplace();
    for (int i = 0; i < n.bugs; ++i) {
        BugSaveLoad bug;
        bug.coordinates = SampleFloats(rng, 3);
        bug.rotation = SampleFloats(rng, 3);
        bug.localScale = SampleFloats(rng, 3);
        bug.bugID = rng.Int(10, 64);
        // All 64 bits are drawn, so a serialiser that narrows the number to 32 bits would show up.
        bug.bugUniqueNumber = rng.Long();
        bug.maxHealth = rng.Int(1, 500);
        bug.thisBugAttack = rng.Int(0, 30);
        bug.energyAfterDeath = rng.Int(0, 50);
        bug.waypointDistance = rng.Float();
        // Independent of maxHealth, so current health can be above it, for example 400 with a
        // maximum of 20.
        bug.thisBugCurrentHealth = rng.Int(0, 500);
        bug.thisBugWasDiscovered = rng.Bool();
        bug.discoveredPingTimer = rng.Float();
        bug.thisbugHasAttackedABase = rng.Bool();
        bug.timeThisBugIsAlive = rng.Float();
        bug.maxSpeed = rng.Float();
        bug.acceleration = rng.Float();
        bug.currentSpeedValue = rng.Float();
        bug.currentMoveIncrementDirection = SampleFloats(rng, 2);
        bug.currentFaceDirection = SampleFloats(rng, 2);
        level.bugSaveLoadArray->push_back(bug);
    }
    level.deadBugSaveLoadArray.emplace();
    for (int i = 0; i < n.deadBugs; ++i) {
        DeadBugSaveLoad dead;
        dead.coordinates = SampleFloats(rng, 3);
        dead.rotation = SampleFloats(rng, 3);
        dead.localScale = SampleFloats(rng, 3);
        dead.bugType = rng.Int(10, 64);
        dead.energyleft = rng.Int(0, 40);
        level.deadBugSaveLoadArray->push_back(dead);
    }
    level.numberOfWave = 7;
    level.timeUntilNextWave = rng.Float();
    level.containerSaveLoadArray.emplace();
    for (int i = 0; i < n.containers; ++i) {
        ContainerSaveLoad container;
        // Even indices are locked containers of type 1 with a starting health of 300; odd ones are
        // unlocked, of type 0, with a starting health of 0 and a current one of 100. The default
        // count of 4 gives two of each. Only locked ones draw their health.
        const bool locked = i % 2 == 0;
        container.coordinates = SampleFloats(rng, 3);
        container.type = locked ? 1 : 0;
        container.thisContainerIsLocked = locked;
        container.thisContainerStartingHealth = locked ? 300 : 0;
        container.thisContainerCurrentHealth = locked ? rng.Int(1, 300) : 100;
        level.containerSaveLoadArray->push_back(container);
    }
    level.containerManagerTimer = rng.Float();
    level.turretFoundationSaveLoadArray.emplace();
    for (int i = 0; i < n.turretFoundations; ++i) {
        TurretFoundationSaveLoad turret;
        turret.coordinates = SampleFloats(rng, 3);
        turret.thisTurretFoundationColumn = rng.Int(0, n.columns);
        turret.thisTurretFoundationRow = rng.Int(0, n.rows);
        turret.thisTurretCurrentHP = rng.Int(0, 200);
        turret.thisTurretCurrentMaxHP = 200;
        turret.turretFoundationIsDiscovered = rng.Bool();
        turret.turretIsBought = rng.Bool();
        turret.turretIsBuilt = rng.Bool();
        turret.buyTurretSignIsShown = rng.Bool();
        turret.turretIsUnderAttackRightNow = rng.Bool();
        turret.selectedTurretID = rng.Int(0, 4);
        level.turretFoundationSaveLoadArray->push_back(turret);
    }
    level.trapFoundationSaveLoadArray.emplace();
    for (int i = 0; i < n.trapFoundations; ++i) {
        TrapFoundationSaveLoad trap;
        // The record stores the tile twice. Copying the drawn pair below keeps both in agreement,
        // where fresh draws would not.
        trap.col = rng.Int(0, n.columns);
        trap.row = rng.Int(0, n.rows);
        trap.thisTrapFoundationColumn = trap.col;
        trap.thisTrapFoundationRow = trap.row;
        trap.trapFoundationIsDiscovered = rng.Bool();
        trap.trapIsBought = rng.Bool();
        trap.trapIsBuilt = rng.Bool();
        trap.buyTrapSignIsShown = rng.Bool();
        trap.checkIfCanShowBuyTrapPopUpTimer = rng.Float();
        trap.selectedTrapID = rng.Int(0, 3);
        trap.thisTrapCurrentHP = rng.Int(0, 100);
        trap.thisTrapMaxHP = 100;
        trap.timeUntilExplosion = rng.Float();
        level.trapFoundationSaveLoadArray->push_back(trap);
    }
    return level;
}

// A level of the game's own 112 x 112 map that the level checks pass: a few objects of every
// kind, each field drawn within what the game itself can hold.
inline game::persistence::SerializedLevelData LoadableLevel(std::uint32_t seed, int levelID = 2) {
    using namespace game::persistence;
    using game::CloudCell;
    using game::LandTypes;
    // The level checks want this size: the refusal cases in the save tests expect messages naming
    // 112 x 112 for the land grid and 28 x 28, a quarter of each side, for the clouds.
    constexpr std::int32_t kSide = 112;
    SampleRng rng(seed);
    // Turns a braced list into the vector the fields hold. The list is evaluated from left to
    // right, so x is drawn before y.
    auto floats = [&](std::initializer_list<float> values) { return std::vector<float>(values); };
    // x and y run from -50 to just under 50: Seconds(100) tops out at 25599 / 256, about 99.996.
    auto position = [&] { return floats({rng.Seconds(100) - 50, rng.Seconds(100) - 50, -0.1f}); };
    // A unit vector, since 0.36 + 0.64 = 1, used for movement as well as facing.
    auto direction = [&] { return floats({0.6f, -0.8f}); };
    SerializedLevelData level;
    level.whatVersionWasTheGameWhenTheSaveWasMade = "0.1.0";
    level.levelDifficulty = rng.Int(0, 3);
    // Has to agree with the number in a level file's name: level 2 saved as levelProgress3.dat is
    // refused by check.
    level.currentLevelID = levelID;
    level.numberOfColumns = kSide;
    level.numberOfRows = kSide;
    level.sizeOfOneTileInGameUnits = 1.0f;
    level.cloudCellArray.emplace(kSide / 4, kSide / 4);
    for (auto& cell : level.cloudCellArray->cells)
        cell = CloudCell{static_cast<CloudCell::CloudType>(rng.Int(0, 7)), rng.Int(0, 4)};
    level.landTypeArray.emplace(kSide, kSide);
    for (auto& tile : level.landTypeArray->cells) tile = static_cast<LandTypes::LandType>(rng.Int(0, 15));
    // Only the size is set here; no rotations are drawn.
    level.landRotationArray.emplace(kSide, kSide);
    level.coefficientForPingTime = 1.0f + rng.Seconds(9);
    level.battleScore = rng.Int(0, 100000);
    level.timeSinceRoundStart = rng.Seconds(3000);
    // The first three range over 0 to 6, the fourth over 0 to 3 only.
    level.turretLevel = std::vector<std::int32_t>{rng.Int(0, 7), rng.Int(0, 7), rng.Int(0, 7), rng.Int(0, 4)};
    level.timeScale = static_cast<float>(rng.Int(1, 4));
    level.timeSinceLastBugAppearance = rng.Seconds(60);
    level.levelOfProductionSpeed = rng.Int(0, 3);
    level.levelOfThisBot = std::vector<std::int32_t>(5);
    for (auto& botLevel : *level.levelOfThisBot) botLevel = rng.Int(0, 5);
    level.energy = rng.Int(0, 1000);
    level.ore = rng.Int(0, 1000);
    level.cameraHolderPos = floats({rng.Seconds(20) - 10, rng.Seconds(20) - 10, -10});

    level.baseSaveLoadDataArray.emplace();
    // With this order the array index and the ID differ for the last two bases (index 1 holds ID
    // 2), so code that mixes them up can be noticed.
    for (int id : {0, 2, 1}) {
        BaseSaveLoadData base;
        base.coordinates = position();
        base.rotation = floats({0, 0, 0});
        base.localScale = floats({1, 1, 1});
        base.baseName = std::to_string(id + 1);
        base.baseID = id;
        base.thisBaseColumn = rng.Int(30, 82);
        base.thisBaseRow = rng.Int(30, 82);
        base.productionQueueList.emplace();
        // The length, 0 to 3, is drawn once in the initialiser and counted down; a draw in the
        // condition would change the limit on every pass.
        for (int k = rng.Int(0, 4); k > 0; --k) base.productionQueueList->values.push_back(rng.Int(0, 5));
        // Follows from the queue, so a base with nothing queued is not marked as producing.
        base.baseIsProducingBot = !base.productionQueueList->values.empty();
        base.productionTimer = rng.Seconds(3);
        base.checkIfCanShowBuyBasePopUpTimer = rng.Seconds(1);
        // Base 0 is bought and built whatever the seed. The || skips the draw for it, so only
        // bases 1 and 2 take one here; they may be bought but stay unbuilt.
        base.baseIsBought = id == 0 || rng.Bool();
        base.baseIsBuilt = id == 0;
        base.baseIsDiscovered = base.baseIsBought;
        base.baseMaxHp = 400;
        // A built base has 1 to 400 points, so it is alive and may be at full health; an unbuilt
        // one has 0 to 399 and stays short of the maximum.
        base.baseCurrentHP = base.baseIsBuilt ? rng.Int(1, 401) : rng.Int(0, 400);
        base.baseHasbeenAttackedTimer = rng.Seconds(20);
        base.baseIsUnderAttackRightNow = rng.Bool();
        level.baseSaveLoadDataArray->push_back(base);
    }
    level.plantSaveLoadDataArray.emplace();
    for (int i = 0; i < 6; ++i) {
        PlantSaveLoad plant;
        plant.coordinates = position();
        plant.rotation = floats({0, 0, 0});
        plant.localScale = floats({1, 1, 1});
        // Gives 1 to kPlantKinds. It must be set before maxStage, which is worked out from the
        // table looked up by this kind.
        plant.plantType = rng.Int(1, game::kPlantKinds + 1);
        plant.wasAttacked = rng.Bool();
        // Either the number of entries in the kind's table or one less: a table of 5 gives 5 or 4.
        // The result must be at least 1, or the draw of stage below has no range.
        plant.maxStage =
            static_cast<std::int32_t>(game::PlantStageEnergies(plant.plantType)->size()) - rng.Int(0, 2);
        plant.stage = rng.Int(0, plant.maxStage);
        plant.existenceTime = rng.Seconds(600);
        plant.timeToChangeOneStage = 120;
        plant.randomGrowTimeCoefficient = 1 + rng.Seconds(3);
        // Columns and rows run from 2 to 109, which keeps two tiles clear at each edge of the map.
        plant.plantColumn = rng.Int(2, kSide - 2);
        plant.plantRow = rng.Int(2, kSide - 2);
        level.plantSaveLoadDataArray->push_back(plant);
    }
    level.oreSaveLoadDataArray.emplace();
    for (int i = 0; i < 4; ++i) {
        OreSaveLoad ore;
        ore.coordinates = position();
        ore.thisOreColumn = rng.Int(2, kSide - 2);
        ore.thisOreRow = rng.Int(2, kSide - 2);
        ore.oreToStage2From1 = 10;
        ore.oreToStage1From0 = 20;
        // At most 30, the sum of the two amounts above. The stage is drawn separately and does not
        // follow from it.
        ore.currentOre = rng.Int(0, 31);
        ore.stage = rng.Int(0, 4);
        ore.oreIsDiscovered = rng.Bool();
        level.oreSaveLoadDataArray->push_back(ore);
    }
    level.robotSaveLoadDataArray.emplace();
    // One robot of each type from 0 to 4. Type and level index the BotData tables, so the level
    // must be drawn before health, attack and speed are read.
    for (int kind = 0; kind < 5; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        RobotSaveLoad robot;
        robot.coordinates = position();
        robot.rotation = floats({0, 0, rng.Seconds(360)});
        robot.localScale = floats({1, 1, 1});
        robot.motherBaseID = rng.Int(0, 3);
        robot.robotTypeID = kind;
        robot.thisRobotLevel = rng.Int(0, 5);
        robot.pingForCloudTimer = rng.Seconds(1);
        const auto l = static_cast<std::size_t>(robot.thisRobotLevel);
        robot.thisRobotMaxHealth = game::BotData::botHealth[k][l];
        // The + 1 makes full health possible, as the upper bound is exclusive; starting from 1
        // keeps the robot alive.
        robot.thisRobotCurrentHealth = rng.Int(1, robot.thisRobotMaxHealth + 1);
        robot.thisRobotAttack = game::BotData::botAttack[k][l];
        robot.maxSpeed = game::BotData::botSpeed[k][l];
        robot.acceleration = 0.5f;
        // A share of 0 to 255/256 of the robot's top speed, which must therefore be set first.
        robot.currentSpeedValue = rng.Seconds(1) * robot.maxSpeed;
        robot.currentMoveIncrementDirection = direction();
        robot.currentFaceDirection = direction();
        level.robotSaveLoadDataArray->push_back(robot);
    }
    level.bugSaveLoadArray.emplace();
    // Bug 30 is the resting one, undiscovered and with speed 0, while 10 and 52 are discovered and
    // move at full speed.
    for (int id : {10, 30, 52}) {
        BugSaveLoad bug;
        bug.coordinates = position();
        bug.rotation = floats({0, 0, rng.Seconds(360)});
        bug.localScale = floats({1, 1, 1});
        bug.bugID = id;
        bug.bugUniqueNumber = rng.Long();
        bug.maxHealth = rng.Int(5, 111);
        bug.thisBugAttack = rng.Int(1, 9);
        bug.energyAfterDeath = rng.Int(2, 25);
        bug.waypointDistance = rng.Seconds(10);
        bug.thisBugCurrentHealth = rng.Int(1, bug.maxHealth + 1);
        bug.thisBugWasDiscovered = id != 30;
        bug.discoveredPingTimer = rng.Seconds(1);
        bug.timeThisBugIsAlive = rng.Seconds(300);
        bug.maxSpeed = 0.4f + rng.Seconds(2);
        bug.acceleration = 0.3f;
        bug.currentSpeedValue = id == 30 ? 0.0f : bug.maxSpeed;
        bug.currentMoveIncrementDirection = direction();
        bug.currentFaceDirection = direction();
        level.bugSaveLoadArray->push_back(bug);
    }
    level.deadBugSaveLoadArray.emplace();
    for (int id : {22, 41}) {
        DeadBugSaveLoad dead;
        dead.coordinates = position();
        dead.rotation = floats({0, 0, rng.Seconds(360)});
        dead.localScale = floats({1, 1, 1});
        dead.bugType = id;
        dead.energyleft = rng.Int(0, 20);
        level.deadBugSaveLoadArray->push_back(dead);
    }
    level.numberOfWave = rng.Int(0, 20);
    level.timeUntilNextWave = rng.Seconds(180);
    level.containerSaveLoadArray.emplace();
    // Type 0 is unlocked with starting health 0 and current health 100; type 1 is locked with 1 to
    // 30 points out of 30.
    for (int type : {0, 1}) {
        ContainerSaveLoad container;
        container.coordinates = position();
        container.type = type;
        container.thisContainerIsLocked = type == 1;
        container.thisContainerStartingHealth = type == 1 ? 30 : 0;
        container.thisContainerCurrentHealth = type == 1 ? rng.Int(1, 31) : 100;
        level.containerSaveLoadArray->push_back(container);
    }
    level.containerManagerTimer = rng.Seconds(100);
    level.turretFoundationSaveLoadArray.emplace();
    for (int i = 0; i < 2; ++i) {
        TurretFoundationSaveLoad turret;
        turret.coordinates = position();
        turret.thisTurretFoundationColumn = rng.Int(20, 92);
        turret.thisTurretFoundationRow = rng.Int(20, 92);
        turret.thisTurretCurrentMaxHP = game::TurretData::turretMaxHP;
        turret.thisTurretCurrentHP = rng.Int(0, turret.thisTurretCurrentMaxHP + 1);
        turret.turretFoundationIsDiscovered = true;
        turret.turretIsBought = true;
        // Built exactly when health is full: a foundation drawn below the maximum is bought but
        // unbuilt.
        turret.turretIsBuilt = turret.thisTurretCurrentHP == turret.thisTurretCurrentMaxHP;
        turret.selectedTurretID = rng.Int(0, 4);
        level.turretFoundationSaveLoadArray->push_back(turret);
    }
    level.trapFoundationSaveLoadArray.emplace();
    for (int i = 0; i < 2; ++i) {
        TrapFoundationSaveLoad trap;
        // One draw fills both copies of the column, and the next one both copies of the row.
        trap.col = trap.thisTrapFoundationColumn = rng.Int(10, 100);
        trap.row = trap.thisTrapFoundationRow = rng.Int(10, 100);
        trap.trapFoundationIsDiscovered = true;
        trap.trapIsBought = rng.Bool();
        trap.checkIfCanShowBuyTrapPopUpTimer = rng.Seconds(1);
        trap.selectedTrapID = rng.Int(0, 3);
        trap.thisTrapMaxHP = game::TrapData::trapMaxHealth;
        // An unbought trap takes no draw and has 0 points. The next line then marks as built only
        // traps that are bought and at full health.
        trap.thisTrapCurrentHP = trap.trapIsBought ? rng.Int(0, trap.thisTrapMaxHP + 1) : 0;
        trap.trapIsBuilt = trap.trapIsBought && trap.thisTrapCurrentHP == trap.thisTrapMaxHP;
        // A fuse may have burnt past 0 in the frame its trap went off.
        trap.timeUntilExplosion = rng.Seconds(60) - 1;
        level.trapFoundationSaveLoadArray->push_back(trap);
    }
    return level;
}

// Fills a profile with content that strains the format: volumes may be NaN or infinite and
// counters negative. Fixed values make sure that certain extremes are present for each seed, while
// drawn ones vary the bit patterns. Array lengths do not depend on the seed.
inline game::SerializedGameData SampleProfile(std::uint32_t seed) {
    SampleRng rng(seed);
    auto bools = [&](int n) {
        std::vector<bool> v(static_cast<std::size_t>(n));
        // Goes by index because vector<bool> hands out proxy objects, to which an auto& loop
        // variable cannot bind.
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = rng.Bool();
        return v;
    };
    auto ints = [&](int n) {
        std::vector<std::int32_t> v(static_cast<std::size_t>(n));
        // The full 32 bits are kept, so negative numbers occur as often as others.
        for (auto& x : v) x = static_cast<std::int32_t>(rng.Next());
        return v;
    };
    game::SerializedGameData p;
    p.hasSavedProgressForThisLevel = bools(12);
    p.firstLaunch = true;
    p.sounIsOn = false;
    p.musicIsOn = true;
    p.effectsVolume = rng.AnyFloat();
    // NaN is unequal to itself, so a record with this field has to be compared by its bits, as
    // RecordDump does.
    p.musicVolume = std::numeric_limits<float>::quiet_NaN();
    p.languageID = 13;
    p.languageWasChangedInMenuBefore = false;
    p.quality = 1;
    p.showTutorial = true;
    p.playerPressedMenuInfoButton = false;
    p.menuBool2 = true;
    p.menuInt1 = std::numeric_limits<std::int32_t>::min();
    p.menuInt2 = 5;
    p.upgradeIntArray = ints(20);
    p.upgradeFloatArray = std::vector<float>{rng.AnyFloat(), rng.AnyFloat(), rng.AnyFloat(),
                                             std::numeric_limits<float>::infinity()};
    p.lastArtifactShownInTheMenuID = 9;
    p.thisArtifactUnlocked = bools(30);
    p.artifactIntArray1 = ints(30);
    // Empty here and null on the next line, so a serialiser that merges the two cases gets one of
    // them wrong. The dump test expects null for artifactBoolArray1.
    p.artifactIntArray2 = std::vector<std::int32_t>{};
    p.artifactBoolArray1 = std::nullopt;
    p.achievementUnlocked = bools(20);
    p.achievementProgress = ints(20);
    p.achievementsIntArray1 = ints(20);
    p.achievementsIntArray2 = ints(20);
    p.achievementsBoolArray1 = bools(20);
    // The upper end of the int64 range, with the lower end in gemsInPosession. A double cannot
    // hold this value exactly, so a detour through floating point would alter it.
    p.goldInPosession = std::numeric_limits<std::int64_t>::max();
    p.totalGoldEarned = rng.Long();
    p.gemsInPosession = std::numeric_limits<std::int64_t>::min();
    p.totalGemsEarned = rng.Long();
    p.thisLevelHighScore = ints(20);
    p.thisLevelIsUnlocked = bools(20);
    p.generalBool1 = false;
    p.generalBool2 = true;
    p.generalBool3 = false;
    p.generalInt2 = 1;
    p.generalInt3 = 123456;
    // Equal to 0.0f under ==, so only the sign bit shows whether it survived.
    p.generalFloat1 = -0.0f;
    p.generalFloat2 = rng.AnyFloat();
    p.generalFloat3 = -std::numeric_limits<float>::infinity();
    p.secondsPlayedSinceFirstLaunch = rng.Float();
    p.gameLaunches = 3;
    p.bugsKilled = rng.Long();
    p.botsCreated = -1;
    return p;
}

}  // namespace test_support
