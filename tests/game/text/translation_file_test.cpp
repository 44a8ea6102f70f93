// The committed translation file: its format as the table reads it, every language filled, one
// line per id with missingText first, the forced line breaks kept, and a line for every id the
// game asks for or builds from its tables.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/core/bot_data.h"
#include "game/core/turret_data.h"
#include "game/ui/battle/choose_trap_panel.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/upgrade_panel2.h"
#include "tests/translation_file.h"

namespace {

using translation_file::FieldOf;
using translation_file::kFieldsPerLine;
using translation_file::kLanguages;

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no truncated, overlong or
// surrogate sequence, nothing past U+10FFFF.
bool IsUtf8(const std::string& text) {
    // No step in the loop header: i moves on by the whole length of a sequence at the end of the
    // body, so it points at a lead byte on each pass.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110
        // three. 0xD0 shifted by 5 is 6, so one follows. A continuation byte such as 0x80 matches
        // none of these and gives -1.
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        // The sign is tested first, as -1 cast to size_t would become a huge number. The second
        // half catches a cut-off end: a lead that needs one more byte with one byte left gives 1
        // <= 1.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. For D0 A1 that is 0x10, then 0x10 << 6 | 0x21 = 0x421, the Cyrillic С.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by the number of further bytes: the smallest code point that needs this length.
        // C0 AF decodes to 0x2F, below 0x80, and is rejected as overlong.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Counts a word that has a blank on both sides, so callers pad the text to catch one at either
// end. The search resumes on the closing blank, which can open the next match: " %% %% " matches
// at 0, resumes at 3 and counts 2.
int CountWord(const std::string& text, const std::string& word) {
    int count = 0;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(' ' + word + ' ', from)) != std::string::npos;
         from = at + word.size() + 1)
        ++count;
    return count;
}

// Keeps the file in two forms: the raw bytes for checks on encoding and line ends, and the split
// lines for checks on ids and fields. Both are read afresh for each test.
class TranslationFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        bytes = translation_file::ReadBytes();
        // A failed assertion in SetUp makes the test framework skip the test body, so the tests
        // may take the bytes as not empty, as with bytes.back().
        ASSERT_FALSE(bytes.empty()) << translation_file::Path() << " cannot be read";
        lines = translation_file::ReadLines(bytes);
    }
    // Returns the first line with the id, or null when there is none. The pointer leads into
    // `lines` and holds as long as that vector is left unchanged.
    const translation_file::Line* Find(const std::string& id) const {
        for (const auto& line : lines)
            if (line.id() == id) return &line;
        return nullptr;
    }

    std::string bytes;
    std::vector<translation_file::Line> lines;
};

TEST_F(TranslationFileTest, EveryLineHasAnIdANoteAndATextInEveryLanguage) {
    EXPECT_TRUE(IsUtf8(bytes)) << "the file is not valid UTF-8";
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "a byte-order mark would become part of the first id";
    EXPECT_EQ(bytes.find('\r'), std::string::npos) << "lines end with LF alone";
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_LE(lines.size(), 1999u) << "the table has 1999 rows";
    for (const auto& line : lines) {
        // The count must be exact, because a lost or extra separator moves the later languages
        // into their neighbours' fields. It is asserted, as the checks below index the fields
        // without a bounds check.
        ASSERT_EQ(line.fields.size(), static_cast<std::size_t>(kFieldsPerLine))
            << "line " << line.number << " (" << line.fields.front() << ")";
        EXPECT_FALSE(line.id().empty()) << "line " << line.number << " has no id";
        for (const auto& language : kLanguages)
            EXPECT_FALSE(line.fields[FieldOf(language)].empty())
                << line.id() << " has no " << language.englishName << " text";
    }
}

TEST_F(TranslationFileTest, IdsAreUniqueAndMissingTextComesFirst) {
    // Calling front() on an empty vector is undefined, so the test has to stop here without lines.
    ASSERT_FALSE(lines.empty());
    // Row 0 answers every id the file lacks.
    EXPECT_EQ(lines.front().id(), "missingText");
    // insert reports false for an id already present. A repeated id matters because lookups answer
    // with the last row, so the earlier line would be silently out of use.
    std::set<std::string> seen;
    for (const auto& line : lines)
        EXPECT_TRUE(seen.insert(line.id()).second) << line.id() << " again on line " << line.number;
}

TEST_F(TranslationFileTest, ForcedLineBreaksAreKeptWhereTextsWrapAtSpaces) {
    // Japanese and Chinese wrap between characters, where the wrapping drops a '%' anyway.
    auto wrapsAtSpaces = [](int id) { return id != 20 && id != 21 && id != 22; };
    // Counts the English texts that have a break. Without it the test would also pass on a file
    // from which every "%%" had gone.
    int textsWithBreaks = 0;
    for (const auto& line : lines) {
        // Field 2 is English, after the id and the note. The added blanks let a "%%" at the very
        // start or end count as a word.
        const int english = CountWord(' ' + line.fields[2] + ' ', "%%");
        textsWithBreaks += english > 0;
        for (const auto& language : kLanguages) {
            if (!wrapsAtSpaces(language.languageID)) continue;
            // Compares the number of breaks, not their places, since word order differs between
            // languages. Where English has none, a translation may have none either.
            EXPECT_EQ(CountWord(' ' + line.fields[FieldOf(language)] + ' ', "%%"), english)
                << line.id() << " in " << language.englishName;
        }
    }
    EXPECT_GT(textsWithBreaks, 0) << "the tutorial's first panel has a forced break";
}

