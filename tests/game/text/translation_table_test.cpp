// The translation file's reader: where each line and field lands, and what it leaves out.
#include "game/text/translation_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::ReadTranslationTable;
using game::TranslationTable;
using namespace std::string_literals;

// Feeds whole files as strings to the table reader and compares chosen cells and the note on what
// was left out. A line's number less one is its row, even when the line is empty, short or broken,
// and its fields fill columns 8 to 29: the id, the note, then the languages from 10. An absent
// cell is distinct from one with empty text, which is why the expected text is optional. Further
// tests look rows up by id and read input with nothing in it.
struct CellIs {
    int row;
    int column;
    std::optional<std::string> text;  // nothing: the cell is absent
};

// One input with the cells to look at and the note expected. Cells not listed are not checked,
// whereas the note is compared in full, with an empty string for no losses.
struct ReaderCase {
    const char* what;
    std::string file;
    std::vector<CellIs> cells;
    std::string ignored;
};

// Line i holds id i, so the id found in a cell tells which line landed there: row 1998 must read
// "id1998".
std::string NumberedLines(int count) {
    std::string file;
    for (int i = 0; i < count; ++i)
        file += "id" + std::to_string(i) + "##note##text " + std::to_string(i) + "\n";
    return file;
}

// "many" is field 0, so LineOfFields(22) ends in f21, which belongs in column 8 + 21 = 29. There
// is no line end; callers add it.
std::string LineOfFields(int fields) {
    std::string line = "many";
    for (int k = 1; k < fields; ++k) line += "##f" + std::to_string(k);
    return line;
}

