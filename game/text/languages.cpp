/*
 * Turns the profile's language id into what text code needs: the id is read afresh on every call,
 * and a switch maps it to a font script.
 */
#include "game/text/languages.h"

#include "game/core/game_data.h"

namespace game {

int CurrentLanguageID() {
    const GameData* profile = GameData::Instance();
    return profile ? profile->languageID : kEnglishLanguageID;
}

engine::FontScript FontScriptOf(int languageID) {
    switch (languageID) {
        case kKoreanLanguageID: return engine::FontScript::KOREAN;
        case kJapaneseLanguageID: return engine::FontScript::JAPANESE;
        case kChineseSimplifiedLanguageID: return engine::FontScript::CHINESE_SIMPLIFIED;
        case kChineseTraditionalLanguageID: return engine::FontScript::CHINESE_TRADITIONAL;
        // Ids without a case, such as 10 or 25, take the default face.
        default: return engine::FontScript::DEFAULT;
    }
}

}  // namespace game
