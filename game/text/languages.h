#pragma once
// The sixteen languages of the game. A language's id is the column of its texts in the
// translation table, so the profile's languageID picks the column directly.
#include <array>
#include <string_view>

namespace game {

struct Language {
    int languageID;
    std::string_view englishName;
    std::string_view nativeName;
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
    {10, "English", "English"},
    {11, "Russian", "Русский"},
    {12, "French", "Français"},
    {13, "German", "Deutsch"},
    {14, "Portuguese", "Português"},
    {15, "Italian", "Italiano"},
    {16, "Spanish", "Español"},
    {17, "Polish", "Polski"},
    {kCzechLanguageID, "Czech", "Čeština"},
    {19, "Korean", "한국어"},
    {20, "Japanese", "日本語"},
    {21, "Chinese (simplified)", "简体中文"},
    {22, "Chinese (traditional)", "繁體中文"},
    {23, "Dutch", "Nederlands"},
    {24, "Swedish", "Svenska"},
    {25, "Turkish", "Türkçe"},
}};

static_assert(kLanguages.front().languageID == kEnglishLanguageID &&
              kLanguages.back().languageID == kTurkishLanguageID);

// The profile's language, or English while there is no profile (tests and tools without a scene).
int CurrentLanguageID();

}  // namespace game
