#include "game/persistence/level_load_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "game/core/base_data.h"
#include "game/core/bot_data.h"
#include "game/core/turret_data.h"
#include "game/field/plant_kinds.h"
#include "game/level/battle_level_creator.h"
#include "game/persistence/level_save_traits.h"

namespace game::persistence {
namespace {

constexpr std::string_view kRoot = "SerializedLevelData";
// Levels 0 to 4, each with its own file.
constexpr int kLevels = 5;
// The fog has one cell per 4 x 4 tiles.
constexpr int kTilesPerCloudCell = 4;
// Quarter turns of a cloud cell's picture.
constexpr int kCloudRotations = 4;
constexpr int kBases = 3;
constexpr int kRobotKinds = static_cast<int>(BotData::maxBotlevel.size());
constexpr int kTurretKinds = static_cast<int>(TurretData::maxTurretlevel.size());
// Ice, fire and shield.
constexpr int kTrapKinds = 3;
// An ore deposit's sprite stages: 0 full to 3 empty.
constexpr int kOreStages = 4;
// A position or scale is (x, y, z), a direction in the map plane (x, y).
constexpr std::size_t kPositionLength = 3;
constexpr std::size_t kDirectionLength = 2;

std::string Text(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

// --- Non-finite floats --------------------------------------------------------------------------
// Every float of a level record is a position, direction, scale, speed, timer or coefficient; none
// may be NaN or infinite. Each returns the path below the value to the first one that is, or
// nothing; the path is only built on the way back from a find.

template <class T>
std::optional<std::string> NonFinite(const T& value);
template <class T>
std::optional<std::string> NonFinite(const std::optional<T>& value);
template <class T>
std::optional<std::string> NonFinite(const std::vector<T>& values);

template <class T>
std::optional<std::string> NonFinite(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (std::isfinite(value)) return std::nullopt;
        return std::string();
    } else if constexpr (nrbf::Record<T>) {
        std::optional<std::string> found;
        nrbf::RecordTraits<T>::Members(value, [&](const char* name, const auto& field) {
            if (found) return;
            if (auto below = NonFinite(field)) found = "." + std::string(name) + *below;
        });
        return found;
    } else {
        // Ints, bools, strings, enumerations, lists of int and the grids hold no float.
        return std::nullopt;
    }
}

template <class T>
std::optional<std::string> NonFinite(const std::optional<T>& value) {
    return value ? NonFinite(*value) : std::nullopt;
}

template <class T>
std::optional<std::string> NonFinite(const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (auto below = NonFinite(values[i])) return Index(i) + *below;
    return std::nullopt;
}

// --- The checks ---------------------------------------------------------------------------------

// Runs the checks in the record's declaration order and keeps the first problem; once there is
// one, every later check does nothing.
class LevelChecks {
public:
    explicit LevelChecks(const SerializedLevelData& level) : level_(level) {}

    std::string Run(std::optional<int> fileLevelID) {
        const std::string root(kRoot);
        if (fileLevelID && level_.currentLevelID != *fileLevelID)
            return root + ".currentLevelID is " + std::to_string(level_.currentLevelID) +
                   " in the file of level " + std::to_string(*fileLevelID);
        Range(root, "currentLevelID", level_.currentLevelID, 0, kLevels - 1);
        if (auto below = NonFinite(level_); below && !Failed()) Fail(root + *below + ": not a finite number");
        Map(root);
        Grids(root);
        BattleValues(root);
        Bases(root);
        Plants();
        Ores();
        Robots();
        Bugs();
        DeadBugs();
        Containers();
        TurretFoundations();
        TrapFoundations();
        return problem_;
    }

private:
    bool Failed() const { return !problem_.empty(); }
    void Fail(std::string problem) {
        if (!Failed()) problem_ = std::move(problem);
    }

