/*
 * Supplies the tables through which generic code walks a level record without knowing its fields.
 * Each RecordTraits calls the visitor once per field with the stream name and a reference to the
 * field, and a visitor that meets a nested record goes on through that record's own traits,
 * starting from SerializedLevelData. The visiting order is the member order, so moving, renaming
 * or dropping a visit changes the format. The JSON dump in save_inspect.cpp walks the same tables,
 * so it changes along with them.
 */
#pragma once
// How the level save records appear in the stream: class names and members in declaration order,
// as a C# build of the game declares them.
#include <string_view>

#include "engine/nrbf/record_mapping.h"
#include "game/core/cloud_cell.h"
#include "game/core/land_types.h"
#include "game/persistence/base_save_load_data.h"
#include "game/persistence/bug_save_load.h"
#include "game/persistence/container_save_load.h"
#include "game/persistence/dead_bug_save_load.h"
#include "game/persistence/ore_save_load.h"
#include "game/persistence/plant_save_load.h"
#include "game/persistence/robot_save_load.h"
#include "game/persistence/serialized_level_data.h"
#include "game/persistence/trap_foundation_save_load.h"
#include "game/persistence/turret_foundation_save_load.h"

namespace nrbf {

template <>
struct EnumTraits<game::LandTypes::LandType> {
    // The plus sign is how .NET writes the name of a nested type, here LandType declared inside
    // LandTypes.
    static constexpr std::string_view kClassName = "LandTypes+LandType";
    // Bounds the values a stream may hold, so 15 allows 0 to 14. A new enumerator needs a higher
    // count, or decoding refuses saves that use it.
    static constexpr int kCount = 15;
};

template <>
struct EnumTraits<game::CloudCell::CloudType> {
    static constexpr std::string_view kClassName = "CloudCell+CloudType";
    // Has to grow together with CloudType; with 7, the last accepted value is 6.
    static constexpr int kCount = 7;
};

// A fog cell is a class record and not a plain number, so a well-formed stream can hold a null in
// its place; LevelLoadProblem refuses a level with such a cell.
template <>
struct RecordTraits<game::CloudCell> {
    static constexpr std::string_view kClassName = "CloudCell";
    // Self is deduced as const or non-const, so one list serves both code that only reads a
    // record, such as the JSON dump, and code that fills one.
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("cloudType", r.cloudType);
        visit("cloudRotation", r.cloudRotation);
    }
};

template <>
struct RecordTraits<game::persistence::BaseSaveLoadData> {
    static constexpr std::string_view kClassName = "BaseSaveLoadData";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        // Holds x, y and z of a quaternion, as WriteQuaternionPlacement stores them. Robots keep
        // Euler angles in degrees under the same member name, so the two must not be mixed up.
        visit("rotation", r.rotation);
        visit("localScale", r.localScale);
        visit("baseName", r.baseName);
        // Robots refer to their mother base by this number, and a level loads only if its bases
        // are three distinct ones.
        visit("baseID", r.baseID);
        // Column and row are tile indices on the 112 x 112 map: 0 to 111 pass, while 112 makes the
        // level unloadable.
        visit("thisBaseColumn", r.thisBaseColumn);
        visit("thisBaseRow", r.thisBaseRow);
        // Every queued entry has to lie within the game's tables; one bad entry is enough for
        // LevelLoadProblem to refuse the whole level.
        visit("productionQueueList", r.productionQueueList);
        visit("baseIsProducingBot", r.baseIsProducingBot);
        visit("productionTimer", r.productionTimer);
        visit("checkIfCanShowBuyBasePopUpTimer", r.checkIfCanShowBuyBasePopUpTimer);
        visit("buyBaseSignIsShown", r.buyBaseSignIsShown);
        visit("baseIsBought", r.baseIsBought);
        visit("baseIsBuilt", r.baseIsBuilt);
        visit("baseIsDiscovered", r.baseIsDiscovered);
        visit("baseCurrentHP", r.baseCurrentHP);
        // A maximum of 0 or less decodes without complaint but is refused by LevelLoadProblem.
        visit("baseMaxHp", r.baseMaxHp);
        // The odd capitals belong to the stream name; correcting them in the string would produce
        // a different member from the one in existing saves.
        visit("baseHasbeenAttackedTimer", r.baseHasbeenAttackedTimer);
        visit("baseIsUnderAttackRightNow", r.baseIsUnderAttackRightNow);
    }
};

template <>
struct RecordTraits<game::persistence::PlantSaveLoad> {
    static constexpr std::string_view kClassName = "PlantSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        // Rotation and scale are visited although loading ignores them, because the stream's class
        // layout includes them and leaving them out would change it.
        visit("rotation", r.rotation);
        visit("localScale", r.localScale);
        // A type that names no plant template is not refused beforehand; the loader has to deal
        // with it.
        visit("plantType", r.plantType);
        visit("wasAttacked", r.wasAttacked);
        visit("maxStage", r.maxStage);
        visit("stage", r.stage);
        visit("existenceTime", r.existenceTime);
        visit("timeToChangeOneStage", r.timeToChangeOneStage);
        visit("randomGrowTimeCoefficient", r.randomGrowTimeCoefficient);
        visit("plantColumn", r.plantColumn);
        visit("plantRow", r.plantRow);
    }
};

