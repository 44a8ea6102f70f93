#pragma once
// Which level a score opens, read from the profile's fixed unlock table: level j opens with
// scoreRequirementToUnlockThisLevel[j] points on level levelIDToUnlockThisLevel[j]. Pure reads of
// the profile, so the battle's score display, the score panel and the menus agree.
#include "game/core/game_data.h"

namespace game::level_unlocks {

inline constexpr int kLevelCount = 5;
inline constexpr int kNoLevelToUnlock = 99;

// Whether some level opens by a score on this one, locked or not.
bool CanOrCouldThisLevelUnlockOtherLevels(const GameData& profile, int levelID);
// The first locked level that a score on this one opens, or kNoLevelToUnlock.
int GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(const GameData& profile, int levelID);
bool IsUnlocked(const GameData& profile, int levelID);
// The best of the level's three high scores (easy, medium, hard).
int BestScore(const GameData& profile, int levelID);
// The high-score array of a difficulty: 0 medium, 1 easy, 2 hard; nullptr for another value.
std::vector<int>* HighScores(GameData& profile, int difficulty);

}  // namespace game::level_unlocks
