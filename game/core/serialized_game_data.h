#pragma once
// The player profile as the three profile files store it. GameData copies its fields in and out;
// the record itself has no behaviour. A new record has every field at its zero value.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/record_types.h"
#include "engine/nrbf/result.h"

namespace game {

struct SerializedGameData {
    nrbf::NullableArray<bool> hasSavedProgressForThisLevel;
    bool firstLaunch = false;
    bool sounIsOn = false;
    bool musicIsOn = false;
    float effectsVolume = 0.0f;
    float musicVolume = 0.0f;
    std::int32_t languageID = 0;
    bool languageWasChangedInMenuBefore = false;
    std::int32_t quality = 0;
    bool showTutorial = false;
    bool playerPressedMenuInfoButton = false;
    bool menuBool2 = false;
    std::int32_t menuInt1 = 0;
    std::int32_t menuInt2 = 0;
    nrbf::NullableArray<std::int32_t> upgradeIntArray;
    nrbf::NullableArray<float> upgradeFloatArray;
    std::int32_t lastArtifactShownInTheMenuID = 0;
    nrbf::NullableArray<bool> thisArtifactUnlocked;
    nrbf::NullableArray<std::int32_t> artifactIntArray1;
    nrbf::NullableArray<std::int32_t> artifactIntArray2;
    nrbf::NullableArray<bool> artifactBoolArray1;
    nrbf::NullableArray<bool> achievementUnlocked;
    nrbf::NullableArray<std::int32_t> achievementProgress;
    nrbf::NullableArray<std::int32_t> achievementsIntArray1;
    nrbf::NullableArray<std::int32_t> achievementsIntArray2;
    nrbf::NullableArray<bool> achievementsBoolArray1;
    std::int64_t goldInPosession = 0;
    std::int64_t totalGoldEarned = 0;
    std::int64_t gemsInPosession = 0;
    std::int64_t totalGemsEarned = 0;
    nrbf::NullableArray<std::int32_t> thisLevelHighScore;
    nrbf::NullableArray<bool> thisLevelIsUnlocked;
    bool generalBool1 = false;
    bool generalBool2 = false;
    bool generalBool3 = false;
    std::int32_t generalInt2 = 0;
    std::int32_t generalInt3 = 0;
    float generalFloat1 = 0.0f;
    float generalFloat2 = 0.0f;
    float generalFloat3 = 0.0f;
    float secondsPlayedSinceFirstLaunch = 0.0f;
    std::int64_t gameLaunches = 0;
    std::int64_t bugsKilled = 0;
    std::int64_t botsCreated = 0;

    bool operator==(const SerializedGameData&) const = default;
};

// A profile file larger than this is refused unread: a profile is a few kilobytes, so anything
// far larger is not ours.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

// The record as an MS-NRBF stream, laid out as BinaryFormatter writes it.
std::vector<std::uint8_t> WriteSerializedGameData(const SerializedGameData& record);
// The profile held by a stream already read, or one line saying why it holds none. Unlike a level
// it keeps non-finite floats: no float of the profile is used by the game, so a NaN in one is not
// worth the player's whole profile.
nrbf::Result<SerializedGameData> DecodeSerializedGameData(
    const nrbf::Graph& graph, std::size_t maxDecodedBytes = nrbf::kMaxDecodedBytes);
// Read and DecodeSerializedGameData in one.
nrbf::Result<SerializedGameData> ReadSerializedGameData(std::span<const std::uint8_t> bytes);

}  // namespace game

namespace nrbf {
template <class T>
struct RecordTraits;
template <>
struct RecordTraits<game::SerializedGameData> {
    static constexpr std::string_view kClassName = "SerializedGameData";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("hasSavedProgressForThisLevel", r.hasSavedProgressForThisLevel);
        visit("firstLaunch", r.firstLaunch);
        visit("sounIsOn", r.sounIsOn);
        visit("musicIsOn", r.musicIsOn);
        visit("effectsVolume", r.effectsVolume);
        visit("musicVolume", r.musicVolume);
        visit("languageID", r.languageID);
        visit("languageWasChangedInMenuBefore", r.languageWasChangedInMenuBefore);
        visit("quality", r.quality);
        visit("showTutorial", r.showTutorial);
        visit("playerPressedMenuInfoButton", r.playerPressedMenuInfoButton);
        visit("menuBool2", r.menuBool2);
        visit("menuInt1", r.menuInt1);
        visit("menuInt2", r.menuInt2);
        visit("upgradeIntArray", r.upgradeIntArray);
        visit("upgradeFloatArray", r.upgradeFloatArray);
        visit("lastArtifactShownInTheMenuID", r.lastArtifactShownInTheMenuID);
        visit("thisArtifactUnlocked", r.thisArtifactUnlocked);
        visit("artifactIntArray1", r.artifactIntArray1);
        visit("artifactIntArray2", r.artifactIntArray2);
        visit("artifactBoolArray1", r.artifactBoolArray1);
        visit("achievementUnlocked", r.achievementUnlocked);
        visit("achievementProgress", r.achievementProgress);
        visit("achievementsIntArray1", r.achievementsIntArray1);
        visit("achievementsIntArray2", r.achievementsIntArray2);
        visit("achievementsBoolArray1", r.achievementsBoolArray1);
        visit("goldInPosession", r.goldInPosession);
        visit("totalGoldEarned", r.totalGoldEarned);
        visit("gemsInPosession", r.gemsInPosession);
        visit("totalGemsEarned", r.totalGemsEarned);
        visit("thisLevelHighScore", r.thisLevelHighScore);
        visit("thisLevelIsUnlocked", r.thisLevelIsUnlocked);
        visit("generalBool1", r.generalBool1);
        visit("generalBool2", r.generalBool2);
        visit("generalBool3", r.generalBool3);
        visit("generalInt2", r.generalInt2);
        visit("generalInt3", r.generalInt3);
        visit("generalFloat1", r.generalFloat1);
        visit("generalFloat2", r.generalFloat2);
        visit("generalFloat3", r.generalFloat3);
        visit("secondsPlayedSinceFirstLaunch", r.secondsPlayedSinceFirstLaunch);
        visit("gameLaunches", r.gameLaunches);
        visit("bugsKilled", r.bugsKilled);
        visit("botsCreated", r.botsCreated);
    }
};
}  // namespace nrbf
