#pragma once
// The committed translation file, read by a parser of the tests' own so that its checks stand apart
// from the game's reader: lines at LF, fields at "##" (empty ones kept), field k holding language
// k + 8. Shared by the file's format checks (game_tests) and its glyph check (platform_tests).
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/text/languages.h"

namespace translation_file {

// The game's own list of its languages: the file must hold a column for each.
using game::Language;
inline constexpr const auto& kLanguages = game::kLanguages;
inline constexpr int kFieldsPerLine = 2 + static_cast<int>(std::size(kLanguages));

// Field index of a language's text.
constexpr std::size_t FieldOf(const Language& language) {
    return static_cast<std::size_t>(language.languageID - 8);
}

struct Line {
    int number = 0;  // from 1, as an editor shows it
    std::vector<std::string> fields;
    const std::string& id() const { return fields.front(); }
};

// Splits at every "##", keeping empty fields.
inline std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find("##", from)) != std::string::npos; from = at + 2)
        fields.push_back(line.substr(from, at - from));
    fields.push_back(line.substr(from));
    return fields;
}

// A text as the player reads it: backslash-n is a line break.
inline std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

inline const char* Path() { return TAVRENHOLD_SOURCE_DIR "/assets/text/Translations/Translations.txt"; }

// The whole file; empty when it cannot be read.
inline std::string ReadBytes() {
    std::ifstream in(Path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every line of the file, split into fields; the file's last LF ends its last line.
inline std::vector<Line> ReadLines(const std::string& bytes) {
    std::vector<Line> lines;
    std::size_t from = 0;
    for (int number = 1; from < bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back({number, SplitFields(bytes.substr(from, end - from))});
        from = end + 1;
    }
    return lines;
}

}  // namespace translation_file
