#pragma once
// Breaks the text of the object's text field into lines of at most a number of symbols (code
// points): by words, or for Japanese and Chinese, which put no blanks between words, by single
// characters. By words, a word "%%" forces a line break; by characters, every "%" is dropped.
// Czech, Japanese, Korean and Chinese texts get fewer symbols a line, as their letters are wider.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"

namespace game {

class Wrapping : public engine::Component {
public:
    // Symbols a line in the languages of narrow letters; set in the scene.
    int maxNumberOfSymbolsInALine = 0;

    void Awake() override;
    // Takes the limit of the current language; re-wraps unless a TextController111 will.
    void OnEnable() override;

    // Re-wraps the field's text in the manner of the current language.
    void WrapText();
    void WrapTextByWords();
    void WrapTextByIndividualCharacters();

    // The limit in force for a language: a sixth fewer symbols for Czech and Japanese, three
    // eighths fewer for Korean and Chinese.
    static int MaxNumberOfSymbolsFor(int maxNumberOfSymbolsInALine, int languageID);
    // The words of `text` (split at every blank) joined into lines that stay within maxSymbols.
    // The test counts the blank before a word also when the line is empty, so a first word of
    // maxSymbols symbols or more comes after an empty line.
    static std::string WrappedByWords(std::string_view text, int maxSymbols);
    // Lines of at most maxSymbols - 1 symbols, every "%" dropped.
    static std::string WrappedByIndividualCharacters(std::string_view text, int maxSymbols);

private:
    void SetUp();

    int maxNumberOfSymbols = 0;
    engine::Ref<engine::TextField> thisTextMesh;
    bool awakeHappened = false;
};

}  // namespace game
