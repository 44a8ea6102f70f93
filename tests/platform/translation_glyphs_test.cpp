// Every character of every text in the translation file is drawn by the font chain the game
// uses for that text's language: the Han face of Japanese, Korean and the two Chinese scripts,
// the default one for the others.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/font_preference.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_text.h"
#include "tests/translation_file.h"

namespace {

using engine::FontScript;

// "U+00E9 (é)": the character's number and the character.
std::string Describe(char32_t ch) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(ch));
    std::string utf8;
    const auto c = static_cast<unsigned>(ch);
    if (c < 0x80) {
        utf8 = {static_cast<char>(c)};
    } else if (c < 0x800) {
        utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        utf8 = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    return std::string(name) + " (" + utf8 + ")";
}

// The chain is chosen when the renderer's text is made: the preference is set before that.
class ScriptScope {
public:
    explicit ScriptScope(FontScript script) : previous_(engine::FontPreference::script()) {
        engine::FontPreference::SetScript(script);
    }
    ~ScriptScope() { engine::FontPreference::SetScript(previous_); }
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;

private:
    FontScript previous_;
};

TEST(TranslationGlyphsTest, EveryCharacterOfEveryLanguageHasAGlyphInItsFontChain) {
    const std::string bytes = translation_file::ReadBytes();
    ASSERT_FALSE(bytes.empty()) << translation_file::Path() << " cannot be read";
    const std::vector<translation_file::Line> lines = translation_file::ReadLines(bytes);
    const FontScript scripts[] = {FontScript::DEFAULT, FontScript::JAPANESE, FontScript::KOREAN,
                                  FontScript::CHINESE_SIMPLIFIED, FontScript::CHINESE_TRADITIONAL};
    int checked = 0;
    for (FontScript script : scripts) {
        ScriptScope scope(script);
        platform::sdl::SdlOffscreen offscreen(16, 16);
        ASSERT_TRUE(offscreen.ok()) << offscreen.error();
        platform::sdl::SdlText& text = offscreen.renderer().text();
        ASSERT_TRUE(text.HasFonts()) << "no font file installed (fonts-noto-cjk, fonts-dejavu-core)";
        for (const auto& language : translation_file::kLanguages) {
            if (game::FontScriptOf(language.languageID) != script) continue;
            for (const auto& line : lines) {
                const std::size_t field = translation_file::FieldOf(language);
                if (field >= line.fields.size()) continue;  // the format check reports short lines
                const std::string shown = translation_file::Unescape(line.fields[field]);
                for (char32_t ch : platform::sdl::DecodeUtf8(shown)) {
                    if (ch == U'\n') continue;
                    ++checked;
                    EXPECT_TRUE(ch != 0xFFFD && text.HasGlyph(ch))
                        << language.englishName << ", " << line.id() << ": " << Describe(ch)
                        << " is not drawn";
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