// An ore deposit has a position but neither rotation nor scale, so WritePlacement, which assigns
// all three, cannot be used to fill this record.
template <>
struct RecordTraits<game::persistence::OreSaveLoad> {
    static constexpr std::string_view kClassName = "OreSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        visit("thisOreColumn", r.thisOreColumn);
        visit("thisOreRow", r.thisOreRow);
        // The order, 2From1 before 1From0, is that of the declaration in OreSaveLoad and not of
        // rising stages.
        visit("oreToStage2From1", r.oreToStage2From1);
        visit("oreToStage1From0", r.oreToStage1From0);
        visit("currentOre", r.currentOre);
        visit("stage", r.stage);
        visit("oreIsDiscovered", r.oreIsDiscovered);
    }
};

template <>
struct RecordTraits<game::persistence::RobotSaveLoad> {
    static constexpr std::string_view kClassName = "RobotSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        visit("rotation", r.rotation);
        visit("localScale", r.localScale);
        // Matches the baseID of a base record. A number that matches none still passes
        // LevelLoadProblem and is left to the loader.
        visit("motherBaseID", r.motherBaseID);
        visit("robotTypeID", r.robotTypeID);
        // The decoder accepts any integer here and the range is checked later: a stored 9 decodes,
        // then LevelLoadProblem reports it as outside 0 to 4.
        visit("thisRobotLevel", r.thisRobotLevel);
        visit("pingForCloudTimer", r.pingForCloudTimer);
        visit("thisRobotCurrentHealth", r.thisRobotCurrentHealth);
        visit("thisRobotMaxHealth", r.thisRobotMaxHealth);
        visit("thisRobotAttack", r.thisRobotAttack);
        // The five members from here on are those WriteMotion fills. Bugs use the same names, so
        // one template can serve both records.
        visit("maxSpeed", r.maxSpeed);
        visit("acceleration", r.acceleration);
        visit("currentSpeedValue", r.currentSpeedValue);
        // Both directions are pairs (x, y) in the map plane, unlike the three floats of
        // coordinates; another length makes the level unloadable.
        visit("currentMoveIncrementDirection", r.currentMoveIncrementDirection);
        visit("currentFaceDirection", r.currentFaceDirection);
    }
};

template <>
struct RecordTraits<game::persistence::BugSaveLoad> {
    static constexpr std::string_view kClassName = "BugSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        visit("rotation", r.rotation);
        visit("localScale", r.localScale);
        // An identifier without a bug template is left to the loader and does not make the save
        // unloadable.
        visit("bugID", r.bugID);
        visit("bugUniqueNumber", r.bugUniqueNumber);
        visit("maxHealth", r.maxHealth);
        visit("thisBugAttack", r.thisBugAttack);
        visit("energyAfterDeath", r.energyAfterDeath);
        visit("waypointDistance", r.waypointDistance);
        visit("thisBugCurrentHealth", r.thisBugCurrentHealth);
        visit("thisBugWasDiscovered", r.thisBugWasDiscovered);
        visit("discoveredPingTimer", r.discoveredPingTimer);
        // The lower-case b in thisbug is part of the stream name, although the neighbouring
        // members write thisBug.
        visit("thisbugHasAttackedABase", r.thisbugHasAttackedABase);
        visit("timeThisBugIsAlive", r.timeThisBugIsAlive);
        visit("maxSpeed", r.maxSpeed);
        visit("acceleration", r.acceleration);
        visit("currentSpeedValue", r.currentSpeedValue);
        visit("currentMoveIncrementDirection", r.currentMoveIncrementDirection);
        visit("currentFaceDirection", r.currentFaceDirection);
    }
};

// Dead bugs keep the full placement of position, rotation and scale but none of the motion members
// of a live bug.
template <>
struct RecordTraits<game::persistence::DeadBugSaveLoad> {
    static constexpr std::string_view kClassName = "DeadBugSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        visit("rotation", r.rotation);
        visit("localScale", r.localScale);
        visit("bugType", r.bugType);
        visit("energyleft", r.energyleft);
    }
};

template <>
struct RecordTraits<game::persistence::ContainerSaveLoad> {
    static constexpr std::string_view kClassName = "ContainerSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        // As with bugs and plants, a container type without a template is left to the loader.
        visit("type", r.type);
        visit("thisContainerIsLocked", r.thisContainerIsLocked);
        visit("thisContainerStartingHealth", r.thisContainerStartingHealth);
        visit("thisContainerCurrentHealth", r.thisContainerCurrentHealth);
    }
};