TEST(TranslationTableReader, PutsEachLineAndFieldInItsCellAndTellsWhatItLeftOut) {
    const std::string beyond = NumberedLines(2002) + "ab\n";  // a short line beyond is no loss
    // Lines under four symbols are dropped without a note: "日本語" has nine bytes but three symbols.
    // Literals are split after a hex escape because the "abcd" behind it would be read as more hex
    // digits, and the s suffix keeps the text after the NUL. In the last case seven broken lines,
    // two long ones and 1990 numbered ones fill the 1999 rows; the long lines lose 1 and 2 fields,
    // 3 together.
    const ReaderCase cases[] = {
        {"four fields: id, note, English, Russian",
         "energy##a note##Energy##Энергия",
         {{0, 8, "energy"}, {0, 9, "a note"}, {0, 10, "Energy"}, {0, 11, "Энергия"}, {0, 12, {}}, {0, 7, {}}},
         ""},
        {"backslash-n is a line break, in every field",
         "a\\nb##n##one\\ntwo\\n##x\\\\ny",
         {{0, 8, "a\nb"}, {0, 10, "one\ntwo\n"}, {0, 11, "x\\\ny"}},
         ""},
        {"short and empty lines keep their rows and shift nothing; both line ends",
         "abc\n\nid01##n##one\r\nab\r\nid02##n##two\n",
         {{0, 8, {}}, {1, 8, {}}, {2, 8, "id01"}, {2, 10, "one"}, {3, 8, {}}, {4, 10, "two"}, {5, 8, {}}},
         ""},
        {"a line's length is counted in symbols, not bytes",
         "日本語\nДаНе",
         {{0, 8, {}}, {1, 8, "ДаНе"}},
         ""},
        {"empty fields are kept",
         "id####English####",
         {{0, 9, ""}, {0, 10, "English"}, {0, 11, ""}, {0, 12, ""}, {0, 13, {}}},
         ""},
        {"### splits at the first two, a lone carriage return stays in its field",
         "id###x##a\rb\r\n",
         {{0, 9, "#x"}, {0, 10, "a\rb"}},
         ""},
        {"a byte-order mark at the start is skipped", "\xEF\xBB\xBFid01##n##Hello", {{0, 8, "id01"}}, ""},
        {"22 fields fill the last column", LineOfFields(22), {{0, 29, "f21"}}, ""},
        {"fields beyond the 22nd are left out",
         "first line\n" + LineOfFields(25),
         {{1, 29, "f21"}, {1, 30, {}}},
         "translations: ignored 3 fields beyond the 22 of line 2"},
        {"lines beyond the 1999th are left out",
         beyond,
         {{1998, 8, "id1998"}, {1998, 10, "text 1998"}},
         "translations: ignored 3 lines beyond the 1999 the table holds"},
        {"broken lines leave their rows empty: a stray byte, a NUL, an overlong form, a surrogate",
         "ok01##n##fine\nbad\xFF##n##x\nnul\0x##n##y\n\xC0\xAF"
         "abcd\n\xED\xA0\x80"
         "abcd\nok02##n##fine too"s,
         {{0, 8, "ok01"}, {1, 8, {}}, {2, 8, {}}, {3, 8, {}}, {4, 8, {}}, {5, 8, "ok02"}},
         "translations: ignored 4 broken lines (lines 2, 3, 4, 5)"},
        {"every kind at once, in one line, long lists cut short",
         "\xFF\n\xFF\n\xFF\n\xFF\n\xFF\n\xFF\n\xFF\n" + LineOfFields(23) + "\n" + LineOfFields(24) + "\n" +
             NumberedLines(1999 - 9) + "one too many",
         {{7, 29, "f21"}, {8, 29, "f21"}, {1998, 8, "id1989"}},
         "translations: ignored 1 line beyond the 1999 the table holds, 3 fields beyond the 22 of lines 8, "
         "9, "
         "7 broken lines (lines 1, 2, 3, 4, 5 and 2 more)"},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept in a local for the whole case, since the cells come back as views and not as
        // strings of their own.
        const game::TranslationReadResult read = ReadTranslationTable(c.file);
        for (const CellIs& cell : c.cells) {
            SCOPED_TRACE("row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column));
            const std::optional<std::string_view> got = read.table.Cell(cell.row, cell.column);
            // Tells an absent cell from an empty one, and stops before a missing value could be
            // read.
            ASSERT_EQ(got.has_value(), cell.text.has_value());
            if (got) {
                EXPECT_EQ(*got, *cell.text);
            }
        }
        EXPECT_EQ(read.ignored, c.ignored);
    }
}

TEST(TranslationTableReader, AnIdAnswersWithItsLastRowExactlyAsWritten) {
    const game::TranslationReadResult read =
        ReadTranslationTable("dup##n##first\nenergy##n##Energy\nabc\ndup##n##second\n\xFF\ndup\\n##n##x");
    const TranslationTable& table = read.table;
    EXPECT_EQ(table.RowOf("dup"), 3);
    EXPECT_EQ(table.RowOf("energy"), 1);
    // The key is the id after conversion, so it is found with a real line break in it.
    EXPECT_EQ(table.RowOf("dup\n"), 5);
    EXPECT_EQ(table.RowOf("Dup"), std::nullopt);
    EXPECT_EQ(table.RowOf("abc"), std::nullopt);
    EXPECT_EQ(table.RowOf(""), std::nullopt);
    // Rows 0, 1, 3 and 5; the short and the broken line hold no fields but still take up their
    // rows.
    EXPECT_EQ(table.FilledRowCount(), 4);
    EXPECT_EQ(table.FieldCount(3), 3);
    EXPECT_EQ(table.FieldCount(2), 0);
}

TEST(TranslationTableReader, NothingToReadGivesAnEmptyTableAndNoNote) {
    // No text, blank lines, a lone byte-order mark and lines that are too short: none of them
    // fills a row, and none counts as a loss worth a note.
    for (const std::string& file : {""s, "\n\n\r\n"s, "\xEF\xBB\xBF"s, "abc\nab"s}) {
        const game::TranslationReadResult read = ReadTranslationTable(file);
        EXPECT_TRUE(read.table.empty());
        EXPECT_EQ(read.table.Cell(0, 8), std::nullopt);
        EXPECT_EQ(read.table.RowOf("abc"), std::nullopt);
        EXPECT_EQ(read.ignored, "");
    }
    // A table that was made without reading must answer in the same way as an empty one.
    const TranslationTable neverRead;
    EXPECT_EQ(neverRead.Cell(0, 8), std::nullopt);
    EXPECT_EQ(neverRead.RowOf("x"), std::nullopt);
}

}  // namespace
