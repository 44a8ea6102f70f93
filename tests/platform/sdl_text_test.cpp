// The font chain: every script the game's languages are written in has glyphs in it, Han
// characters come from the face of the player's script, and a font file that cannot be read
// only drops out of the chain. A full glyph atlas starts over clean.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_preference.h"
#include "engine/render/screen.h"
#include "engine/render/text_field.h"
#include "engine/world.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_text.h"
#include "tests/platform/platform_fixture.h"

namespace {

using engine::FontScript;
using platform::sdl::FindFontChain;
using platform::sdl::FontFace;

// Characters of each script, with the letters of the game's languages beyond plain ASCII.
struct Script {
    const char* name;
    const char* text;
} constexpr kScripts[] = {
    {"Latin", "AZaz09!?ÀÉÎÕÜàçéêñóöúüßøåäąęłńśźżğışÇŞ"},
    {"Cyrillic", "АЯаяЁёЖжЩщЪъЫыЭэЮю"},
    {"Ukrainian and Belarusian", "ІіЇїЄєҐґЎў"},
    {"Japanese kana", "あいうえおんアイウエオンー"},
    {"Japanese kanji", "日本語設定難易度"},
    {"Korean hangul", "한국어설정난이도게임"},
    {"Simplified Chinese", "简体中文设置难度游戏开始"},
    {"Traditional Chinese", "繁體中文設置難度遊戲開始"},
};

constexpr FontScript kPreferences[] = {FontScript::DEFAULT, FontScript::JAPANESE, FontScript::KOREAN,
                                       FontScript::CHINESE_SIMPLIFIED, FontScript::CHINESE_TRADITIONAL};

class FontPreferenceScope {
public:
    explicit FontPreferenceScope(FontScript script) : previous_(engine::FontPreference::script()) {
        engine::FontPreference::SetScript(script);
    }
    ~FontPreferenceScope() { engine::FontPreference::SetScript(previous_); }
    FontPreferenceScope(const FontPreferenceScope&) = delete;
    FontPreferenceScope& operator=(const FontPreferenceScope&) = delete;

private:
    FontScript previous_;
};

TEST(FontChainTest, EveryScriptHasItsGlyphsInTheFacesOfTheChain) {
    platform::sdl::SdlContext context(false);
    ASSERT_TRUE(context.ok()) << context.error();
    for (FontScript preference : kPreferences) {
        std::vector<FontFace> chain = FindFontChain(preference);
        ASSERT_FALSE(chain.empty()) << "no font file installed (fonts-noto-cjk, fonts-dejavu-core)";
        std::vector<TTF_Font*> fonts;
        for (const FontFace& face : chain) {
            TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
            EXPECT_NE(f, nullptr) << face.file << " #" << face.index << ": " << TTF_GetError();
            if (f) fonts.push_back(f);
        }
        for (const Script& script : kScripts) {
            for (char32_t ch : platform::sdl::DecodeUtf8(script.text)) {
                bool found = false;
                for (TTF_Font* f : fonts) found = found || TTF_GlyphIsProvided32(f, static_cast<Uint32>(ch));
                EXPECT_TRUE(found) << script.name << " U+" << std::hex << static_cast<unsigned>(ch)
                                   << " preference " << static_cast<int>(preference);
            }
        }
        for (TTF_Font* f : fonts) TTF_CloseFont(f);
    }
}

TEST(FontChainTest, HanCharactersComeFromTheFaceOfThePlayersScript) {
    platform::sdl::SdlContext context(false);
    ASSERT_TRUE(context.ok()) << context.error();
    struct Case {
        FontScript script;
        const char* family;  // of the first face of the chain
    } cases[] = {{FontScript::DEFAULT, "Noto Sans CJK JP"},
                 {FontScript::JAPANESE, "Noto Sans CJK JP"},
                 {FontScript::KOREAN, "Noto Sans CJK KR"},
                 {FontScript::CHINESE_SIMPLIFIED, "Noto Sans CJK SC"},
                 {FontScript::CHINESE_TRADITIONAL, "Noto Sans CJK TC"}};
    for (const Case& c : cases) {
        std::vector<FontFace> chain = FindFontChain(c.script);
        ASSERT_FALSE(chain.empty());
        TTF_Font* f = TTF_OpenFontIndex(chain.front().file.c_str(), 16, chain.front().index);
        ASSERT_NE(f, nullptr) << chain.front().file << ": " << TTF_GetError();
        const char* family = TTF_FontFaceFamilyName(f);
        EXPECT_EQ(std::string(family ? family : ""), c.family) << static_cast<int>(c.script);
        TTF_CloseFont(f);
    }
}

TEST(FontChainTest, SdlTextFindsEveryGlyphAndKnowsWhenNoneHasOne) {
    platform::sdl::SdlOffscreen offscreen(16, 16);
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    platform::sdl::SdlText& text = offscreen.renderer().text();
    ASSERT_TRUE(text.HasFonts());
    for (const Script& script : kScripts)
        for (char32_t ch : platform::sdl::DecodeUtf8(script.text))
            EXPECT_TRUE(text.HasGlyph(ch)) << script.name << " U+" << std::hex << static_cast<unsigned>(ch);
    // Private use: no font of ours draws these.
    EXPECT_FALSE(text.HasGlyph(0xF8FF));
    EXPECT_FALSE(text.HasGlyph(0x10FFFD));
}

// A text field in the middle of a small offscreen picture, drawn in white on black.
class TextPicture {
public:
    static constexpr int kWidth = 200, kHeight = 100;
    explicit TextPicture(const std::string& utf8) : offscreen_(kWidth, kHeight) {
        engine::Screen::SetSize(kWidth, kHeight);
        camera_ = world_.CreateObject("camera")->AddComponent<engine::Camera>();
        camera_->transform().SetLocalPosition({0, 0, -10});
        camera_->orthographicSize = 1;  // 50 pixels per unit
        auto* field = world_.CreateObject("text")->AddComponent<engine::TextField>();
        field->SetText(utf8);
        field->fontSize = 50;
        field->characterSize = 0.1f;  // one em is half a unit: 25 pixels
    }
    ~TextPicture() { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
    TextPicture(const TextPicture&) = delete;
    TextPicture& operator=(const TextPicture&) = delete;

    bool ok() const { return offscreen_.ok(); }
    // Renders a frame; the pixels that came out (nearly) white.
    std::vector<bool> Render() {
        // This picture's own camera, whichever world is the current one.
        engine::DrawList list = builder_.Build(world_, camera_->View());
        list.background = {0, 0, 0, 1};
        offscreen_.Render(list);
        std::vector<bool> light;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                light.push_back(
                    platform_test::Rgba::Of(offscreen_.PixelRGBA(x, y)).Near({255, 255, 255}, 40));
        return light;
    }
    static int Count(const std::vector<bool>& light) {
        return static_cast<int>(std::count(light.begin(), light.end(), true));
    }

private:
    engine::World world_;
    engine::Camera* camera_ = nullptr;
    engine::DrawListBuilder builder_;
    platform::sdl::SdlOffscreen offscreen_;
};

int LightPixelsOfText(const std::string& utf8) {
    TextPicture picture(utf8);
    return picture.ok() ? TextPicture::Count(picture.Render()) : -1;
}

TEST(FontChainTest, AFontFileOfTheEnvironmentGoesFirstAndAnUnreadableOneDropsOut) {
    platform_test::ScratchDir dir("fonts");
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const std::string garbage = dir.File("garbage.ttf"), truncated = dir.File("truncated.ttf"),
                      missing = dir.File("missing.ttf");
    platform_test::WriteBytes(garbage, "this is no font at all, only words");
    // A real font's table directory with the tables cut off behind it.
    platform_test::WriteBytes(truncated, platform_test::ReadPrefix(dejavu, 2000));
    struct Case {
        const char* what;
        std::string file;
        bool inChain;  // FindFontChain lists it (first)
        bool logged;   // one line says it could not be opened
    } cases[] = {
        {"a readable font", dejavu, true, false},
        {"garbage", garbage, true, true},
        {"a truncated font", truncated, true, true},
        {"no such file", missing, false, false},
    };
    const int normal = LightPixelsOfText("Tavrenhold Дом 日本 한국");
    ASSERT_GT(normal, 100);
    for (const Case& c : cases) {
        platform_test::ScopedEnv font("TAVRENHOLD_FONT", c.file);
        std::vector<FontFace> chain = FindFontChain(FontScript::DEFAULT);
        ASSERT_FALSE(chain.empty()) << c.what;
        EXPECT_EQ(chain.front().file == c.file, c.inChain) << c.what;
        engine::Debug::Clear();
        // Whatever the first file is, the rest of the chain still draws all four scripts.
        EXPECT_GT(LightPixelsOfText("Tavrenhold Дом 日本 한국"), normal / 2) << c.what;
        EXPECT_EQ(engine::Debug::Count("font " + c.file + " not opened"), c.logged ? 1u : 0u) << c.what;
    }
}

// A font the player names that cannot be a font file is skipped with one line naming it, however
// often the chain is found again (at every change of language).
TEST(FontChainTest, AFontPathOfTheEnvironmentThatIsNoFileIsNamedOnceAndSkipped) {
    platform_test::ScratchDir dir("font_paths");
    std::filesystem::create_directories(dir.File("fonts.ttf"));
    const struct {
        std::string file;
        const char* why;
    } cases[] = {
        {dir.File("fonts.ttf"), "is a folder, not a font file"},
        {dir.File("missing.ttf"), "does not exist"},
    };
    for (const auto& c : cases) {
        platform_test::ScopedEnv font("TAVRENHOLD_FONT", c.file);
        engine::Debug::Clear();
        for (FontScript script : kPreferences) {
            std::vector<FontFace> chain = FindFontChain(script);
            ASSERT_FALSE(chain.empty()) << c.file;
            EXPECT_NE(chain.front().file, c.file);
        }
        EXPECT_EQ(engine::Debug::Count("font " + c.file + " (from TAVRENHOLD_FONT) " + c.why + "; skipped"),
                  1u)
            << c.file;
        EXPECT_EQ(engine::Debug::Lines().size(), 1u) << c.file;
    }
}

TEST(FontChainTest, AChangeOfScriptRedrawsHanCharactersInTheNewFace) {
    // These characters are drawn differently in Japanese and Chinese; kana look alike in both.
    TextPicture han("直骨角"), kana("あいう");
    ASSERT_TRUE(han.ok());
    std::vector<bool> hanBy[5], kanaBy[5];
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            FontPreferenceScope scope(kPreferences[i]);
            std::vector<bool> h = han.Render(), k = kana.Render();
            EXPECT_GT(TextPicture::Count(h), 100) << i;
            // The same script drawn again, after the others: the same picture.
            if (round == 1) {
                EXPECT_EQ(h, hanBy[i]) << i;
                EXPECT_EQ(k, kanaBy[i]) << i;
            }
            hanBy[i] = h;
            kanaBy[i] = k;
        }
    }
    // DEFAULT and JAPANESE share the Japanese face; the Chinese faces draw the Han differently.
    EXPECT_EQ(hanBy[0], hanBy[1]);
    EXPECT_NE(hanBy[1], hanBy[3]);
    EXPECT_NE(hanBy[1], hanBy[4]);
}

