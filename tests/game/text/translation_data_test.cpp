// Lookups of texts by id in the profile's language, and the table the manager reads when created.
#include "game/text/translation_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/text/text_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::TranslationData;
using text_test::Line;

// Exercises the translation manager from both ends: tables given to it as text, and the resource
// it reads by itself when a world is created. A lookup finds the row of an id, takes the field of
// the profile's current language and falls back to English when that is empty; an unknown id gets
// row 0 and is remembered as missed. Loading replaces the table and forgets the missed ids. The
// log is part of what is checked, since skipped input and a missing resource are reported there.
class Translations : public text_test::TextWorld {};

// Rows count from 0 and include the short line: first 0, energy 1, score 2, dup 3, "ab" 4, dup 5,
// russianOnly 6. Tests below rely on these numbers, so new rows are best appended by the test that
// needs them.
const std::string kFile = Line("first", {{10, "First line"}, {11, "Первая строка"}}) +
                          Line("energy", {{10, "Energy"}, {11, "Энергия"}}) +
                          Line("score", {{10, "Score"}, {11, "Счёт"}, {12, ""}, {25, "Skor"}}) +
                          Line("dup", {{10, "old"}}) + "ab\n" + Line("dup", {{10, "new"}, {11, "новый"}}) +
                          Line("russianOnly", {{11, "только"}});

TEST_F(Translations, AnswerInTheProfilesLanguageOrInEnglishWhereThatIsEmpty) {
    translations->LoadFromText(kFile);
    struct Case {
        int languageID;
        const char* id;
        const char* text;
    };
    const Case cases[] = {
        {10, "energy", "Energy"},
        {11, "energy", "Энергия"},
        {12, "energy", "Energy"},  // no French field at all
        {12, "score", "Score"},    // an empty French field
        {25, "score", "Skor"},
        {13, "score", "Score"},
        {10, "dup", "new"},  // the later line wins
        {11, "dup", "новый"},
        {10, "nowhere", "First line"},  // an id without a line answers with row 0
        {11, "nowhere", "Первая строка"},
        {11, "russianOnly", "только"},
        {10, "russianOnly", ""},       // nothing in English either
        {10, "Energy", "First line"},  // ids are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.languageID) + " " + c.id);
        // Changing the profile is enough: the language is read at the time of the lookup, with no
        // reload of the table.
        profile->languageID = c.languageID;
        EXPECT_EQ(translations->GetTextBasedOnTextID(c.id), c.text);
        EXPECT_EQ(TranslationData::Translate(c.id), c.text);
    }
    // "ab" is too short to be an entry but keeps row 4, so the later dup is row 5. An unknown id
    // gives 0, the same number as the first row, so 0 does not show that an id was found.
    EXPECT_EQ(translations->GetArrayNumberBasedOnThisTextID("energy"), 1);
    EXPECT_EQ(translations->GetArrayNumberBasedOnThisTextID("dup"), 5);
    EXPECT_EQ(translations->GetArrayNumberBasedOnThisTextID("nowhere"), 0);
}

TEST_F(Translations, ChangeCaseInTheProfilesLanguage) {
    // The Turkish city is spelled with dotted capitals. Lowering "I" in English and "İ" in Turkish
    // both give "i", so the two lowercase results agree although their sources differ; raising "i"
    // in Turkish must give "İ" back.
    translations->LoadFromText(kFile + Line("city", {{10, "Istanbul, Izmir"}, {25, "İstanbul, İzmir"}}));
    profile->languageID = 11;
    EXPECT_EQ(translations->GetTextBasedOnTextIDUpperCase("energy"), "ЭНЕРГИЯ");
    profile->languageID = 10;
    EXPECT_EQ(translations->GetTextBasedOnTextIDLowerCase("city"), "istanbul, izmir");
    profile->languageID = 25;
    EXPECT_EQ(translations->GetTextBasedOnTextIDLowerCase("city"), "istanbul, izmir");
    EXPECT_EQ(translations->GetTextBasedOnTextIDUpperCase("city"), "İSTANBUL, İZMİR");
}

TEST_F(Translations, RememberTheIdsNoRowHolds) {
    translations->LoadFromText(kFile);
    // "nowhere" is asked for twice but kept once, and ids that have a row are not recorded.
    for (const char* id : {"energy", "nowhere", "score", "nowhere", "alsoNowhere"})
        translations->GetTextBasedOnTextID(id);
    EXPECT_EQ(translations->MissedTextIDs(), (std::set<std::string, std::less<>>{"alsoNowhere", "nowhere"}));
    // A thousand further distinct ids overrun the limit, so the set must stop growing at
    // kMissedTextIDsKept.
    for (int i = 0; i < 1000; ++i) translations->GetTextBasedOnTextID("missing" + std::to_string(i));
    EXPECT_EQ(translations->MissedTextIDs().size(), TranslationData::kMissedTextIDsKept);
    // Loading again clears the record, even though the text is the same.
    translations->LoadFromText(kFile);
    EXPECT_TRUE(translations->MissedTextIDs().empty());
}

