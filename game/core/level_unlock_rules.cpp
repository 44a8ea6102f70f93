/*
 * Answers questions about unlocking and high scores from the profile's arrays. A level ID outside
 * an array counts as locked, or as a score of 0, so arrays of different lengths can be read with
 * the same ID.
 */
#include "game/core/level_unlock_rules.h"

#include <algorithm>

namespace game::level_unlocks {
namespace {

int Entry(const std::vector<int>& scores, int levelID) {
    return levelID >= 0 && static_cast<std::size_t>(levelID) < scores.size()
               ? scores[static_cast<std::size_t>(levelID)]
               : 0;
}

}  // namespace

bool CanOrCouldThisLevelUnlockOtherLevels(const GameData& profile, int levelID) {
    return std::find(profile.levelIDToUnlockThisLevel.begin(), profile.levelIDToUnlockThisLevel.end(),
                     levelID) != profile.levelIDToUnlockThisLevel.end();
}

// The lowest locked j wins: if levels 2 and 3 both name this level and 2 is already open, the
// result is 3; with both open it is 99.
int GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(const GameData& profile, int levelID) {
    for (int j = 0; j < kLevelCount; ++j)
        if (profile.levelIDToUnlockThisLevel[static_cast<std::size_t>(j)] == levelID &&
            !IsUnlocked(profile, j))
            return j;
    return kNoLevelToUnlock;
}

bool IsUnlocked(const GameData& profile, int levelID) {
    return levelID >= 0 && static_cast<std::size_t>(levelID) < profile.thisLevelIsUnlocked.size() &&
           profile.thisLevelIsUnlocked[static_cast<std::size_t>(levelID)];
}

int BestScore(const GameData& profile, int levelID) {
    return std::max({Entry(profile.thisLevelHighScore, levelID),
                     Entry(profile.achievementsIntArray1, levelID),
                     Entry(profile.achievementsIntArray2, levelID)});
}

// The pointer leads into the profile itself, so writing through it changes the stored scores;
// check for nullptr first.
std::vector<int>* HighScores(GameData& profile, int difficulty) {
    switch (difficulty) {
        case 0: return &profile.thisLevelHighScore;
        case 1: return &profile.achievementsIntArray1;
        case 2: return &profile.achievementsIntArray2;
        default: return nullptr;
    }
}

}  // namespace game::level_unlocks
