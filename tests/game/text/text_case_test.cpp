// Upper and lower case of the texts of every language of the game.
#include "game/text/text_case.h"

#include <gtest/gtest.h>

#include <string>

#include "game/text/languages.h"

namespace {

using game::ToLowerCase;
using game::ToUpperCase;

TEST(TextCase, ConvertsTheLettersOfEveryLanguageAndLeavesTheRest) {
    struct Case {
        int languageID;
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {10, "Score: 120!", "SCORE: 120!", "score: 120!"},
        {11, "Съешь ещё Ёжик", "СЪЕШЬ ЕЩЁ ЁЖИК", "съешь ещё ёжик"},
        {12, "Élève à l'œuvre, ÿ", "ÉLÈVE À L'ŒUVRE, Ÿ", "élève à l'œuvre, ÿ"},
        {13, "Straße über Äpfel", "STRAßE ÜBER ÄPFEL", "straße über äpfel"},  // ß has no capital
        {14, "Ação não", "AÇÃO NÃO", "ação não"},
        {17, "Zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
        {18, "Příliš žluťoučký kůň", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ", "příliš žluťoučký kůň"},
        {24, "Ångström", "ÅNGSTRÖM", "ångström"},
        {25, "istanbul Işık İzmir", "İSTANBUL IŞIK İZMİR", "istanbul ışık izmir"},
        {10, "istanbul Işık İzmir", "ISTANBUL IŞIK İZMIR", "istanbul işık izmir"},
        // The final sigma: at the end of a word, not alone and not inside one.
        {10, "Οδός ΣΟΣ ΟΔΟΣ. Σ", "ΟΔΌΣ ΣΟΣ ΟΔΟΣ. Σ", "οδός σος οδος. σ"},
        {10, "Ά Ώ ΐ", "Ά Ώ ΐ", "ά ώ ΐ"},
        {19, "한국어 점수", "한국어 점수", "한국어 점수"},
        {20, "日本語のテキスト", "日本語のテキスト", "日本語のテキスト"},
        {21, "得分ＡＢｃ", "得分ＡＢＣ", "得分ａｂｃ"},
        {10,
         "a\xFF"
         "b\xE2\x82",
         "A\xFF"
         "B\xE2\x82",
         "a\xFF"
         "b\xE2\x82"},  // not UTF-8: kept as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.languageID) + " " + c.text);
        EXPECT_EQ(ToUpperCase(c.text, c.languageID), c.upper);
        EXPECT_EQ(ToLowerCase(c.text, c.languageID), c.lower);
    }
}

// Every letter the table pairs goes back to itself through the other case, except the few whose
// partner belongs to another letter.
TEST(TextCase, PairsOfLettersMapBothWays) {
    int pairs = 0;
    for (char32_t c = 0; c < 0x10000; ++c) {
        const char32_t lower = game::LowerCaseOf(c);
        if (lower == c) continue;
        ++pairs;
        if (c == U'\u0130' || c == U'\u03F4' || c == U'\u1E9E') continue;  // İ, ϴ, ẞ
        EXPECT_EQ(game::UpperCaseOf(lower), c) << std::hex << static_cast<unsigned>(c);
    }
    // A-Z, Latin-1, Latin Extended-A, Greek, Cyrillic, fullwidth: hundreds, not a handful.
    EXPECT_GT(pairs, 300);
}

}  // namespace
