#include "game/text/languages.h"

#include "game/core/game_data.h"

namespace game {

int CurrentLanguageID() {
    const GameData* profile = GameData::Instance();
    return profile ? profile->languageID : kEnglishLanguageID;
}

}  // namespace game
