/*
 * Resolves text ids through the shared instance, echoing the id on both paths.
 */
#include "game/text/translation_data.h"

namespace game {

std::string TranslationData::GetTextBasedOnTextID(const std::string& textID) const { return textID; }

// Returns by value, so the result outlives textID.
std::string TranslationData::Translate(const std::string& textID) {
    const TranslationData* translations = Instance();
    return translations ? translations->GetTextBasedOnTextID(textID) : textID;
}

}  // namespace game