    void Range(const std::string& where, const char* field, std::int64_t value, std::int64_t low,
               std::int64_t high) {
        if (Failed() || (value >= low && value <= high)) return;
        Fail(where + "." + field + " is " + std::to_string(value) + ", outside " + std::to_string(low) +
             " to " + std::to_string(high));
    }
    void Exactly(const std::string& where, const char* field, std::int64_t value, std::int64_t wanted) {
        if (Failed() || value == wanted) return;
        Fail(where + "." + field + " is " + std::to_string(value) + ", not " + std::to_string(wanted));
    }
    // Timers, counters and amounts: they only ever count up from 0, or down to 0.
    void NotNegative(const std::string& where, const char* field, float value) {
        if (Failed() || value >= 0) return;
        Fail(where + "." + field + " is " + Text(value) + ", below 0");
    }
    void NotNegative(const std::string& where, const char* field, std::int64_t value) {
        if (Failed() || value >= 0) return;
        Fail(where + "." + field + " is " + std::to_string(value) + ", below 0");
    }
    // Maxima: hit points, health and speed; every table and template gives them above 0.
    void Positive(const std::string& where, const char* field, float value) {
        if (Failed() || value > 0) return;
        Fail(where + "." + field + " is " + Text(value) + ", not above 0");
    }
    void Positive(const std::string& where, const char* field, std::int64_t value) {
        if (Failed() || value > 0) return;
        Fail(where + "." + field + " is " + std::to_string(value) + ", not above 0");
    }
    // An array the loader reads whole: absent is left to the loader's default (no rotation, zero
    // levels, the entry skipped for want of a place), present means exactly its length. Says
    // whether there is something of that length to look into.
    template <class T>
    bool Length(const std::string& where, const char* field, const nrbf::NullableArray<T>& values,
                std::size_t length) {
        if (Failed() || !values) return false;
        if (values->size() != length) {
            Fail(where + "." + field + " has " + std::to_string(values->size()) + " entries, not " +
                 std::to_string(length));
        }
        return !Failed();
    }
    template <class T>
    bool Present(const char* field, const std::optional<T>& value) {
        if (!Failed() && !value) Fail(std::string(kRoot) + "." + field + " is absent");
        return !Failed();
    }
    template <class T>
    bool GridSize(const std::string& where, const char* field, const nrbf::NullableGrid<T>& grid,
                  std::int32_t columns, std::int32_t rows) {
        if (Failed()) return false;
        if (!grid) {
            Fail(where + "." + field + " is absent");
        } else if (grid->columns != columns || grid->rows != rows ||
                   grid->cells.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
            Fail(where + "." + field + " is " + std::to_string(grid->columns) + " x " +
                 std::to_string(grid->rows) + " where the map needs " + std::to_string(columns) + " x " +
                 std::to_string(rows));
        }
        return !Failed();
    }
    // Every tile the loader files an object under lies on the map.
    void Tile(const std::string& where, std::int32_t column, std::int32_t row) {
        if (Failed()) return;
        if (column >= 0 && column < level_.numberOfColumns && row >= 0 && row < level_.numberOfRows) return;
        Fail(where + " stands on tile (" + std::to_string(column) + ", " + std::to_string(row) +
             "), off the " + std::to_string(level_.numberOfColumns) + " x " +
             std::to_string(level_.numberOfRows) + " map");
    }
    // Each present entry of an object array, with its path; null entries are the loader's to skip.
    template <class R, class Check>
    void Entries(const char* field, const nrbf::NullableRecordArray<R>& records, Check check) {
        if (Failed() || !records) return;
        for (std::size_t i = 0; i < records->size() && !Failed(); ++i)
            if (const std::optional<R>& record = (*records)[i])
                check(std::string(kRoot) + "." + field + Index(i), *record);
    }

    // The game builds every map of 112 x 112 tiles of one world unit; the loader builds the land,
    // the fog and the ore grid to that size.
    void Map(const std::string& root) {
        Exactly(root, "numberOfColumns", level_.numberOfColumns, BattleLevelCreator::kColumns);
        Exactly(root, "numberOfRows", level_.numberOfRows, BattleLevelCreator::kRows);
        if (!Failed() && level_.sizeOfOneTileInGameUnits != 1.0f)
            Fail(root + ".sizeOfOneTileInGameUnits is " + Text(level_.sizeOfOneTileInGameUnits) + ", not 1");
    }

