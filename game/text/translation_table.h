#pragma once
// The translation table read from the translation file's bytes, with no scene and no files.
//
// The file: UTF-8 text, lines ending in "\r\n" or "\n"; line i fills row i. A line of at most 3
// symbols, or an empty one, leaves its row empty and shifts nothing. Every other line is split at
// each "##" into fields, empty fields kept: field 0 is the text id (column 8), field 1 a note for
// translators (column 9), field k the text of language k + 8 (columns 10 to 29). Inside a field
// the two characters backslash and n stand for a line break. The last line of an id wins.
//
// The table holds 1999 rows and 22 fields a line. What does not fit or cannot be read is left out
// and told in one note: lines beyond the 1999th, fields beyond the 22nd, and broken lines (bytes
// that are not UTF-8, or a NUL), whose rows stay empty. A byte-order mark at the start is skipped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TranslationReadResult;
// Reads any bytes into a table; what cannot be read is left out and told in the result's note.
TranslationReadResult ReadTranslationTable(std::string_view bytes);

class TranslationTable {
public:
    static constexpr int kRows = 1999;
    static constexpr int kColumns = 30;
    static constexpr int kIdColumn = 8;
    static constexpr int kMaxFields = kColumns - kIdColumn;

    // The cell's text, or nothing for a cell that no field of the file filled (or off the table).
    std::optional<std::string_view> Cell(int row, int column) const;
    // How many cells of the row are filled: columns 8 to 8 + count - 1.
    int FieldCount(int row) const;
    // The last row whose id is exactly `textID`, or nothing.
    std::optional<int> RowOf(std::string_view textID) const;
    // Rows that hold a line.
    int FilledRowCount() const { return filledRows_; }
    bool empty() const { return filledRows_ == 0; }

private:
    friend TranslationReadResult ReadTranslationTable(std::string_view bytes);
    struct Row {
        std::uint32_t firstCell = 0;
        std::uint32_t cellCount = 0;
    };
    // Every cell's text one after the other; cell k ends at cellEnds_[k] and starts where cell
    // k - 1 ends. One string and one offset a cell instead of a string a cell.
    std::string text_;
    std::vector<std::size_t> cellEnds_;
    std::vector<Row> rows_;                // kRows once read; a row without cells is empty
    std::vector<std::uint16_t> rowsById_;  // for each distinct id its last row, sorted by id
    int filledRows_ = 0;
};

struct TranslationReadResult {
    TranslationTable table;
    // One line, "translations: ignored ...", or empty when the whole file was read.
    std::string ignored;
};

}  // namespace game
