#pragma once
// The player's profile for the whole run: switches, language, difficulty, tutorial flag, unlocked
// levels, high scores per level and difficulty, and which levels have a saved battle. Loaded once
// when the component is created; saved by the three operations at fixed moments.
//
// Rule for menu screens: wherever only the data-folder copy would be saved (SaveGameData3), save
// the primary too (SaveGameData1), so a change made on a menu screen is never lost to an older
// primary on the next start. SaveGameData3AndPrimary does both.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/singleton_mono.h"

namespace game {

struct SerializedGameData;

class GameData : public SingletonMono<GameData> {
public:
    // Fields in the profile's declaration order.
    std::vector<bool> hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    bool firstLaunch = true;
    bool soundIsOn = true;
    bool musicIsOn = false;
    float effectsVolume = 0;
    float musicVolume = 0;
    int languageID = 10;
    bool languageWasChangedInMenuBefore = false;
    int quality = 1;
    // The tutorial has not been shown yet; while set, the difficulty messages are not shown.
    bool tutorialWasNotShownBefore = true;
    bool playerPressedMenuInfoButton = false;
    bool menuBool2 = false;
    int menuInt1 = 0;
    int menuInt2 = 0;
    std::vector<int> upgradeIntArray;
    std::vector<float> upgradeFloatArray;
    int lastArtifactShownInTheMenuID = 0;
    std::vector<bool> thisArtifactUnlocked;
    std::vector<int> artifactIntArray1;
    std::vector<int> artifactIntArray2;
    std::vector<bool> artifactBoolArray1;
    std::vector<bool> achievementUnlocked;
    std::vector<int> achievementProgress;
    // High score of each level on easy.
    std::vector<int> achievementsIntArray1;
    // High score of each level on hard.
    std::vector<int> achievementsIntArray2;
    std::vector<bool> achievementsBoolArray1;
    std::int64_t goldInPosession = 0;
    std::int64_t totalGoldEarned = 0;
    std::int64_t gemsInPosession = 0;
    std::int64_t totalGemsEarned = 0;
    // High score of each level on medium.
    std::vector<int> thisLevelHighScore;
    std::vector<bool> thisLevelIsUnlocked;
    // Level j unlocks at a score of scoreRequirementToUnlockThisLevel[j] on level
    // levelIDToUnlockThisLevel[j]. Fixed, never stored.
    std::array<int, 5> scoreRequirementToUnlockThisLevel{};
    std::array<int, 5> levelIDToUnlockThisLevel{};
    // The player has answered the rate-the-game panel.
    bool generalBool1 = false;
    bool generalBool2 = false;
    bool generalBool3 = false;
    // Difficulty chosen for new battles: 0 medium, 1 easy, 2 hard.
    int generalInt2 = 0;
    int generalInt3 = 0;
    float generalFloat1 = 0;
    float generalFloat2 = 0;
    float generalFloat3 = 0;
    float secondsPlayedSinceFirstLaunch = 0;
    std::int64_t gameLaunches = 0;
    std::int64_t bugsKilled = 0;
    std::int64_t botsCreated = 0;

    // Creation: language by the system, the fixed unlock tables, then the first readable file.
    void Awake() override;

    void SetLanguageToSystem();
    void SetHardcodedValues();
    void TryToLoadData();
    void CopyDataFromSerializedData(const SerializedGameData& serializedData);
    SerializedGameData GetSerializedCopyOfGameData() const;
    void SetDefaultValues();
    void SetDefaultValuesForLevelSavedProgress();
    void FillDefaultUpgradesData();
    void SetDefaultValuesForArtifacts();
    void SetDefaultValuesForAchievements();

    // Primary, spare, and the data folder's spare. Each returns whether the file was written.
    bool SaveGameData1();
    bool SaveGameData2();
    bool SaveGameData3();
    // What menu screens call: the data-folder copy and the primary.
    void SaveGameData3AndPrimary();

    static std::string PrimaryPath();
    static std::string SparePath();
    static std::string SecondSparePath();

    // Which of the three files the profile came from: 1, 2, 3, or 0 for the defaults.
    int loadedFrom = 0;

private:
    // Repairs what a loaded profile may lack: short arrays, a language or difficulty out of range.
    void ValidateLoadedValues();
    bool WriteProfile(const std::string& path, const char* failureText);
};

}  // namespace game
