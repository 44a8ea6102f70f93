/*
 * Breaks the text of a text field into lines, with a limit and a manner that both depend on the
 * current language. WrappedByWords and WrappedByIndividualCharacters work on plain strings; the
 * component's other methods find the field, work out the limit and write the result back. WrapText
 * refreshes the limit before it wraps, while the two WrapTextBy methods use whatever limit was set
 * last.
 */
#include "game/text/wrapping.h"

#include <cstddef>
#include <vector>

#include "game/text/languages.h"
#include "game/text/text_controller111.h"
#include "game/text/utf8.h"

namespace game {
namespace {

std::size_t Symbols(std::string_view text) { return Utf8Length(text); }

// Korean is not among these: it gets a shorter limit in MaxNumberOfSymbolsFor but is still wrapped
// by words.
bool WrapsByCharacters(int languageID) {
    return languageID == kJapaneseLanguageID || languageID == kChineseSimplifiedLanguageID ||
           languageID == kChineseTraditionalLanguageID;
}

}  // namespace

int Wrapping::MaxNumberOfSymbolsFor(int maxNumberOfSymbolsInALine, int languageID) {
    const float symbols = static_cast<float>(maxNumberOfSymbolsInALine);
    // The casts drop the fraction: a limit of 20 becomes 16 for Czech and Japanese (16.67) and 12
    // for Korean and Chinese (12.5).
    switch (languageID) {
        case kCzechLanguageID:
        case kJapaneseLanguageID: return static_cast<int>(symbols / 1.2f);
        case kKoreanLanguageID:
        case kChineseSimplifiedLanguageID:
        case kChineseTraditionalLanguageID: return static_cast<int>(symbols / 1.6f);
        default: return maxNumberOfSymbolsInALine;
    }
}

std::string Wrapping::WrappedByWords(std::string_view text, int maxSymbols) {
    // Signed, so that a limit below zero stays small in the comparison instead of becoming a huge
    // unsigned number.
    const auto limit = static_cast<std::ptrdiff_t>(maxSymbols);
    std::string result;
    std::string line;
    std::size_t wordStart = 0;
    while (true) {
        const std::size_t blank = text.find(' ', wordStart);
        const std::string_view word = text.substr(
            wordStart, blank == std::string_view::npos ? std::string_view::npos : blank - wordStart);
        if (word == "%%") {
            result += line;
            result += '\n';
            // With a limit of 10, "Build more bots" first gives "Build more" (5 + 1 + 4 = 10,
            // which still fits); "bots" would make 15, so it starts the next line.
            line.clear();
        } else if (static_cast<std::ptrdiff_t>(Symbols(line) + 1 + Symbols(word)) > limit) {
            result += line;
            result += '\n';
            line = word;
        } else {
            if (!line.empty()) line += ' ';
            line += word;
        }
        if (blank == std::string_view::npos) break;
        wordStart = blank + 1;
    }
    return result + line;
}

std::string Wrapping::WrappedByIndividualCharacters(std::string_view text, int maxSymbols) {
    const auto limit = static_cast<std::ptrdiff_t>(maxSymbols);
    std::string result;
    std::string line;
    std::size_t lineSymbols = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        // Used only to move i past one symbol. An invalid byte moves it by one, so such a byte is
        // copied as a symbol of its own.
        DecodeUtf8Next(text, i);
        const std::string_view symbol = text.substr(start, i - start);
        if (symbol == "%") continue;
        // With a limit of 5, a line of 3 symbols takes a fourth (3 + 2 = 5), and the next symbol
        // starts a new line.
        if (static_cast<std::ptrdiff_t>(lineSymbols + 2) > limit) {
            result += line;
            result += '\n';
            line = symbol;
            lineSymbols = 1;
        } else {
            line += symbol;
            ++lineSymbols;
        }
    }
    return result + line;
}

void Wrapping::Awake() { SetUp(); }

void Wrapping::SetUp() {
    thisTextMesh = GetComponent<engine::TextField>();
    maxNumberOfSymbols = maxNumberOfSymbolsInALine;
    awakeHappened = true;
}

void Wrapping::OnEnable() {
    maxNumberOfSymbols = MaxNumberOfSymbolsFor(maxNumberOfSymbolsInALine, CurrentLanguageID());
    if (!GetComponent<TextController111>()) WrapText();
}

void Wrapping::WrapText() {
    // A caller may come before Awake has run, so the field is looked up here when it is still
    // unknown.
    if (!awakeHappened || !thisTextMesh) SetUp();
    // The limit follows the language also when the text controller comes first on the object,
    // or a screen re-shows a text without enabling it again.
    const int languageID = CurrentLanguageID();
    maxNumberOfSymbols = MaxNumberOfSymbolsFor(maxNumberOfSymbolsInALine, languageID);
    if (WrapsByCharacters(languageID)) {
        WrapTextByIndividualCharacters();
    } else {
        WrapTextByWords();
    }
}

void Wrapping::WrapTextByWords() {
    engine::TextField* field = thisTextMesh.Get();
    if (field) field->SetText(WrappedByWords(field->text(), maxNumberOfSymbols));
}

void Wrapping::WrapTextByIndividualCharacters() {
    engine::TextField* field = thisTextMesh.Get();
    if (field) field->SetText(WrappedByIndividualCharacters(field->text(), maxNumberOfSymbols));
}

}  // namespace game