TEST_F(TranslationFileTest, LanguageNamesReadTheSameInEveryLanguage) {
    for (const auto& language : kLanguages) {
        // The id is built from the number, so language 20 needs a line languageName20. A language
        // added to the list needs such a line too.
        const auto* line = Find("languageName" + std::to_string(language.languageID));
        ASSERT_NE(line, nullptr) << "no name for " << language.englishName;
        // A language's name is the same text in all fields, so a player can recognise it whatever
        // language is set.
        for (const auto& other : kLanguages)
            EXPECT_EQ(line->fields[FieldOf(other)], line->fields[2])
                << line->id() << " in " << other.englishName;
    }
}

TEST_F(TranslationFileTest, EveryIdTheGameAsksForHasALine) {
    // Ids the code follows with ": " and a number or a difficulty carry no colon of their own.
    struct Asked {
        std::string id;
        bool colonFollows;
    };
    // Ids written out literally. The flag marks those shown with ": " behind them, whose texts are
    // checked for a colon of their own further down.
    std::vector<Asked> asked = {
        {"attack", true},
        {"base", false},
        {"bscore", false},
        {"cancel", false},
        {"chooseTrap", false},
        {"chooseTurret", false},
        {"destroy", false},
        {"difficulty", true},
        {"dps", true},
        {"easy", false},
        {"energy", true},
        {"hard", false},
        {"health", true},
        {"hscore", false},
        {"hscoretoun", false},
        {"info", false},
        {"level", false},
        {"load2", true},
        {"loadedLevelDifficulty", true},
        {"medium", false},
        {"newLevelUnlocked", false},
        {"nextLevelUnlocked", false},
        {"ok", false},
        {"onTheLevel", false},
        {"ore", true},
        {"pause", false},
        {"play", false},
        {"production", true},
        {"quitToMenu", false},
        {"repairs", true},
        {"robots", true},
        {"score", true},
        {"scoreToUnlockNextLevel", false},
        {"seconds", true},
        {"secondsToMakeOneBot", false},
        {"speed", true},
        {"upgrade", false},
        {"waitingForRobots", false},
    };
    // Ids subtitleText0 to subtitleText4.
    for (int level = 0; level < 5; ++level) asked.push_back({"subtitleText" + std::to_string(level), false});
    // Names and descriptions are built from the kind tables; a new kind needs its lines.
    for (std::string_view code : game::BotData::botNameCode) {
        // A kind needs two lines, its name under the code and its description under the code with
        // "Info" added. The view is turned into a string first, because a string_view cannot be
        // joined with +.
        asked.push_back({std::string(code), false});
        asked.push_back({std::string(code) + "Info", false});
    }
    for (std::string_view code : game::TurretData::turretNameCode) {
        asked.push_back({std::string(code), false});
        asked.push_back({std::string(code) + "Info", false});
    }
    // Traps are asked for by name code alone, with no "Info" line.
    for (const char* code : game::ChooseTrapPanel::kTrapNameCodes) asked.push_back({code, false});
    // The panel picks the label's id from the bot's index, so the loop runs over indices instead
    // of codes. Several bots may yield the same id; a repeat in the list just repeats its check.
    for (int bot = 0; bot < static_cast<int>(game::BotData::botNameCode.size()); ++bot)
        asked.push_back({game::UpgradePanel::GetAttackOrRepairOrLoadCodeForThisBot(bot), true});
    for (int turret = 0; turret < static_cast<int>(game::TurretData::turretNameCode.size()); ++turret)
        asked.push_back({game::UpgradePanel2::GetAttackOrProductionCode(turret), true});

    for (const Asked& a : asked) {
        const auto* line = Find(a.id);
        if (!line) {
            // Reports the id and goes on, so one run names every missing line instead of stopping
            // at the first.
            ADD_FAILURE() << "no line for " << a.id;
            continue;
        }
        if (!a.colonFollows) continue;
        for (const auto& language : kLanguages) {
            const std::string& text = line->fields[FieldOf(language)];
            // The second form is the full-width colon used in Chinese and Japanese text, three
            // bytes in UTF-8, which a comparison of the last byte would miss. The test for an
            // empty text comes first because back() on an empty string is undefined.
            const bool colon = !text.empty() && (text.back() == ':' || text.ends_with("\xEF\xBC\x9A"));
            EXPECT_FALSE(colon) << a.id << " in " << language.englishName
                                << " ends with a colon before \": \"";
        }
    }
}

}  // namespace
