// Fuzzes the translation file's reader: any bytes must give a table and one line of note, never
// a crash, leak or hang. The table must hold what the file says as far as it is sound: each
// filled row is its line split at "##" with backslash-n made line breaks, rows beyond the file are
// empty, no row holds more than 22 cells, an id answers with its last row, and the note counts
// the lines beyond the table and the fields beyond the 22nd that the file has.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/translation_table.h"
#include "game/text/utf8.h"

namespace {

using game::TranslationTable;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t newline = bytes.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back(bytes);
            return lines;
        }
        std::string_view line = bytes.substr(0, newline);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(newline + 1);
    }
}

std::size_t LeadBytes(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return count;
}

std::size_t Separators(std::string_view line) {
    std::size_t count = 0;
    for (std::size_t at = line.find("##"); at != std::string_view::npos; at = line.find("##", at + 2))
        ++count;
    return count;
}

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::TranslationReadResult read = game::ReadTranslationTable(bytes);
    const TranslationTable& table = read.table;
    const std::string& note = read.ignored;
    Check(note.empty() || note.starts_with("translations: ignored "));
    Check(note.find_first_of("\r\n") == std::string::npos);

    const std::vector<std::string_view> lines = Lines(bytes);
    std::size_t linesBeyond = 0;
    for (std::size_t i = TranslationTable::kRows; i < lines.size(); ++i)
        linesBeyond += LeadBytes(lines[i]) > 3;
    if (linesBeyond > 0)
        Check(note.starts_with("translations: ignored " + std::to_string(linesBeyond) +
                               (linesBeyond == 1 ? " line beyond" : " lines beyond")));

    std::size_t fieldsBeyond = 0;
    std::map<std::string, int, std::less<>> lastRowOfId;
    int filled = 0;
    for (int row = 0; row < TranslationTable::kRows; ++row) {
        const int cells = table.FieldCount(row);
        Check(cells >= 0 && cells <= TranslationTable::kMaxFields);
        Check(!table.Cell(row, TranslationTable::kIdColumn + cells).has_value());
        Check(!table.Cell(row, TranslationTable::kIdColumn - 1).has_value());
        if (static_cast<std::size_t>(row) >= lines.size()) {
            Check(cells == 0);
            continue;
        }
        if (cells == 0) continue;
        ++filled;
        const std::string_view line = lines[static_cast<std::size_t>(row)];
        Check(LeadBytes(line) > 3);
        Check(line.find('\0') == std::string_view::npos);
        std::string joined;
        for (int k = 0; k < cells; ++k) {
            const std::string_view cell = *table.Cell(row, TranslationTable::kIdColumn + k);
            Check(cell.size() <= line.size());
            Check(cell.find("##") == std::string_view::npos);
            Check(cell.find("\\n") == std::string_view::npos);
            Check(game::IsValidUtf8(cell));
            if (k > 0) joined += "##";
            joined += cell;
        }
        const std::string whole = WithLineBreaks(line);
        const std::size_t fields = Separators(line) + 1;
        if (fields <= TranslationTable::kMaxFields) {
            Check(cells == static_cast<int>(fields));
            Check(joined == whole);
        } else {
            Check(cells == TranslationTable::kMaxFields);
            Check(whole.starts_with(joined + "##"));
            fieldsBeyond += fields - TranslationTable::kMaxFields;
        }
        lastRowOfId[std::string(*table.Cell(row, TranslationTable::kIdColumn))] = row;
    }
    Check(table.FilledRowCount() == filled);
    Check(table.empty() == (filled == 0));
    if (fieldsBeyond > 0) {
        const std::string told =
            std::to_string(fieldsBeyond) + (fieldsBeyond == 1 ? " field beyond" : " fields beyond");
        Check(note.find("ignored " + told) != std::string::npos ||
              note.find(", " + told) != std::string::npos);
    }
    if (note.empty()) Check(linesBeyond == 0 && fieldsBeyond == 0);

    for (const auto& [id, row] : lastRowOfId) Check(table.RowOf(id) == row);
    // An id taken from the input answers with a row that holds it, or with none.
    const std::string_view probe = bytes.substr(0, bytes.find_first_of("#\n"));
    if (const std::optional<int> row = table.RowOf(probe)) {
        Check(table.Cell(*row, TranslationTable::kIdColumn) == probe);
        Check(lastRowOfId.at(std::string(probe)) == *row);
    } else {
        Check(lastRowOfId.find(probe) == lastRowOfId.end());
    }
    return 0;
}
