#pragma once
// The sixteen languages of the game. A language's id is the column of its texts in the
// translation table, so the profile's languageID picks the column directly.
#include <array>
#include <string_view>

#include "engine/render/font_preference.h"

namespace game {

// Each language's own name is a text of the translation file ("languageName" and the id), the same
// in every column.
struct Language {
    int languageID;
    std::string_view englishName;
};

inline constexpr int kEnglishLanguageID = 10;
inline constexpr int kCzechLanguageID = 18;
inline constexpr int kKoreanLanguageID = 19;
inline constexpr int kJapaneseLanguageID = 20;
inline constexpr int kChineseSimplifiedLanguageID = 21;
inline constexpr int kChineseTraditionalLanguageID = 22;
inline constexpr int kTurkishLanguageID = 25;

// In languageID order, the order of the language screen. Column 18 holds Czech in this game; no
// system language picks it by default, the player chooses it on the language screen.
inline constexpr std::array<Language, 16> kLanguages{{
    {10, "English"},
    {11, "Russian"},
    {12, "French"},
    {13, "German"},
    {14, "Portuguese"},
    {15, "Italian"},
    {16, "Spanish"},
    {17, "Polish"},
    {kCzechLanguageID, "Czech"},
    {19, "Korean"},
    {20, "Japanese"},
    {21, "Chinese (simplified)"},
    {22, "Chinese (traditional)"},
    {23, "Dutch"},
    {24, "Swedish"},
    {25, "Turkish"},
}};

static_assert(kLanguages.front().languageID == kEnglishLanguageID &&
              kLanguages.back().languageID == kTurkishLanguageID);

// The profile's language, or English while there is no profile (tests and tools without a scene).
int CurrentLanguageID();

// The face the language's Han characters take (Japanese, Korean and the two Chinese scripts draw
// them differently); the default for every other language.
engine::FontScript FontScriptOf(int languageID);

}  // namespace game