    void Grids(const std::string& root) {
        const std::int32_t columns = level_.numberOfColumns, rows = level_.numberOfRows;
        auto cell = [&](const char* field, std::int32_t c, std::int32_t r) {
            return root + "." + field + "[" + std::to_string(c) + "," + std::to_string(r) + "]";
        };
        if (GridSize(root, "cloudCellArray", level_.cloudCellArray, columns / kTilesPerCloudCell,
                     rows / kTilesPerCloudCell)) {
            const auto& grid = *level_.cloudCellArray;
            constexpr int kCloudTypes = nrbf::EnumTraits<CloudCell::CloudType>::kCount;
            for (std::int32_t c = 0; c < grid.columns && !Failed(); ++c)
                for (std::int32_t r = 0; r < grid.rows && !Failed(); ++r) {
                    const std::optional<CloudCell>& at = grid.At(c, r);
                    const int type = at ? static_cast<int>(at->cloudType) : 0;
                    if (at && type >= 0 && type < kCloudTypes && at->cloudRotation >= 0 &&
                        at->cloudRotation < kCloudRotations)
                        continue;
                    if (!at) {
                        Fail(cell("cloudCellArray", c, r) + " is absent");
                        break;
                    }
                    Range(cell("cloudCellArray", c, r), "cloudType", type, 0, kCloudTypes - 1);
                    Range(cell("cloudCellArray", c, r), "cloudRotation", at->cloudRotation, 0,
                          kCloudRotations - 1);
                }
        }
        if (GridSize(root, "landTypeArray", level_.landTypeArray, columns, rows)) {
            const auto& grid = *level_.landTypeArray;
            for (std::int32_t c = 0; c < grid.columns && !Failed(); ++c)
                for (std::int32_t r = 0; r < grid.rows && !Failed(); ++r) {
                    const int type = static_cast<int>(grid.At(c, r));
                    if (type >= 0 && type < LandTypes::kNumberOfTypes) continue;
                    Fail(cell("landTypeArray", c, r) + " is " + std::to_string(type) + ", outside 0 to " +
                         std::to_string(LandTypes::kNumberOfTypes - 1));
                }
        }
        // Its values are only ever saved and loaded again, so any int will do.
        GridSize(root, "landRotationArray", level_.landRotationArray, columns, rows);
    }

    void BattleValues(const std::string& root) {
        // 0 until the first robot is made, then 1 to 10.
        NotNegative(root, "coefficientForPingTime", level_.coefficientForPingTime);
        NotNegative(root, "timeSinceRoundStart", level_.timeSinceRoundStart);
        if (Length(root, "turretLevel", level_.turretLevel, kTurretKinds)) {
            // Turret levels run from 0 to the kind's number of levels - 1.
            for (std::size_t k = 0; k < level_.turretLevel->size() && !Failed(); ++k)
                Range(root, ("turretLevel" + Index(k)).c_str(), (*level_.turretLevel)[k], 0,
                      TurretData::maxTurretlevel[k] - 1);
        }
        NotNegative(root, "timeSinceLastBugAppearance", level_.timeSinceLastBugAppearance);
        Range(root, "levelOfProductionSpeed", level_.levelOfProductionSpeed, 0, BaseData::maxBaseLevel);
        if (Length(root, "levelOfThisBot", level_.levelOfThisBot, kRobotKinds)) {
            for (std::size_t k = 0; k < level_.levelOfThisBot->size() && !Failed(); ++k)
                Range(root, ("levelOfThisBot" + Index(k)).c_str(), (*level_.levelOfThisBot)[k], 0,
                      BotData::maxBotlevel[k]);
        }
        Length(root, "cameraHolderPos", level_.cameraHolderPos, kPositionLength);
        NotNegative(root, "numberOfWave", std::int64_t{level_.numberOfWave});
        NotNegative(root, "timeUntilNextWave", level_.timeUntilNextWave);
        NotNegative(root, "containerManagerTimer", level_.containerManagerTimer);
        // An absent array of objects is none of them: the loader makes nothing of it.
    }

