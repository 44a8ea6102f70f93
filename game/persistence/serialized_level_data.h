#pragma once
// The root record of a level save: the battle state's plain values and grids and one record per live object.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nrbf/record_types.h"
#include "game/core/cloud_cell.h"
#include "game/core/land_types.h"
#include "game/persistence/base_save_load_data.h"
#include "game/persistence/bug_save_load.h"
#include "game/persistence/container_save_load.h"
#include "game/persistence/dead_bug_save_load.h"
#include "game/persistence/ore_save_load.h"
#include "game/persistence/plant_save_load.h"
#include "game/persistence/robot_save_load.h"
#include "game/persistence/trap_foundation_save_load.h"
#include "game/persistence/turret_foundation_save_load.h"

namespace game::persistence {

struct SerializedLevelData {
    // Written, never compared
    std::string whatVersionWasTheGameWhenTheSaveWasMade;
    // 0 medium, 1 easy, 2 hard
    std::int32_t levelDifficulty = 0;
    // 0 to 4
    std::int32_t currentLevelID = 0;
    // Map width in tiles
    std::int32_t numberOfColumns = 0;
    // Map height in tiles
    std::int32_t numberOfRows = 0;
    float sizeOfOneTileInGameUnits = 0.0f;
    // [cloud column, cloud row]
    nrbf::NullableGrid<std::optional<CloudCell>> cloudCellArray;
    // [column, row]
    nrbf::NullableGrid<LandTypes::LandType> landTypeArray;
    // All 0
    nrbf::NullableGrid<std::int32_t> landRotationArray;
    float coefficientForPingTime = 0.0f;
    std::int32_t battleScore = 0;
    // Seconds of battle time
    float timeSinceRoundStart = 0.0f;
    // Per turret kind (4)
    nrbf::NullableArray<std::int32_t> turretLevel;
    // Written, not restored
    float timeScale = 0.0f;
    float timeSinceLastBugAppearance = 0.0f;
    std::int32_t levelOfProductionSpeed = 0;
    // Per robot kind (5)
    nrbf::NullableArray<std::int32_t> levelOfThisBot;
    std::int32_t energy = 0;
    std::int32_t ore = 0;
    // (x, y, z)
    nrbf::NullableArray<float> cameraHolderPos;
    // Always 3, in baseList order
    nrbf::NullableRecordArray<BaseSaveLoadData> baseSaveLoadDataArray;
    nrbf::NullableRecordArray<PlantSaveLoad> plantSaveLoadDataArray;
    nrbf::NullableRecordArray<OreSaveLoad> oreSaveLoadDataArray;
    nrbf::NullableRecordArray<RobotSaveLoad> robotSaveLoadDataArray;
    nrbf::NullableRecordArray<BugSaveLoad> bugSaveLoadArray;
    nrbf::NullableRecordArray<DeadBugSaveLoad> deadBugSaveLoadArray;
    std::int32_t numberOfWave = 0;
    // Seconds since the last wave, despite the name
    float timeUntilNextWave = 0.0f;
    nrbf::NullableRecordArray<ContainerSaveLoad> containerSaveLoadArray;
    float containerManagerTimer = 0.0f;
    nrbf::NullableRecordArray<TurretFoundationSaveLoad> turretFoundationSaveLoadArray;
    nrbf::NullableRecordArray<TrapFoundationSaveLoad> trapFoundationSaveLoadArray;

    bool operator==(const SerializedLevelData&) const = default;
};

}  // namespace game::persistence
