#pragma once
// Level unlocking by score. Until the menus are built here, no score unlocks anything and no
// level is reported as next to unlock (99), so the score label shows no target. What an unlock
// shows and plays is here already, for the menus to call.
#include "game/core/singleton_mono.h"

namespace game {

class LevelUnlocks : public SingletonMono<LevelUnlocks> {
public:
    static constexpr int kNoLevelToUnlock = 99;
    void CheckIfThisScoreOnThisLevelUnlocksOtherLevels(int /*score*/, int /*levelID*/) {}
    int GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(int /*levelID*/) const {
        return kNoLevelToUnlock;
    }
    // What an unlock tells the player: the unlock sound and the saved profile. The message
    // ("newLevelUnlocked") joins here with the message queue.
    void ShowUnlockMessageForThisLevelAndPlayUnlockSound(int levelID);
};

}  // namespace game
