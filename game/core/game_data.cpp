/*
 * Holds the player's profile in memory, fills it at the start and writes it back on request. Awake
 * sets the language and the fixed level tables, then tries the primary file and two spares and
 * takes the first that reads. A loaded record is copied into the members and then repaired; with
 * no record, defaults fill everything. Each save builds a fresh record from the members, so a
 * stored field has to appear in the copy in, the copy out and the defaults alike.
 */
#include "game/core/game_data.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "game/core/print_wrapper.h"
#include "game/core/serialized_game_data.h"

namespace game {
namespace {

// The lengths are minimums for loaded arrays and exact sizes for default ones. Raising one is
// enough to extend old profiles, because the repair step pads them at the next load.
constexpr std::size_t kSavedProgressLength = 12;
constexpr std::size_t kUpgradeLength = 20;
constexpr std::size_t kArtifactLength = 30;
constexpr std::size_t kAchievementLength = 20;
constexpr std::size_t kLevelLength = 20;

template <class T>
void PadTo(std::vector<T>& values, std::size_t length, T fill) {
    // Grows but never shrinks: with a length of 20, an array of 15 gets five fill values, while
    // one of 25 keeps all its entries and carries them into the next save.
    if (values.size() < length) values.resize(length, fill);
}

// One of the three profile files as the start found it: a record, nothing there, or refused.
struct ProfileFile {
    std::string path;
    // Never set together with refusal. When both are empty the file was absent, which is how the
    // loader tells a first start from a damaged profile.
    std::optional<SerializedGameData> record;
    // Why a file that is there could not be used; empty when it was read or is absent.
    std::string refusal;
};

ProfileFile TryToRead(const std::string& path) {
    ProfileFile file{path, std::nullopt, {}};
    // The error_code form does not throw. A failed status query other than "not found" falls
    // through to the read below, whose error then becomes the refusal. symlink_status does not
    // follow links, so a dangling link also counts as something standing there.
    std::error_code ec;
    // Absent is the normal first start and says nothing; whatever else stands there is reported.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return file;
    std::string error;
    auto bytes = engine::Storage::ReadFile(path, kMaxProfileBytes, &error);
    if (!bytes) {
        PrintWrapper::Print(error);
        file.refusal = error;
        return file;
    }
    // The span only views the bytes, so they must stay alive until the parser has returned.
    auto record = ReadSerializedGameData(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!record) {
        file.refusal = "not a readable profile: " + record.ErrorMessage();
        return file;
    }
    file.record = std::move(record).Value();
    return file;
}

// Moves a refused primary out of the way of the next save, so that nothing the player had is
// overwritten: "gameSave.dat.bad", or "gameSave.dat.bad2" and on when that is taken. Returns the
// new name, or "" when it could not be moved.
std::string KeepAside(const std::string& path) {
    for (int n = 1; n <= 9; ++n) {
        const std::string aside = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code ec;
        // The check has to come before the rename, because rename can silently replace an existing
        // target on some platforms. A status that cannot be determined counts as taken, and the
        // next name is tried.
        if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found)
            continue;
        // A failed rename ends the search at once; only a name already in use leads on to the next
        // number. The names run from ".bad" through ".bad2" to ".bad9", and when all nine are
        // taken the file stays where it is.
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return "";
    }
    return "";
}

// A null array in the file reads as empty; the repair step gives it its length.
template <class T>
std::vector<T> FromRecord(const nrbf::NullableArray<T>& values) {
    return values ? *values : std::vector<T>{};
}

}  // namespace

std::string GameData::PrimaryPath() { return engine::Storage::PersistentDataPath() + "/gameSave.dat"; }
// The primary and this spare share the persistent directory. The second spare has the same file
// name but lies under the data path, so the directory is what tells the two spares apart.
std::string GameData::SparePath() { return engine::Storage::PersistentDataPath() + "/spareGameSave.dat"; }
std::string GameData::SecondSparePath() { return engine::Storage::DataPath() + "/spareGameSave.dat"; }

void GameData::Awake() {
    languageWasChangedInMenuBefore = false;
    SetLanguageToSystem();
    // These tables are not part of the profile, so they are set whether or not a file can be read.
    SetHardcodedValues();
    TryToLoadData();
}

void GameData::SetLanguageToSystem() {
    using engine::SystemLanguage;
    // Set before the switch so that UNKNOWN, or a value without a case, ends up as 10, the same as
    // English. The numbers are stored in the profile, so renumbering them would change the
    // language of existing players. They must also stay within 10 to 25, or the repair step
    // rejects them.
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
        case SystemLanguage::UNKNOWN: break;
    }
}

