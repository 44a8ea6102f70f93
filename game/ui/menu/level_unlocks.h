#pragma once
// Level unlocking by score. Until the menus are built here, no score unlocks anything and no
// level is reported as next to unlock (99), so the score label shows no target.
#include "game/core/singleton_mono.h"

namespace game {

class LevelUnlocks : public SingletonMono<LevelUnlocks> {
public:
    static constexpr int kNoLevelToUnlock = 99;
    void CheckIfThisScoreOnThisLevelUnlocksOtherLevels(int /*score*/, int /*levelID*/) {}
    int GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(int /*levelID*/) const {
        return kNoLevelToUnlock;
    }
};

}  // namespace game
