#pragma once
// Text for the SDL renderer: a chain of fonts from Debian packages (Noto Sans CJK for Latin,
// Cyrillic, Japanese, Korean and both Chinese scripts, DejaVu Sans behind it), rasterised glyph
// by glyph with SDL_ttf at the size the text has on screen into one cached atlas texture.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/render/font_preference.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {
class TextField;
}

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
    SDL_Texture* atlas() const { return atlas_; }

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
    static std::uint64_t Key(int size, char32_t ch) { return (std::uint64_t(size) << 32) | ch; }
    const Glyph* GetGlyph(int size, char32_t ch);
    const LineMetrics& LineMetricsAt(int size);
    void SetSize(Face& face, int size);
    int PickFont(char32_t ch);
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
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace platform::sdl