void GameData::SetHardcodedValues() {
    // The two tables pair up by index: index 3 holds a score of 4000 and level ID 2. Neither is
    // copied to or from the record, so changed numbers also apply to existing profiles.
    scoreRequirementToUnlockThisLevel = {0, 1200, 1800, 4000, 1300};
    levelIDToUnlockThisLevel = {0, 0, 1, 2, 1};
}

void GameData::TryToLoadData() {
    // All three are always tried, in this order; the first that read wins.
    const ProfileFile files[] = {TryToRead(PrimaryPath()), TryToRead(SparePath()),
                                 TryToRead(SecondSparePath())};
    // Counts from 1: 0 means no file could be used, 1 the primary, 2 the spare and 3 the second
    // spare. The file itself is therefore files[loadedFrom - 1], which may be used only after 0
    // has been ruled out.
    loadedFrom = 0;
    for (int i = 0; i < 3 && loadedFrom == 0; ++i)
        if (files[i].record) loadedFrom = i + 1;
    // Every refused file is said once, with the copy that stands in for it.
    const std::string used =
        loadedFrom == 0 ? "starting from a new profile" : "using " + files[loadedFrom - 1].path + " instead";
    for (int i = 0; i < 3; ++i) {
        if (files[i].refusal.empty()) continue;
        std::string line = "profile " + files[i].path + " refused (" + files[i].refusal + "); ";
        // Files tried before the chosen one were replaced by it, while files after it were not
        // needed. With loadedFrom 2, a refused primary (0 < 1) is logged as "using ... instead",
        // and a refused second spare (2 < 1 fails) only names where the profile came from. With
        // loadedFrom 0 each refused file says that a new profile starts.
        line += i < loadedFrom - 1 || loadedFrom == 0
                    ? used
                    : "the profile comes from " + files[loadedFrom - 1].path;
        // Only the primary is renamed; a refused spare is reported and keeps its name. This has to
        // happen during loading, before SaveGameData1 writes to the same path.
        if (i == 0) {
            const std::string aside = KeepAside(files[i].path);
            line += aside.empty() ? "; it could not be moved aside and the next save replaces it"
                                  : "; the refused file is kept as " + aside;
        }
        engine::Debug::LogWarning(line);
    }
    if (loadedFrom == 0) {
        // No repair is needed on this path, since the defaults already give the arrays their full
        // length and the other fields valid values.
        SetDefaultValues();
        return;
    }
    // The copy may leave arrays empty or short, so the repair must follow it before anything
    // indexes them.
    CopyDataFromSerializedData(*files[loadedFrom - 1].record);
    ValidateLoadedValues();
}

void GameData::ValidateLoadedValues() {
    PadTo(hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel, kSavedProgressLength, false);
    PadTo(upgradeIntArray, kUpgradeLength, 0);
    PadTo(upgradeFloatArray, kUpgradeLength, 0.0f);
    PadTo(thisArtifactUnlocked, kArtifactLength, false);
    PadTo(artifactIntArray1, kArtifactLength, 0);
    PadTo(artifactIntArray2, kArtifactLength, 0);
    PadTo(artifactBoolArray1, kArtifactLength, false);
    PadTo(achievementUnlocked, kAchievementLength, false);
    PadTo(achievementProgress, kAchievementLength, 0);
    PadTo(achievementsIntArray1, kAchievementLength, 0);
    PadTo(achievementsIntArray2, kAchievementLength, 0);
    PadTo(achievementsBoolArray1, kAchievementLength, false);
    PadTo(thisLevelHighScore, kLevelLength, 0);
    // Entries the file lacks take their defaults: level 0 is unlocked from the start.
    bool hadNoUnlocks = thisLevelIsUnlocked.empty();
    PadTo(thisLevelIsUnlocked, kLevelLength, false);
    // The flag was taken before padding, after which the array is never empty. Only a missing or
    // empty array gets level 0 unlocked here; a file with entries of its own keeps what it says
    // about level 0.
    if (hadNoUnlocks) thisLevelIsUnlocked[0] = true;
    // The warning is built before SetLanguageToSystem overwrites the rejected number, so the log
    // shows what the file held.
    if (languageID < 10 || languageID > 25) {
        engine::Debug::LogWarning("profile language " + std::to_string(languageID) +
                                  " is unknown; using the system's");
        SetLanguageToSystem();
    }
    // Values outside 0 to 2 fall back to 0, the same value a new profile gets.
    if (generalInt2 < 0 || generalInt2 > 2) generalInt2 = 0;
}