    // Exactly the battle's three bases, 0, 1 and 2 in some order: robots find their mother base by
    // its number, and the battle is over when none of them stands.
    void Bases(const std::string& root) {
        if (!Present("baseSaveLoadDataArray", level_.baseSaveLoadDataArray)) return;
        const auto& bases = *level_.baseSaveLoadDataArray;
        if (bases.size() != kBases) {
            Fail(root + ".baseSaveLoadDataArray has " + std::to_string(bases.size()) + " entries, not " +
                 std::to_string(kBases));
            return;
        }
        std::vector<int> seen;
        for (std::size_t i = 0; i < bases.size() && !Failed(); ++i) {
            const std::string where = root + ".baseSaveLoadDataArray" + Index(i);
            if (!bases[i]) {
                Fail(where + " is absent");
                break;
            }
            const BaseSaveLoadData& base = *bases[i];
            // A base left out would leave the battle short of one; it needs its place.
            if (!Failed() && !base.coordinates) Fail(where + ".coordinates is absent");
            Length(where, "coordinates", base.coordinates, kPositionLength);
            Range(where, "baseID", base.baseID, 0, kBases - 1);
            for (std::size_t j = 0; j < seen.size() && !Failed(); ++j)
                if (seen[j] == base.baseID)
                    Fail(where + ".baseID is " + std::to_string(base.baseID) +
                         ", as is baseSaveLoadDataArray" + Index(j) + ".baseID");
            seen.push_back(base.baseID);
            Tile(where, base.thisBaseColumn, base.thisBaseRow);
            // An absent queue is an empty one.
            if (!Failed() && base.productionQueueList) {
                const std::vector<std::int32_t>& queue = base.productionQueueList->values;
                for (std::size_t k = 0; k < queue.size() && !Failed(); ++k)
                    Range(where, ("productionQueueList" + Index(k)).c_str(), queue[k], 0, kRobotKinds - 1);
            }
            NotNegative(where, "productionTimer", base.productionTimer);
            NotNegative(where, "checkIfCanShowBuyBasePopUpTimer", base.checkIfCanShowBuyBasePopUpTimer);
            // Current hit points are not bounded: a ruin has 0, a base under construction 0 to the
            // maximum, and every repair and hit clamps what it changes.
            Positive(where, "baseMaxHp", std::int64_t{base.baseMaxHp});
            NotNegative(where, "baseHasbeenAttackedTimer", base.baseHasbeenAttackedTimer);
        }
    }

    void Plants() {
        Entries("plantSaveLoadDataArray", level_.plantSaveLoadDataArray,
                [&](const std::string& where, const PlantSaveLoad& plant) {
                    Length(where, "coordinates", plant.coordinates, kPositionLength);
                    // A plant grows up to stage maxStage - 1, so its stage count is at most its kind's
                    // (a kind naming no template is skipped by the loader).
                    if (const std::vector<int>* stages = PlantStageEnergies(plant.plantType))
                        Range(where, "maxStage", plant.maxStage, 0,
                              static_cast<std::int64_t>(stages->size()));
                    Range(where, "stage", plant.stage, 0, std::max(plant.maxStage, 0));
                    NotNegative(where, "existenceTime", plant.existenceTime);
                    Tile(where, plant.plantColumn, plant.plantRow);
                });
    }

    void Ores() {
        Entries("oreSaveLoadDataArray", level_.oreSaveLoadDataArray,
                [&](const std::string& where, const OreSaveLoad& ore) {
                    Length(where, "coordinates", ore.coordinates, kPositionLength);
                    Tile(where, ore.thisOreColumn, ore.thisOreRow);
                    // A deposit never gives more than it holds.
                    NotNegative(where, "currentOre", std::int64_t{ore.currentOre});
                    Range(where, "stage", ore.stage, 0, kOreStages - 1);
                });
    }

    // What the movement of a robot or bug reads back: position, Euler angles and the two
    // directions in the map plane.
    template <class R>
    void Placement(const std::string& where, const R& record) {
        Length(where, "coordinates", record.coordinates, kPositionLength);
        Length(where, "rotation", record.rotation, kPositionLength);
        Length(where, "currentMoveIncrementDirection", record.currentMoveIncrementDirection,
               kDirectionLength);
        Length(where, "currentFaceDirection", record.currentFaceDirection, kDirectionLength);
    }

