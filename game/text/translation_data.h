#pragma once
// Text lookup by id. The translation table (its file, the sixteen languages) is filled in by the
// text subsystem; until then every lookup answers the id itself, so labels read "energy: 65".
#include <string>

#include "game/core/singleton_mono.h"

namespace game {

class TranslationData : public SingletonMono<TranslationData> {
public:
    std::string GetTextBasedOnTextID(const std::string& textID) const;
    // The text of the id from the translation instance, or the id itself while there is none.
    static std::string Translate(const std::string& textID);
};

}  // namespace game
