#include "game/ui/menu/level_unlocks.h"

#include "game/audio/sound_and_music.h"
#include "game/core/game_data.h"

namespace game {

void LevelUnlocks::ShowUnlockMessageForThisLevelAndPlayUnlockSound(int /*levelID*/) {
    SoundAndMusic::Play(&SoundAndMusic::NewLevelUnlock);
    if (GameData* profile = GameData::Instance()) profile->SaveGameData1();
}

}  // namespace game
