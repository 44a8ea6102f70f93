/*
 * Opens each level whose score requirement is met and announces it. A sweep over the best high
 * scores and a single live score both run through the same table scan. For each target that
 * passes, the profile flag is set first, the event goes out next, and the notice, the sound and
 * the save come last, so the saved profile already holds the new flag. The queries at the end only
 * read the profile.
 */
#include "game/ui/menu/level_unlocks.h"

#include <string>

#include "game/audio/sound_and_music.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/pause_panel.h"

namespace game {
namespace {

void Unlock(GameData& profile, int levelID) {
    profile.thisLevelIsUnlocked[static_cast<std::size_t>(levelID)] = true;
    BattleEvents::Emit("levelUnlocked", {{"level", levelID}});
}

}  // namespace

void LevelUnlocks::CheckForAllLevelUnlocks() {
    GameData* profile = GameData::Instance();
    if (!profile) return;
    // Each level's best high score, of any difficulty, as if a battle had just reached it.
    for (int source = 0; source < level_unlocks::kLevelCount; ++source)
        CheckIfThisScoreOnThisLevelUnlocksOtherLevels(level_unlocks::BestScore(*profile, source), source);
}

// A score equal to the requirement is enough: with a requirement of 500, 499 is skipped and 500
// opens the level. One score can open several levels in a pass. Targets already open are skipped,
// so repeated calls with the same score announce nothing twice.
void LevelUnlocks::CheckIfThisScoreOnThisLevelUnlocksOtherLevels(int score, int levelID) {
    GameData* profile = GameData::Instance();
    if (!profile) return;
    for (int target = 0; target < level_unlocks::kLevelCount; ++target) {
        const auto j = static_cast<std::size_t>(target);
        if (profile->levelIDToUnlockThisLevel[j] != levelID || level_unlocks::IsUnlocked(*profile, target) ||
            score < profile->scoreRequirementToUnlockThisLevel[j])
            continue;
        Unlock(*profile, target);
        ShowUnlockMessageForThisLevelAndPlayUnlockSound(target);
    }
}

void LevelUnlocks::ShowUnlockMessageForThisLevelAndPlayUnlockSound(int levelID) {
    MessageData message;
    message.messageText =
        TranslationData::Translate("newLevelUnlocked") + " (" + PausePanel::LevelText(levelID) + ")";
    if (Messages* messages = Messages::Instance()) messages->ShowMessage(message);
    SoundAndMusic::Play(&SoundAndMusic::NewLevelUnlock);
    if (GameData* profile = GameData::Instance()) profile->SaveGameData1();
}

bool LevelUnlocks::CanOrCouldThisLevelUnlockOtherLevels(int levelID) const {
    const GameData* profile = GameData::Instance();
    return profile && level_unlocks::CanOrCouldThisLevelUnlockOtherLevels(*profile, levelID);
}

int LevelUnlocks::GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(int levelID) const {
    const GameData* profile = GameData::Instance();
    return profile ? level_unlocks::GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(*profile, levelID)
                   : kNoLevelToUnlock;
}

}  // namespace game