// Enough large Han characters to fill the glyph atlas: after it starts over, the text that made
// it do so still has a picture of its own for every character, and nothing of the glyphs before
// is left between them for filtering to pick up.
TEST(GlyphAtlasTest, StartingOverLeavesNothingOfTheOldGlyphs) {
    platform::sdl::SdlContext context(false);
    ASSERT_TRUE(context.ok()) << context.error();
    constexpr int kAtlas = 2048, kSize = 160, kPerText = 24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kAtlas, kAtlas, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        platform::sdl::SdlText text(renderer);
        ASSERT_TRUE(text.HasFonts());
        engine::World world;
        auto* field = world.CreateObject("text")->AddComponent<engine::TextField>();
        struct Rect {
            int x0, y0, x1, y1;
        };
        std::vector<Rect> inUse;  // atlas pixels of the text that made the atlas start over
        std::vector<platform::sdl::GlyphQuad> quads;
        for (int round = 0; round < 20 && inUse.empty(); ++round) {
            std::string utf8;
            for (int k = 0; k < kPerText; ++k) {
                auto cp = static_cast<unsigned>(0x4E00 + round * kPerText + k);  // three UTF-8 bytes
                utf8 += static_cast<char>(0xE0 | (cp >> 12));
                utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (cp & 0x3F));
            }
            field->SetText(utf8);
            ASSERT_TRUE(text.Layout(*field, kSize, quads));
            ASSERT_EQ(quads.size(), static_cast<std::size_t>(kPerText)) << round;
            // Starting over puts the first new glyph at the corner.
            bool startedOver = round > 0 && std::any_of(quads.begin(), quads.end(),
                                                        [](const auto& q) { return q.u0 == 0 && q.v0 == 0; });
            if (!startedOver) continue;
            for (const auto& q : quads)
                inUse.push_back({static_cast<int>(std::lround(q.u0 * kAtlas)),
                                 static_cast<int>(std::lround(q.v0 * kAtlas)),
                                 static_cast<int>(std::lround(q.u1 * kAtlas)),
                                 static_cast<int>(std::lround(q.v1 * kAtlas))});
        }
        ASSERT_FALSE(inUse.empty()) << "the atlas never filled";
        for (std::size_t i = 0; i < inUse.size(); ++i)
            for (std::size_t j = i + 1; j < inUse.size(); ++j) {
                const Rect &a = inUse[i], &b = inUse[j];
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                    << "characters " << i << " and " << j << " share atlas pixels";
            }
        // The atlas itself, over black.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, text.atlas(), nullptr, nullptr);
        SDL_RenderFlush(renderer);
        int inside = 0, outside = 0;
        for (int y = 0; y < kAtlas; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < kAtlas; ++x) {
                if ((row[x] & 0xFFFFFF) == 0) continue;
                bool used = std::any_of(inUse.begin(), inUse.end(), [x, y](const Rect& r) {
                    return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
                });
                ++(used ? inside : outside);
            }
        }
        EXPECT_GT(inside, 1000);
        EXPECT_EQ(outside, 0) << "pixels of glyphs from before the atlas started over";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
