#pragma once
// Text for the SDL renderer: a chain of fonts from Debian packages (Noto Sans CJK for Latin,
// Cyrillic, Japanese, Korean and both Chinese scripts, DejaVu Sans behind it), rasterised glyph
// by glyph with SDL_ttf at the size the text has on screen into one cached atlas texture. The
// glyph quads of each text field are kept from frame to frame until something they depend on
// changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/font_preference.h"
#include "engine/render/text_field.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace platform::sdl {

struct FontFace {
    std::string file;
    long index = 0;  // face within a collection (.ttc)
};

// The faces tried in order for each character, for a Han preference; empty when no font file
// is installed. $TAVRENHOLD_FONT, when set to a readable file, goes first; set to anything else,
// it is skipped with one log line.
std::vector<FontFace> FindFontChain(engine::FontScript script);

// One glyph quad in text-local pixels: x right, y down from the top of the text block.
struct GlyphQuad {
    float x, y, w, h;
    float u0, v0, u1, v1;  // atlas fractions
};

class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool HasFonts() const { return !fonts_.empty(); }
    // Whether some font of the chain has the character.
    bool HasGlyph(char32_t ch);
    // Lays out the text at pixelSize pixels per em. quads are in pixels with the origin at the
    // block's anchor point (x right, y up); returns false when nothing can be drawn.
    bool Layout(const engine::TextField& field, int pixelSize, std::vector<GlyphQuad>& quads);
    // Layout of the field (named by its id) kept from the last time it was asked for, laid out
    // again only when its text, pixel size, anchor, alignment or line spacing, the font chain or
    // the atlas's round changed. nullptr when nothing can be drawn. Valid until the next call.
    const std::vector<GlyphQuad>* CachedLayout(engine::ObjectId field, const engine::TextField& text,
                                               int pixelSize);
    // Called once a frame: layouts not asked for in the last kKeepFrames frames are dropped.
    void NextFrame();
    std::size_t cachedLayouts() const { return layouts_.size(); }
    // Layouts worked out, cached or not, since this object was made.
    std::size_t layoutsMade() const { return layoutsMade_; }
    // Called before any pixel of the atlas changes (a glyph added, a round started), so that
    // geometry not yet handed to SDL is drawn with the atlas it was laid out on.
    void SetBeforeAtlasWrite(std::function<void()> hook) { beforeAtlasWrite_ = std::move(hook); }
    SDL_Texture* atlas() const { return atlas_; }

    // Two seconds at 60 frames a second: a text hidden that long is probably gone.
    static constexpr std::uint64_t kKeepFrames = 120;

    // Sizes are rounded to a few steps so that zooming does not fill the atlas with near copies.
    static int QuantisePixelSize(float pixels);

private:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // atlas rectangle
        int advance = 0;
        int font = -1;       // which font of the chain
        int fontHeight = 0;  // of that font at this size: the glyph image's height
    };
    struct Face {
        _TTF_Font* font = nullptr;
        int size = 0;  // the size the font is set to now
    };
    struct LineMetrics {
        int height = 0, lineSkip = 0;  // of the first font
    };
    // What a field's layout was made from, and the layout.
    struct CachedText {
        std::string text;
        int pixelSize = 0;
        engine::TextAnchor anchor{};
        engine::TextAlignment alignment{};
        float lineSpacing = 0;
        std::uint64_t round = 0;  // of the font chain and atlas
        std::uint64_t lastUsed = 0;
        bool drawable = false;
        std::vector<GlyphQuad> quads;
    };
    static std::uint64_t Key(int size, char32_t ch) { return (std::uint64_t(size) << 32) | ch; }
    const Glyph* GetGlyph(int size, char32_t ch);
    const LineMetrics& LineMetricsAt(int size);
    void SetSize(Face& face, int size);
    int PickFont(char32_t ch);
    void FollowScript();
    void BeforeAtlasWrite();
    void ResetAtlas();
    void ClearAtlasRows(int rows);
    void Reload();

    SDL_Renderer* renderer_;
    engine::FontScript script_;
    std::vector<Face> fonts_;
    std::unordered_map<char32_t, int> fontOf_;  // which font draws a character
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, LineMetrics> lineMetrics_;  // by pixel size
    SDL_Texture* atlas_ = nullptr;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    static constexpr int kAtlasSize = 2048;
    // Bumped whenever glyphs already placed may move or vanish: a new font chain, a new atlas round.
    std::uint64_t round_ = 1;
    std::uint64_t frame_ = 0;
    std::size_t layoutsMade_ = 0;
    std::unordered_map<std::uint64_t, CachedText> layouts_;  // by field id
    std::function<void()> beforeAtlasWrite_;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace platform::sdl
