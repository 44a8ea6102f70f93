#pragma once
// The translation table of the scene and every lookup of a text by id, in the profile's language.
// The table is read once, when the manager is created, from the text resource
// "Translations/Translations" (format in translation_table.h) and never changes afterwards; the
// language is read from the profile at every lookup, so a change of language shows at the next.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "game/core/singleton_mono.h"
#include "game/text/translation_table.h"

namespace game {

class TranslationData : public SingletonMono<TranslationData> {
public:
    static constexpr std::string_view kResourcePath = "Translations/Translations";
    // Ids asked for without a row are remembered up to this many.
    static constexpr std::size_t kMissedTextIDsKept = 256;

    TranslationTable translationsArray;

    // Reads the text resource; without it the table stays empty (one error line).
    void Awake() override;
    // Replaces the table with one read from these bytes, as from the resource (tests, tools).
    void LoadFromText(std::string_view text);

    // The text of the id in the profile's language, or in English where that cell is empty. An id
    // without a row answers with row 0's text; a table without any row (no translation file)
    // answers the id itself, so that labels stay readable.
    std::string GetTextBasedOnTextID(const std::string& id) const;
    std::string GetTextBasedOnTextIDLowerCase(const std::string& id) const;
    std::string GetTextBasedOnTextIDUpperCase(const std::string& id) const;
    // The last row whose id is textID, or 0 when none is.
    int GetArrayNumberBasedOnThisTextID(const std::string& textID) const;
    // Writes the cell at that row and column to the debug log.
    void ShowTextArrayAtThisPosition(int textRow, int languageCode) const;
    void EmptyMethod() {}

    // Ids asked for that no row holds, since the table was read (at most kMissedTextIDsKept).
    const std::set<std::string, std::less<>>& MissedTextIDs() const { return missedTextIDs_; }

    // The text of the id from the translation instance, or the id itself while there is none.
    static std::string Translate(const std::string& textID);

private:
    // Lookups note the ids they miss, which is no change to the table.
    mutable std::set<std::string, std::less<>> missedTextIDs_;
};

}  // namespace game