void GameData::CopyDataFromSerializedData(const SerializedGameData& d) {
    // Arrays go through FromRecord because the record can hold null where these members are plain
    // vectors. The lengths are taken as the file gives them, so this method relies on
    // ValidateLoadedValues running next.
    hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel =
        FromRecord(d.hasSavedProgressForThisLevel);
    firstLaunch = d.firstLaunch;
    soundIsOn = d.sounIsOn;
    musicIsOn = d.musicIsOn;
    effectsVolume = d.effectsVolume;
    musicVolume = d.musicVolume;
    languageID = d.languageID;
    languageWasChangedInMenuBefore = d.languageWasChangedInMenuBefore;
    quality = d.quality;
    // The record calls this showTutorial, with the same meaning of true, so it is copied without
    // negation in both directions.
    tutorialWasNotShownBefore = d.showTutorial;
    playerPressedMenuInfoButton = d.playerPressedMenuInfoButton;
    menuBool2 = d.menuBool2;
    menuInt1 = d.menuInt1;
    menuInt2 = d.menuInt2;
    upgradeIntArray = FromRecord(d.upgradeIntArray);
    upgradeFloatArray = FromRecord(d.upgradeFloatArray);
    lastArtifactShownInTheMenuID = d.lastArtifactShownInTheMenuID;
    thisArtifactUnlocked = FromRecord(d.thisArtifactUnlocked);
    artifactIntArray1 = FromRecord(d.artifactIntArray1);
    artifactIntArray2 = FromRecord(d.artifactIntArray2);
    artifactBoolArray1 = FromRecord(d.artifactBoolArray1);
    achievementUnlocked = FromRecord(d.achievementUnlocked);
    achievementProgress = FromRecord(d.achievementProgress);
    achievementsIntArray1 = FromRecord(d.achievementsIntArray1);
    achievementsIntArray2 = FromRecord(d.achievementsIntArray2);
    achievementsBoolArray1 = FromRecord(d.achievementsBoolArray1);
    goldInPosession = d.goldInPosession;
    totalGoldEarned = d.totalGoldEarned;
    gemsInPosession = d.gemsInPosession;
    totalGemsEarned = d.totalGemsEarned;
    thisLevelHighScore = FromRecord(d.thisLevelHighScore);
    thisLevelIsUnlocked = FromRecord(d.thisLevelIsUnlocked);
    generalBool1 = d.generalBool1;
    generalBool2 = d.generalBool2;
    generalBool3 = d.generalBool3;
    generalInt2 = d.generalInt2;
    generalInt3 = d.generalInt3;
    generalFloat1 = d.generalFloat1;
    generalFloat2 = d.generalFloat2;
    generalFloat3 = d.generalFloat3;
    secondsPlayedSinceFirstLaunch = d.secondsPlayedSinceFirstLaunch;
    gameLaunches = d.gameLaunches;
    bugsKilled = d.bugsKilled;
    botsCreated = d.botsCreated;
}

SerializedGameData GameData::GetSerializedCopyOfGameData() const {
    // Mirrors CopyDataFromSerializedData field by field. A member left out here would be written
    // with the record's initial value and lost at the next load, without any error. The result is
    // an independent copy, so later changes to the profile do not reach it.
    SerializedGameData d;
    d.hasSavedProgressForThisLevel = hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    d.firstLaunch = firstLaunch;
    d.sounIsOn = soundIsOn;
    d.musicIsOn = musicIsOn;
    d.effectsVolume = effectsVolume;
    d.musicVolume = musicVolume;
    d.languageID = languageID;
    d.languageWasChangedInMenuBefore = languageWasChangedInMenuBefore;
    d.quality = quality;
    d.showTutorial = tutorialWasNotShownBefore;
    d.playerPressedMenuInfoButton = playerPressedMenuInfoButton;
    d.menuBool2 = menuBool2;
    d.menuInt1 = menuInt1;
    d.menuInt2 = menuInt2;
    d.upgradeIntArray = upgradeIntArray;
    d.upgradeFloatArray = upgradeFloatArray;
    d.lastArtifactShownInTheMenuID = lastArtifactShownInTheMenuID;
    d.thisArtifactUnlocked = thisArtifactUnlocked;
    d.artifactIntArray1 = artifactIntArray1;
    d.artifactIntArray2 = artifactIntArray2;
    d.artifactBoolArray1 = artifactBoolArray1;
    d.achievementUnlocked = achievementUnlocked;
    d.achievementProgress = achievementProgress;
    d.achievementsIntArray1 = achievementsIntArray1;
    d.achievementsIntArray2 = achievementsIntArray2;
    d.achievementsBoolArray1 = achievementsBoolArray1;
    d.goldInPosession = goldInPosession;
    d.totalGoldEarned = totalGoldEarned;
    d.gemsInPosession = gemsInPosession;
    d.totalGemsEarned = totalGemsEarned;
    d.thisLevelHighScore = thisLevelHighScore;
    d.thisLevelIsUnlocked = thisLevelIsUnlocked;
    d.generalBool1 = generalBool1;
    d.generalBool2 = generalBool2;
    d.generalBool3 = generalBool3;
    d.generalInt2 = generalInt2;
    d.generalInt3 = generalInt3;
    d.generalFloat1 = generalFloat1;
    d.generalFloat2 = generalFloat2;
    d.generalFloat3 = generalFloat3;
    d.secondsPlayedSinceFirstLaunch = secondsPlayedSinceFirstLaunch;
    d.gameLaunches = gameLaunches;
    d.bugsKilled = bugsKilled;
    d.botsCreated = botsCreated;
    return d;
}

