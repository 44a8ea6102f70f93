/*
 * Loads the translation table and answers lookups by text id. Awake hands the resource's text to
 * LoadFromText, which replaces the table; lookups then find the row by id and the column by the
 * profile's language. The lower and upper case variants and the static Translate all go through
 * GetTextBasedOnTextID, so they share its fallbacks.
 */
#include "game/text/translation_data.h"

#include <optional>

#include "engine/assets.h"
#include "engine/log.h"
#include "game/text/languages.h"
#include "game/text/text_case.h"

namespace game {

void TranslationData::Awake() {
    const std::string path(kResourcePath);
    std::optional<std::string> text = engine::Assets::LoadText(path);
    if (!text) {
        // Every world of a test run makes its own manager; the missing file is told once.
        engine::Debug::WriteOnce(
            engine::LogLevel::ERROR, "translations missing",
            "translations: no text resource \"" + path + "\"; every text shows its id (the table is empty)");
        LoadFromText({});
        return;
    }
    LoadFromText(*text);
}

void TranslationData::LoadFromText(std::string_view text) {
    TranslationReadResult read = ReadTranslationTable(text);
    translationsArray = std::move(read.table);
    // Misses noted against the previous table say nothing about the new one.
    missedTextIDs_.clear();
    if (!read.ignored.empty())
        engine::Debug::WriteOnce(engine::LogLevel::WARNING, read.ignored, read.ignored);
}

int TranslationData::GetArrayNumberBasedOnThisTextID(const std::string& textID) const {
    // A result of 0 can mean either that row 0 holds the id or that no row does.
    return translationsArray.RowOf(textID).value_or(0);
}

std::string TranslationData::GetTextBasedOnTextID(const std::string& id) const {
    // Returning before the miss is noted keeps a missing file from filling the set with every id
    // asked for.
    if (translationsArray.empty()) return id;
    const std::optional<int> row = translationsArray.RowOf(id);
    if (!row && missedTextIDs_.size() < kMissedTextIDsKept) missedTextIDs_.insert(id);
    const int r = row.value_or(0);
    std::optional<std::string_view> text = translationsArray.Cell(r, CurrentLanguageID());
    // With language 19 and an empty cell, column 10 of the same row is read instead. An unknown id
    // takes the same path on row 0, and if English has no cell either the result is an empty
    // string.
    if (!text || text->empty()) text = translationsArray.Cell(r, kEnglishLanguageID);
    return text ? std::string(*text) : std::string();
}

std::string TranslationData::GetTextBasedOnTextIDLowerCase(const std::string& id) const {
    return ToLowerCase(GetTextBasedOnTextID(id), CurrentLanguageID());
}

std::string TranslationData::GetTextBasedOnTextIDUpperCase(const std::string& id) const {
    return ToUpperCase(GetTextBasedOnTextID(id), CurrentLanguageID());
}

void TranslationData::ShowTextArrayAtThisPosition(int textRow, int languageCode) const {
    const std::optional<std::string_view> cell = translationsArray.Cell(textRow, languageCode);
    engine::Debug::Log(cell ? std::string(*cell)
                            : "translations: no text at row " + std::to_string(textRow) + ", column " +
                                  std::to_string(languageCode));
}

std::string TranslationData::Translate(const std::string& textID) {
    const TranslationData* translations = Instance();
    return translations ? translations->GetTextBasedOnTextID(textID) : textID;
}

}  // namespace game