template <>
struct RecordTraits<game::persistence::TurretFoundationSaveLoad> {
    static constexpr std::string_view kClassName = "TurretFoundationSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("coordinates", r.coordinates);
        // The tile is stored beside the world position, so code that changes one has to keep the
        // other in step.
        visit("thisTurretFoundationColumn", r.thisTurretFoundationColumn);
        visit("thisTurretFoundationRow", r.thisTurretFoundationRow);
        visit("thisTurretCurrentHP", r.thisTurretCurrentHP);
        visit("thisTurretCurrentMaxHP", r.thisTurretCurrentMaxHP);
        visit("turretFoundationIsDiscovered", r.turretFoundationIsDiscovered);
        visit("turretIsBought", r.turretIsBought);
        visit("turretIsBuilt", r.turretIsBuilt);
        visit("buyTurretSignIsShown", r.buyTurretSignIsShown);
        visit("turretIsUnderAttackRightNow", r.turretIsUnderAttackRightNow);
        visit("selectedTurretID", r.selectedTurretID);
    }
};

template <>
struct RecordTraits<game::persistence::TrapFoundationSaveLoad> {
    static constexpr std::string_view kClassName = "TrapFoundationSaveLoad";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        // Trap foundations store col and row where the other object records store coordinates. The
        // second pair, thisTrapFoundationColumn and thisTrapFoundationRow, is a separate part of
        // the layout, so both pairs must be visited.
        visit("col", r.col);
        visit("row", r.row);
        visit("thisTrapFoundationColumn", r.thisTrapFoundationColumn);
        visit("thisTrapFoundationRow", r.thisTrapFoundationRow);
        visit("trapFoundationIsDiscovered", r.trapFoundationIsDiscovered);
        visit("trapIsBought", r.trapIsBought);
        visit("trapIsBuilt", r.trapIsBuilt);
        visit("buyTrapSignIsShown", r.buyTrapSignIsShown);
        visit("checkIfCanShowBuyTrapPopUpTimer", r.checkIfCanShowBuyTrapPopUpTimer);
        visit("selectedTrapID", r.selectedTrapID);
        visit("thisTrapCurrentHP", r.thisTrapCurrentHP);
        visit("thisTrapMaxHP", r.thisTrapMaxHP);
        visit("timeUntilExplosion", r.timeUntilExplosion);
    }
};

template <>
struct RecordTraits<game::persistence::SerializedLevelData> {
    // Load in save_inspect.cpp compares the root record's class name with this one to tell a level
    // save from a profile.
    static constexpr std::string_view kClassName = "SerializedLevelData";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("whatVersionWasTheGameWhenTheSaveWasMade", r.whatVersionWasTheGameWhenTheSaveWasMade);
        visit("levelDifficulty", r.levelDifficulty);
        // Has to lie within 0 to 4 and, when the level is known from the file name, to equal it: a
        // battle of level 2 in levelProgress3.dat is refused.
        visit("currentLevelID", r.currentLevelID);
        // The map size is fixed, so these values are checked and not free to choose: anything but
        // 112 x 112 tiles of size 1 is refused.
        visit("numberOfColumns", r.numberOfColumns);
        visit("numberOfRows", r.numberOfRows);
        visit("sizeOfOneTileInGameUnits", r.sizeOfOneTileInGameUnits);
        // One fog cell covers 4 x 4 tiles, so this grid is 112 / 4 = 28 cells a side, 784 in all,
        // while a grid with one entry per tile has 112 x 112 = 12544.
        visit("cloudCellArray", r.cloudCellArray);
        visit("landTypeArray", r.landTypeArray);
        visit("landRotationArray", r.landRotationArray);
        visit("coefficientForPingTime", r.coefficientForPingTime);
        visit("battleScore", r.battleScore);
        visit("timeSinceRoundStart", r.timeSinceRoundStart);
        visit("turretLevel", r.turretLevel);
        visit("timeScale", r.timeScale);
        visit("timeSinceLastBugAppearance", r.timeSinceLastBugAppearance);
        visit("levelOfProductionSpeed", r.levelOfProductionSpeed);
        visit("levelOfThisBot", r.levelOfThisBot);
        // Negative energy, ore or score does not make a save unloadable, because the battle's
        // setters store it as 0; a saved -5 therefore loads as 0.
        visit("energy", r.energy);
        visit("ore", r.ore);
        visit("cameraHolderPos", r.cameraHolderPos);
        // The object arrays have to be present even when a level has no such objects, so none is
        // written as an empty array and not as null. Single null entries are tolerated.
        visit("baseSaveLoadDataArray", r.baseSaveLoadDataArray);
        visit("plantSaveLoadDataArray", r.plantSaveLoadDataArray);
        visit("oreSaveLoadDataArray", r.oreSaveLoadDataArray);
        visit("robotSaveLoadDataArray", r.robotSaveLoadDataArray);
        visit("bugSaveLoadArray", r.bugSaveLoadArray);
        visit("deadBugSaveLoadArray", r.deadBugSaveLoadArray);
        visit("numberOfWave", r.numberOfWave);
        visit("timeUntilNextWave", r.timeUntilNextWave);
        visit("containerSaveLoadArray", r.containerSaveLoadArray);
        visit("containerManagerTimer", r.containerManagerTimer);
        visit("turretFoundationSaveLoadArray", r.turretFoundationSaveLoadArray);
        // The one array that may be absent from a loadable save; code that reads it has to handle
        // null as well as empty.
        visit("trapFoundationSaveLoadArray", r.trapFoundationSaveLoadArray);
    }
};

}  // namespace nrbf