    void Robots() {
        Entries("robotSaveLoadDataArray", level_.robotSaveLoadDataArray,
                [&](const std::string& where, const RobotSaveLoad& robot) {
                    Placement(where, robot);
                    // The robot's kind picks its template and its rows of the tables; its mother base
                    // is the loader's to fall back on.
                    Range(where, "robotTypeID", robot.robotTypeID, 0, kRobotKinds - 1);
                    if (Failed()) return;
                    Range(where, "thisRobotLevel", robot.thisRobotLevel, 0,
                          BotData::maxBotlevel[static_cast<std::size_t>(robot.robotTypeID)]);
                    NotNegative(where, "pingForCloudTimer", robot.pingForCloudTimer);
                    // A robot leaves the list when it dies, so its health is left alone.
                    Positive(where, "thisRobotMaxHealth", std::int64_t{robot.thisRobotMaxHealth});
                    Positive(where, "maxSpeed", robot.maxSpeed);
                });
    }

    void Bugs() {
        Entries("bugSaveLoadArray", level_.bugSaveLoadArray,
                [&](const std::string& where, const BugSaveLoad& bug) {
                    Placement(where, bug);
                    Positive(where, "maxHealth", std::int64_t{bug.maxHealth});
                    // What a loader takes from its body: a negative one would drain the player's energy.
                    NotNegative(where, "energyAfterDeath", std::int64_t{bug.energyAfterDeath});
                    NotNegative(where, "discoveredPingTimer", bug.discoveredPingTimer);
                    NotNegative(where, "timeThisBugIsAlive", bug.timeThisBugIsAlive);
                    // A sleeping or slowed bug keeps its top speed (the ice trap's is 0.4); only the speed
                    // it is going at now falls to 0.
                    Positive(where, "maxSpeed", bug.maxSpeed);
                });
    }

    void DeadBugs() {
        Entries("deadBugSaveLoadArray", level_.deadBugSaveLoadArray,
                [&](const std::string& where, const DeadBugSaveLoad& dead) {
                    Length(where, "coordinates", dead.coordinates, kPositionLength);
                    Length(where, "rotation", dead.rotation, kPositionLength);
                    NotNegative(where, "energyleft", std::int64_t{dead.energyleft});
                });
    }

    // A type other than 0 and 1 is the loader's to skip; the lock's health is clamped where it is used.
    void Containers() {
        Entries("containerSaveLoadArray", level_.containerSaveLoadArray,
                [&](const std::string& where, const ContainerSaveLoad& container) {
                    Length(where, "coordinates", container.coordinates, kPositionLength);
                });
    }

    void TurretFoundations() {
        Entries("turretFoundationSaveLoadArray", level_.turretFoundationSaveLoadArray,
                [&](const std::string& where, const TurretFoundationSaveLoad& turret) {
                    Length(where, "coordinates", turret.coordinates, kPositionLength);
                    Tile(where, turret.thisTurretFoundationColumn, turret.thisTurretFoundationRow);
                    Positive(where, "thisTurretCurrentMaxHP", std::int64_t{turret.thisTurretCurrentMaxHP});
                    Range(where, "selectedTurretID", turret.selectedTurretID, 0, kTurretKinds - 1);
                });
    }

    void TrapFoundations() {
        Entries("trapFoundationSaveLoadArray", level_.trapFoundationSaveLoadArray,
                [&](const std::string& where, const TrapFoundationSaveLoad& trap) {
                    Tile(where, trap.col, trap.row);
                    Tile(where, trap.thisTrapFoundationColumn, trap.thisTrapFoundationRow);
                    NotNegative(where, "checkIfCanShowBuyTrapPopUpTimer",
                                trap.checkIfCanShowBuyTrapPopUpTimer);
                    Range(where, "selectedTrapID", trap.selectedTrapID, 0, kTrapKinds - 1);
                    Positive(where, "thisTrapMaxHP", std::int64_t{trap.thisTrapMaxHP});
                    // timeUntilExplosion is left alone: a trap that has just gone off leaves its
                    // foundation with the fuse at or below 0.
                });
    }

    const SerializedLevelData& level_;
    std::string problem_;
};

}  // namespace

std::string LevelLoadProblem(const SerializedLevelData& level, std::optional<int> fileLevelID) {
    return LevelChecks(level).Run(fileLevelID);
}

}  // namespace game::persistence
