#include "game/persistence/battle_resume.h"

#include "game/audio/sound_and_music.h"
#include "game/persistence/battle_level_loader.h"
#include "game/persistence/battle_level_saver.h"

namespace game {

std::string ResumeSavedBattle(int levelID) {
    if (levelID < 0 || levelID >= BattleLevelSaver::kLevelCount)
        return "there is no level " + std::to_string(levelID);
    BattleLevelSaver* saver = BattleLevelSaver::Instance();
    BattleLevelLoader* loader = BattleLevelLoader::Instance();
    if (!saver || !loader) return "the game is shutting down";
    saver->TryToLoadData();
    const auto& record = saver->serializedLevelData[static_cast<std::size_t>(levelID)];
    if (!record) {
        const std::string& why = saver->loadProblems[static_cast<std::size_t>(levelID)];
        return why.empty() ? "no saved battle" : why;
    }
    if (!loader->LoadLevel(*record)) return "the saved battle was refused (see the log)";
    // The battle screen is the only screen yet: its music comes with every battle.
    SoundAndMusic::TurnMusicOnOrOffIfThereIsMusic(true);
    return {};
}

}  // namespace game
