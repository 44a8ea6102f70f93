// The profile's defaults. Reading and writing the three profile files is not part of this file
// yet: until it is, TryToLoadData starts every run from the defaults and nothing is saved.
#include "game/core/game_data.h"

#include "engine/application.h"

namespace game {

void GameData::Awake() {
    languageWasChangedInMenuBefore = false;
    SetLanguageToSystem();
    SetHardcodedValues();
    TryToLoadData();
}

void GameData::SetLanguageToSystem() {
    using engine::SystemLanguage;
    languageID = 10;
    switch (engine::Application::GetSystemLanguage()) {
        case SystemLanguage::ENGLISH: languageID = 10; break;
        case SystemLanguage::RUSSIAN:
        case SystemLanguage::UKRAINIAN:
        case SystemLanguage::BELARUSIAN: languageID = 11; break;
        case SystemLanguage::FRENCH: languageID = 12; break;
        case SystemLanguage::GERMAN: languageID = 13; break;
        case SystemLanguage::PORTUGUESE: languageID = 14; break;
        case SystemLanguage::ITALIAN: languageID = 15; break;
        case SystemLanguage::SPANISH: languageID = 16; break;
        case SystemLanguage::POLISH: languageID = 17; break;
        case SystemLanguage::KOREAN: languageID = 19; break;
        case SystemLanguage::JAPANESE: languageID = 20; break;
        case SystemLanguage::CHINESE_SIMPLIFIED: languageID = 21; break;
        case SystemLanguage::CHINESE_TRADITIONAL: languageID = 22; break;
        case SystemLanguage::DUTCH: languageID = 23; break;
        case SystemLanguage::SWEDISH: languageID = 24; break;
        case SystemLanguage::TURKISH: languageID = 25; break;
        default: break;
    }
}

void GameData::SetHardcodedValues() {
    scoreRequirementToUnlockThisLevel = {0, 1200, 1800, 4000, 1300};
    levelIDToUnlockThisLevel = {0, 0, 1, 2, 1};
}

void GameData::TryToLoadData() {
    loadedFrom = 0;
    SetDefaultValues();
}

void GameData::SetDefaultValues() {
    SetDefaultValuesForLevelSavedProgress();
    firstLaunch = true;
    soundIsOn = true;
    musicIsOn = false;
    effectsVolume = 0;
    musicVolume = 0;
    SetLanguageToSystem();
    languageWasChangedInMenuBefore = false;
    quality = 1;
    tutorialWasNotShownBefore = true;
    playerPressedMenuInfoButton = false;
    menuBool2 = false;
    menuInt1 = 0;
    menuInt2 = 0;
    FillDefaultUpgradesData();
    SetDefaultValuesForArtifacts();
    SetDefaultValuesForAchievements();
    goldInPosession = 0;
    totalGoldEarned = 0;
    gemsInPosession = 0;
    totalGemsEarned = 0;
    thisLevelHighScore.assign(20, 0);
    thisLevelIsUnlocked.assign(20, false);
    thisLevelIsUnlocked[0] = true;
    generalBool1 = false;
    generalBool2 = false;
    generalBool3 = false;
    generalInt2 = 0;
    generalInt3 = 0;
    generalFloat1 = 0;
    generalFloat2 = 0;
    generalFloat3 = 0;
    secondsPlayedSinceFirstLaunch = 0;
    gameLaunches = 0;
    bugsKilled = 0;
    botsCreated = 0;
}

void GameData::SetDefaultValuesForLevelSavedProgress() {
    hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel.assign(12, false);
}

void GameData::FillDefaultUpgradesData() {
    upgradeIntArray.assign(20, 0);
    upgradeFloatArray.assign(20, 0.0f);
}

void GameData::SetDefaultValuesForArtifacts() {
    lastArtifactShownInTheMenuID = 0;
    thisArtifactUnlocked.assign(30, false);
    artifactIntArray1.assign(30, 0);
    artifactIntArray2.assign(30, 0);
    artifactBoolArray1.assign(30, false);
}

void GameData::SetDefaultValuesForAchievements() {
    achievementUnlocked.assign(20, false);
    achievementProgress.assign(20, 0);
    achievementsIntArray1.assign(20, 0);
    achievementsIntArray2.assign(20, 0);
    achievementsBoolArray1.assign(20, false);
}

}  // namespace game
