/*
 * Chains the saver, the loader and the screen flow, each step running only if the one before it
 * succeeded.
 */
#include "game/persistence/battle_resume.h"

#include "game/core/screen_flow.h"
#include "game/persistence/battle_level_loader.h"
#include "game/persistence/battle_level_saver.h"

namespace game {

std::string ResumeSavedBattle(int levelID) {
    if (levelID < 0 || levelID >= BattleLevelSaver::kLevelCount)
        return "there is no level " + std::to_string(levelID);
    BattleLevelSaver* saver = BattleLevelSaver::Instance();
    BattleLevelLoader* loader = BattleLevelLoader::Instance();
    if (!saver || !loader) return "the game is shutting down";
    // Must come before the lookups below, which read what it leaves in the saver.
    saver->TryToLoadData();
    const auto& record = saver->serializedLevelData[static_cast<std::size_t>(levelID)];
    if (!record) {
        const std::string& why = saver->loadProblems[static_cast<std::size_t>(levelID)];
        // An empty reason needs a text of its own, since returning "" would tell the caller the
        // battle runs.
        return why.empty() ? "no saved battle" : why;
    }
    if (!loader->LoadLevel(*record)) return "the saved battle was refused (see the log)";
    // Without a screen flow the loaded battle still counts as resumed.
    if (ScreenFlow* flow = CurrentScreenFlow()) flow->ShowBattleScreen(levelID);
    return {};
}

}  // namespace game
