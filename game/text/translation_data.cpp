#include "game/text/translation_data.h"

namespace game {

std::string TranslationData::GetTextBasedOnTextID(const std::string& textID) const { return textID; }

}  // namespace game
