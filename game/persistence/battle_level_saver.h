#pragma once
// Writes the battle in progress to its level's file (levelProgress<N>.dat in the persistent data
// folder) and reads the five level files so that the level selection knows which battles can be
// resumed. A save is made only of a battle that is really running, and a record the level checks
// would refuse is never written: a good file is never replaced by one that cannot be loaded.
#include <array>
#include <optional>
#include <string>

#include "game/core/singleton_mono.h"
#include "game/persistence/serialized_level_data.h"

namespace game {

class BattleLevelSaver : public SingletonMono<BattleLevelSaver> {
public:
    static constexpr int kLevelCount = 5;

    // The saved battle of each level as the last TryToLoadData read it; empty where the file was
    // missing, unreadable or refused by the level checks.
    std::array<std::optional<persistence::SerializedLevelData>, kLevelCount> serializedLevelData;
    std::array<bool, kLevelCount> loadLevelSaveWithoutErrors{};
    // Why each level's file gave no battle, in one line; empty where it was read.
    std::array<std::string, kLevelCount> loadProblems;

    // Saves the battle of BattleData::currentLevelID and sets or clears the profile's
    // saved-progress flag of that level. Returns whether the file was written.
    bool SaveCurretnLevelProgress();
    // "" when the battle can be saved now; otherwise why not, in a few words (not running, its
    // creation not finished, lost, its base list not holding its three bases, a level without a file).
    std::string WhyTheBattleCannotBeSaved() const;
    // The record of the battle as it stands.
    persistence::SerializedLevelData GetSerializedCopyOfGameData() const;
    // Reads the five level files into serializedLevelData and loadLevelSaveWithoutErrors.
    void TryToLoadData();
    // The file of a level's saved battle.
    static std::string LevelSavePath(int levelID);

    // The parts of GetSerializedCopyOfGameData, each filling its fields of the record.
    void SaveGameVersion(persistence::SerializedLevelData& data) const;
    void SaveBattleDataWithoutObjects(persistence::SerializedLevelData& data) const;
    void SaveCameraHolderPosition(persistence::SerializedLevelData& data) const;
    void SaveBasesData(persistence::SerializedLevelData& data) const;
    void SavePlantsData(persistence::SerializedLevelData& data) const;
    void SaveOreData(persistence::SerializedLevelData& data) const;
    void SaveRobotData(persistence::SerializedLevelData& data) const;
    void SaveBugData(persistence::SerializedLevelData& data) const;
    void SaveDeadBugData(persistence::SerializedLevelData& data) const;
    void SaveBugManagerData(persistence::SerializedLevelData& data) const;
    void SaveContainersData(persistence::SerializedLevelData& data) const;
    void SaveTurretsData(persistence::SerializedLevelData& data) const;
    void SaveTrapsData(persistence::SerializedLevelData& data) const;
};

}  // namespace game
