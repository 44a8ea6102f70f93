/*
 * Turns the bytes of a translation file into a table that is looked up by row and column or by
 * text id. ReadTranslationTable walks the bytes once, appending cell texts to one string and their
 * end offsets to one vector, and then builds the index of ids. Both the sorting of that index and
 * the search in RowOf read ids through Cell, so the cells must be complete first. Faults are
 * gathered on the way and worded into one note at the end.
 */
#include "game/text/translation_table.h"

#include <algorithm>

#include "game/text/utf8.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFieldSeparator = "##";
// Lines named in the note; a file with more faults is told by count.
constexpr std::size_t kLinesNamed = 5;

// Appends `field` to `out` with every backslash-n made a line break.
void AppendWithLineBreaks(std::string& out, std::string_view field) {
    // A backslash at the very end, or before a character other than n, is kept as it is. The four
    // bytes a, backslash, n, b come out as a, line break, b.
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(field[i]);
        }
    }
}

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "line 40", "lines 12, 13", "lines 1, 2, 3, 4, 5 and 9 more"; numbers count from 1.
std::string LineList(const std::vector<int>& lines) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t k = 0; k < lines.size() && k < kLinesNamed; ++k) {
        if (k > 0) text += ", ";
        text += std::to_string(lines[k]);
    }
    if (lines.size() > kLinesNamed) text += " and " + std::to_string(lines.size() - kLinesNamed) + " more";
    return text;
}

}  // namespace

std::optional<std::string_view> TranslationTable::Cell(int row, int column) const {
    // Turning away columns below 8 here keeps the subtraction further down from wrapping round to
    // a huge unsigned number.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < kIdColumn) return std::nullopt;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const auto field = static_cast<std::uint32_t>(column - kIdColumn);
    if (field >= r.cellCount) return std::nullopt;
    // With firstCell 40, column 10 is cell 42, whose text runs from cellEnds_[41] to
    // cellEnds_[42]. The view points into text_, so it must not outlive the table.
    const std::size_t cell = r.firstCell + field;
    const std::size_t begin = cell == 0 ? 0 : cellEnds_[cell - 1];
    return std::string_view(text_).substr(begin, cellEnds_[cell] - begin);
}

int TranslationTable::FieldCount(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)].cellCount);
}

std::optional<int> TranslationTable::RowOf(std::string_view textID) const {
    // Cell is dereferenced without a check because only rows with at least one field enter
    // rowsById_. The comparison has to order ids just as the sort in ReadTranslationTable does, or
    // the search would miss rows.
    auto it =
        std::lower_bound(rowsById_.begin(), rowsById_.end(), textID,
                         [&](std::uint16_t row, std::string_view id) { return *Cell(row, kIdColumn) < id; });
    if (it == rowsById_.end() || *Cell(*it, kIdColumn) != textID) return std::nullopt;
    return static_cast<int>(*it);
}

TranslationReadResult ReadTranslationTable(std::string_view bytes) {
    TranslationReadResult result;
    TranslationTable& table = result.table;
    // Every row exists from the start with a cell count of 0, so short and broken lines need no
    // entry of their own.
    table.rows_.assign(TranslationTable::kRows, {});
    // Left in, the mark would become part of the first line's id and count as one of its symbols.
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

    std::size_t linesBeyond = 0;
    std::size_t fieldsBeyond = 0;
    std::vector<int> linesWithFieldsBeyond;
    std::vector<int> brokenLines;
    std::size_t start = 0;
    for (int lineIndex = 0;; ++lineIndex) {
        const std::size_t newline = bytes.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        std::string_view line = bytes.substr(start, end - start);
        // Only a carriage return right before a newline belongs to the line ending; a last line
        // without a newline keeps its own.
        if (newline != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);

        if (lineIndex >= TranslationTable::kRows) {
            // Lines too short to fill a row are not counted as lost, so blank lines at the end of
            // a long file bring no note.
            if (Utf8Length(line) > 3) ++linesBeyond;
        } else if (line.find('\0') != std::string_view::npos || !IsValidUtf8(line)) {
            brokenLines.push_back(lineIndex + 1);
        } else if (Utf8Length(line) > 3) {
            TranslationTable::Row& row = table.rows_[static_cast<std::size_t>(lineIndex)];
            row.firstCell = static_cast<std::uint32_t>(table.cellEnds_.size());
            std::size_t fieldStart = 0;
            std::size_t fields = 0;
            // Runs at least once, so a line without a separator gives one field, its id. "a####b"
            // gives three fields, the middle one empty. Fields past the limit are still counted
            // for the note but no longer stored: of 25 fields, 22 are kept and 3 reported.
            while (true) {
                const std::size_t separator = line.find(kFieldSeparator, fieldStart);
                if (fields < TranslationTable::kMaxFields) {
                    const std::size_t fieldEnd =
                        separator == std::string_view::npos ? line.size() : separator;
                    AppendWithLineBreaks(table.text_, line.substr(fieldStart, fieldEnd - fieldStart));
                    table.cellEnds_.push_back(table.text_.size());
                }
                ++fields;
                if (separator == std::string_view::npos) break;
                fieldStart = separator + kFieldSeparator.size();
            }
            row.cellCount =
                static_cast<std::uint32_t>(std::min<std::size_t>(fields, TranslationTable::kMaxFields));
            ++table.filledRows_;
            if (fields > TranslationTable::kMaxFields) {
                fieldsBeyond += fields - TranslationTable::kMaxFields;
                linesWithFieldsBeyond.push_back(lineIndex + 1);
            }
        }
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }

    // For each id its last row: rows by id, and of equal ids the latest first.
    for (int row = 0; row < TranslationTable::kRows; ++row) {
        if (table.FieldCount(row) > 0) table.rowsById_.push_back(static_cast<std::uint16_t>(row));
    }
    std::sort(table.rowsById_.begin(), table.rowsById_.end(), [&](std::uint16_t a, std::uint16_t b) {
        const std::string_view idA = *table.Cell(a, TranslationTable::kIdColumn);
        const std::string_view idB = *table.Cell(b, TranslationTable::kIdColumn);
        // With the same id in rows 4 and 90 the order is 90, 4. The unique step below keeps the
        // first of each run, so row 90 stays; sorting the rows upwards would let the earliest line
        // win.
        return idA != idB ? idA < idB : a > b;
    });
    table.rowsById_.erase(std::unique(table.rowsById_.begin(), table.rowsById_.end(),
                                      [&](std::uint16_t a, std::uint16_t b) {
                                          return *table.Cell(a, TranslationTable::kIdColumn) ==
                                                 *table.Cell(b, TranslationTable::kIdColumn);
                                      }),
                          table.rowsById_.end());

    std::vector<std::string> parts;
    if (linesBeyond > 0)
        parts.push_back(Plural(linesBeyond, "line", "lines") + " beyond the " +
                        std::to_string(TranslationTable::kRows) + " the table holds");
    if (fieldsBeyond > 0)
        parts.push_back(Plural(fieldsBeyond, "field", "fields") + " beyond the " +
                        std::to_string(TranslationTable::kMaxFields) + " of " +
                        LineList(linesWithFieldsBeyond));
    if (!brokenLines.empty())
        parts.push_back(Plural(brokenLines.size(), "broken line", "broken lines") + " (" +
                        LineList(brokenLines) + ")");
    for (std::size_t k = 0; k < parts.size(); ++k)
        result.ignored += (k == 0 ? "translations: ignored " : ", ") + parts[k];
    return result;
}

}  // namespace game