void GameData::SetDefaultValues() {
    SetDefaultValuesForLevelSavedProgress();
    firstLaunch = true;
    soundIsOn = true;
    musicIsOn = false;
    effectsVolume = 0;
    musicVolume = 0;
    // Repeated although Awake has already done it, so that the defaults are complete whatever ran
    // before.
    SetLanguageToSystem();
    languageWasChangedInMenuBefore = false;
    quality = 1;
    tutorialWasNotShownBefore = true;
    playerPressedMenuInfoButton = false;
    menuBool2 = false;
    menuInt1 = 0;
    menuInt2 = 0;
    FillDefaultUpgradesData();
    lastArtifactShownInTheMenuID = 0;
    SetDefaultValuesForArtifacts();
    SetDefaultValuesForAchievements();
    goldInPosession = 0;
    totalGoldEarned = 0;
    gemsInPosession = 0;
    totalGemsEarned = 0;
    thisLevelHighScore.assign(kLevelLength, 0);
    // assign replaces both length and contents, so nothing of an earlier profile survives. Level 0
    // must be unlocked after it, or the fill would lock it again.
    thisLevelIsUnlocked.assign(kLevelLength, false);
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
    hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel.assign(kSavedProgressLength, false);
}

void GameData::FillDefaultUpgradesData() {
    upgradeIntArray.assign(kUpgradeLength, 0);
    upgradeFloatArray.assign(kUpgradeLength, 0.0f);
}

void GameData::SetDefaultValuesForArtifacts() {
    thisArtifactUnlocked.assign(kArtifactLength, false);
    artifactIntArray1.assign(kArtifactLength, 0);
    artifactIntArray2.assign(kArtifactLength, 0);
    artifactBoolArray1.assign(kArtifactLength, false);
}

void GameData::SetDefaultValuesForAchievements() {
    achievementUnlocked.assign(kAchievementLength, false);
    achievementProgress.assign(kAchievementLength, 0);
    achievementsIntArray1.assign(kAchievementLength, 0);
    achievementsIntArray2.assign(kAchievementLength, 0);
    achievementsBoolArray1.assign(kAchievementLength, false);
}

bool GameData::WriteProfile(const std::string& path, const char* failureText) {
    std::string error;
    // The record is built anew for each write, so every file holds the state at the moment of its
    // own save and is not a copy of another file.
    std::vector<std::uint8_t> bytes = WriteSerializedGameData(GetSerializedCopyOfGameData());
    // The view does not own the bytes; the vector must outlive the write below.
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::Storage::WriteFileAtomic(path, view, &error)) {
        // The trace gets only the fixed text, while the error log also gets the storage layer's
        // reason. The caller learns of the failure from the result alone, since nothing is thrown
        // here.
        PrintWrapper::Print(failureText);
        // A lost profile write must be visible to whoever reads the log, not only traced.
        engine::Debug::LogError(std::string(failureText) + ": " + error);
        return false;
    }
    return true;
}

bool GameData::SaveGameData1() {
    PrintWrapper::Print("save location = " + engine::Storage::PersistentDataPath());
    bool ok = WriteProfile(PrimaryPath(), "ERROR: saving first save file was not successfull");
    // The Russian text means "successful save 1". It is printed only when the write succeeded.
    if (ok) PrintWrapper::Print("успешное сохранение 1");
    return ok;
}

bool GameData::SaveGameData2() {
    return WriteProfile(SparePath(), "ERROR: saving second file was not successfull");
}

bool GameData::SaveGameData3() {
    return WriteProfile(SecondSparePath(), "ERROR: saving third file was not successfull");
}

void GameData::SaveGameData3AndPrimary() {
    // The second spare goes first, so the primary is not touched until that write has returned.
    // Both results are dropped: a failed spare does not stop the primary from being saved, and
    // WriteProfile has already logged the failure.
    SaveGameData3();
    SaveGameData1();
}

}  // namespace game
