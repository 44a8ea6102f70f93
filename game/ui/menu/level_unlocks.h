#pragma once
// Levels open by score: level j opens once a score on level levelIDToUnlockThisLevel[j] reaches
// scoreRequirementToUnlockThisLevel[j] (the profile's fixed table). A running battle's score opens
// levels the moment it gets there, whatever the difficulty; the high scores are checked again
// whenever a menu screen is shown. Levels never lock again.
#include "game/core/level_unlock_rules.h"
#include "game/core/singleton_mono.h"

namespace game {

class LevelUnlocks : public SingletonMono<LevelUnlocks> {
public:
    static constexpr int kNoLevelToUnlock = level_unlocks::kNoLevelToUnlock;

    // On every menu screen shown: the best high score of each level against the table.
    void CheckForAllLevelUnlocks();
    // During a battle, each time its score is set.
    void CheckIfThisScoreOnThisLevelUnlocksOtherLevels(int score, int levelID);
    // The notice "New level unlocked (Level n)", the unlock sound and the profile saved.
    void ShowUnlockMessageForThisLevelAndPlayUnlockSound(int levelID);
    bool CanOrCouldThisLevelUnlockOtherLevels(int levelID) const;
    int GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(int levelID) const;
};

}  // namespace game