TEST_F(Translations, AnEmptyTableAnswersTheIdAsDoesTheLookupWithoutAScene) {
    // With no rows there is no row 0 to fall back on, so the id itself is the answer. It is not
    // counted as missed either, while the row number is still 0.
    translations->LoadFromText("");
    EXPECT_EQ(translations->GetTextBasedOnTextID("energy"), "energy");
    EXPECT_EQ(translations->GetArrayNumberBasedOnThisTextID("energy"), 0);
    EXPECT_TRUE(translations->MissedTextIDs().empty());
}

TEST(TranslationsWithoutAScene, AnswerTheIdItself) {
    // A world left current by another test would make the next line use its table, so the
    // precondition is asserted first.
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_EQ(TranslationData::Translate("energy"), "energy");
}

TEST_F(Translations, ShowACellInTheLog) {
    translations->LoadFromText(kFile);
    // The arguments are row and column, and a column equals the languageID: row 1 is energy and
    // column 11 its Russian text. The row has no field 12, and 5000 lies past the table's end;
    // both end in a log line, not in a fallback text.
    translations->ShowTextArrayAtThisPosition(1, 11);
    translations->ShowTextArrayAtThisPosition(1, 12);
    translations->ShowTextArrayAtThisPosition(5000, 10);
    EXPECT_EQ(engine::Debug::Count("Энергия"), 1u);
    EXPECT_EQ(engine::Debug::Count("no text at row 1, column 12"), 1u);
    EXPECT_EQ(engine::Debug::Count("no text at row 5000, column 10"), 1u);
}

TEST_F(Translations, TellWhatTheFileLeftOutInOneLine) {
    translations->LoadFromText(kFile + "bad\xFF line\n" + std::string(44, '#'));
    const std::vector<engine::LogLine> lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::WARNING);
    EXPECT_EQ(lines[0].text, "translations: ignored 1 field beyond the 22 of line 9, 1 broken line (line 8)");
    // The losses are limited to the bad lines; the rows before them still answer.
    EXPECT_EQ(translations->GetTextBasedOnTextID("energy"), "Energy");
}

// The manager reads the resource of the asset folder when it is created.
class TranslationResource : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        previousRoot = engine::Assets::Root();
        // The process id keeps test processes running side by side out of one another's folder,
        // and remove_all clears what an earlier run with the same id may have left.
        root = fs::path(::testing::TempDir()) / ("translations_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Translations");
        engine::Assets::SetRoot(root.string());
        // Cleared last, so that the tests count just the lines logged from here on.
        engine::Debug::Clear();
    }
    void TearDown() override {
        // The asset root is shared by the process, so it goes back to the saved one before the
        // folder it points to is deleted.
        engine::Assets::SetRoot(previousRoot);
        fs::remove_all(root);
        engine::Debug::SetEchoToStderr(true);
    }
    std::string previousRoot;
    fs::path root;
};

TEST_F(TranslationResource, IsReadWhenTheManagerIsCreated) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the world below reads it. The leading three bytes are a UTF-8 byte-order mark,
    // which must not become part of the first id.
    std::ofstream(root / "Translations" / "Translations.txt") << "\xEF\xBB\xBF" << kFile;
    engine::World world;
    EXPECT_EQ(TranslationData::Translate("energy"), "Energy");
    // Seven lines less the short "ab" leave six filled rows. The short line is not reported
    // either, as the empty log shows.
    EXPECT_EQ(TranslationData::Instance()->translationsArray.FilledRowCount(), 6);
    EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(TranslationResource, MissingLeavesTheTableEmptyWithOneErrorLine) {
    // Two worlds are created in turn and both lack the file, yet one error line is expected in
    // total, so the report must not repeat for each new manager.
    for (int run = 0; run < 2; ++run) {
        engine::World world;
        EXPECT_EQ(TranslationData::Translate("energy"), "energy");
        EXPECT_TRUE(TranslationData::Instance()->translationsArray.empty());
    }
    const std::vector<engine::LogLine> lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::ERROR);
    EXPECT_NE(lines[0].text.find("\"Translations/Translations\""), std::string::npos) << lines[0].text;
}

}  // namespace
