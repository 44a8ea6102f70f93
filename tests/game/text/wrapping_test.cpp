// Line breaking of texts by words and, for Japanese and Chinese, by characters.
#include "game/text/wrapping.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/text_field.h"
#include "game/text/text_controller111.h"
#include "game/text/text_fixture.h"

namespace {

using game::Wrapping;

// Tests line breaking at two levels: the static functions on plain strings, then the component on
// a text field, which picks the manner and the limit from the profile's language when it is
// enabled. By words, a word joins the line if the symbols so far, a blank and the word stay within
// the limit; by characters, a line holds one symbol less than the limit. Lengths are counted in
// symbols, so Cyrillic and Japanese are not cut inside a character.
TEST(WrappingText, BreaksLinesByWordsOrByCharactersCountingSymbols) {
    struct Case {
        const char* what;
        bool byWords;
        int maxSymbols;
        const char* text;
        const char* wrapped;
    };
    // With 12 symbols "Энергия базы" needs 7 + 1 + 4 = 12 and stays whole; with 11 it breaks. On
    // an empty line the blank still counts, so ten letters need 0 + 1 + 10 = 11, which exceeds 10
    // and puts a break in front of the first word.
    const Case cases[] = {
        {"two words of four fill 9 of 10", true, 10, "abcd efgh ijkl", "abcd efgh\nijkl"},
        {"%% forces a break and goes", true, 20, "one %% two", "one\ntwo"},
        {"the blank counts on an empty line too", true, 10, "abcdefghij xy", "\nabcdefghij\nxy"},
        {"a first word of m - 1 fits", true, 10, "abcdefghi", "abcdefghi"},
        {"consecutive blanks stay", true, 10, "a  b", "a  b"},
        {"symbols, not bytes", true, 12, "Энергия базы", "Энергия базы"},
        {"symbols, not bytes, broken", true, 11, "Энергия базы", "Энергия\nбазы"},
        {"seven letters by 4: lines of 3, 3, 1", false, 4, "abcdefg", "abc\ndef\ng"},
        {"CJK by characters", false, 4, "日本語のテキスト", "日本語\nのテキ\nスト"},
        {"every % is dropped", false, 4, "ab%cd%e%", "abc\nde"},
        {"a multi-byte % neighbour stays whole", false, 3, "é%ü", "éü"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.byWords ? Wrapping::WrappedByWords(c.text, c.maxSymbols)
                            : Wrapping::WrappedByIndividualCharacters(c.text, c.maxSymbols),
                  c.wrapped);
    }
}

TEST(WrappingText, WiderScriptsGetFewerSymbolsALine) {
    struct Case {
        int languageID;
        int limit;
    };
    // The division is cut, not rounded: 20 / 1.6 = 12.5 gives 12, and 20 / 1.2 = 16.7 gives 16.
    // The languages that keep 20 are not narrowed.
    for (const Case& c : {Case{10, 20}, Case{11, 20}, Case{17, 20}, Case{18, 16}, Case{19, 12}, Case{20, 16},
                          Case{21, 12}, Case{22, 12}, Case{25, 20}}) {
        EXPECT_EQ(Wrapping::MaxNumberOfSymbolsFor(20, c.languageID), c.limit) << c.languageID;
    }
    EXPECT_EQ(Wrapping::MaxNumberOfSymbolsFor(13, 19), 8);  // 8.125, cut
}

// Adds a builder for one label. Wrapping takes place on enabling, so the language has to be set in
// the profile before Make is called; a later change would not affect the returned field's text.
class WrappingComponent : public text_test::TextWorld {
protected:
    // An object with a text field showing `text` and a Wrapping, enabled once it is all set.
    engine::TextField* Make(const std::string& text, int maxSymbols, bool withController) {
        engine::SceneObject* object = world.CreateObject("label");
        object->SetActive(false);
        auto* field = object->AddComponent<engine::TextField>();
        field->SetText(text);
        if (withController) object->AddComponent<game::TextController111>()->textCode = "label";
        object->AddComponent<Wrapping>()->maxNumberOfSymbolsInALine = maxSymbols;
        object->SetActive(true);
        return field;
    }
};

TEST_F(WrappingComponent, WrapsOnEnableInTheMannerOfTheLanguage) {
    profile->languageID = 10;
    // "aa bb" fills exactly 5 symbols, and "cc" would bring the line to 8.
    EXPECT_EQ(Make("aa bb cc", 5, false)->text(), "aa bb\ncc");
    profile->languageID = 20;  // by characters, 5 / 1.2 = 4 symbols
    EXPECT_EQ(Make("日本語のテキスト", 5, false)->text(), "日本語\nのテキ\nスト");
}

TEST_F(WrappingComponent, WithATextControllerWrapsTheTranslatedText) {
    translations->LoadFromText(text_test::Line("label", {{10, "one two three"}, {21, "一二三四五六"}}));
    profile->languageID = 10;
    // The translated text is what gets wrapped, so the controller must have replaced "before" by
    // then. "one two" takes 7 of 8 symbols and "three" would make 13.
    EXPECT_EQ(Make("before", 8, true)->text(), "one two\nthree");
    profile->languageID = 21;  // by characters, 8 / 1.6 = 5 symbols
    // A limit of 5 gives lines of 4 by characters, which leaves two for the second line.
    EXPECT_EQ(Make("before", 8, true)->text(), "一二三四\n五六");
}

}  // namespace
