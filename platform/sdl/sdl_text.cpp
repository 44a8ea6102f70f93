#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "engine/log.h"
#include "engine/render/text_field.h"
#include "engine/storage.h"

namespace platform::sdl {
namespace {

// Pixel sizes beyond this are drawn from this size, scaled.
constexpr int kLargestRaster = 160;

long CjkFaceIndex(engine::FontScript script) {
    // Face order inside Debian's Noto Sans CJK collections: JP, KR, SC, TC, HK.
    switch (script) {
        case engine::FontScript::KOREAN: return 1;
        case engine::FontScript::CHINESE_SIMPLIFIED: return 2;
        case engine::FontScript::CHINESE_TRADITIONAL: return 3;
        default: return 0;
    }
}

// Whether the path is a file that can join the chain. A path that is there but is no file, and
// the player's own font that is not there, get one line each (the chain is found again at every
// change of language); a package's font that is not installed is no news.
bool UsableFontFile(const std::string& file, bool fromEnvironment) {
    if (engine::Storage::FileExists(file)) return true;
    std::error_code ec;
    const char* why = std::filesystem::is_directory(file, ec) ? "is a folder, not a font file"
                      : std::filesystem::exists(file, ec)     ? "is not a regular file"
                      : fromEnvironment                       ? "does not exist"
                                                              : nullptr;
    if (why) {
        engine::Debug::WriteOnce(
            engine::LogLevel::WARNING, "font path " + file,
            "font " + file + (fromEnvironment ? " (from TAVRENHOLD_FONT) " : " ") + why + "; skipped");
    }
    return false;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool bad = extra < 0 || i + static_cast<std::size_t>(extra) >= s.size();
        for (int k = 1; !bad && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are as bad as broken sequences.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!bad && (cp < kSmallest[static_cast<std::size_t>(extra)] || cp > 0x10FFFF ||
                     (cp >= 0xD800 && cp <= 0xDFFF)))
            bad = true;
        if (bad) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<FontFace> FindFontChain(engine::FontScript script) {
    std::vector<FontFace> chain;
    if (const char* own = std::getenv("TAVRENHOLD_FONT"); own && *own && UsableFontFile(own, true))
        chain.push_back({own, 0});
    long cjk = CjkFaceIndex(script);
    const FontFace candidates[] = {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", cjk},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", cjk},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
    };
    for (const FontFace& f : candidates) {
        if (UsableFontFile(f.file, false)) chain.push_back(f);
    }
    return chain;
}

int SdlText::QuantisePixelSize(float pixels) {
    if (!(pixels > 0)) return 0;
    int px = static_cast<int>(std::lround(pixels));
    if (px <= 24) return std::max(px, 4);
    // About 5 % steps above that: invisible in sharpness, few atlas entries while zooming.
    double step = std::log(1.05);
    int q =
        static_cast<int>(std::lround(std::exp(std::round(std::log(static_cast<double>(px)) / step) * step)));
    return std::min(q, kLargestRaster);
}

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer), script_(engine::FontPreference::script()) {
    Reload();
}

SdlText::~SdlText() {
    for (Face& f : fonts_) TTF_CloseFont(f.font);
    if (atlas_) SDL_DestroyTexture(atlas_);
}

void SdlText::Reload() {
    for (Face& f : fonts_) TTF_CloseFont(f.font);
    fonts_.clear();
    fontOf_.clear();
    lineMetrics_.clear();
    for (const FontFace& face : FindFontChain(script_)) {
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 32, face.index);
        if (!font) {
            engine::Debug::LogWarning("font " + face.file + " not opened: " + TTF_GetError());
            continue;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        fonts_.push_back({font, 32});
    }
    if (fonts_.empty())
        engine::Debug::LogError("no font file found; texts are not drawn (install fonts-noto-cjk)");
    ResetAtlas();
}

void SdlText::BeforeAtlasWrite() {
    if (beforeAtlasWrite_) beforeAtlasWrite_();
}

void SdlText::FollowScript() {
    if (engine::FontPreference::script() == script_) return;
    script_ = engine::FontPreference::script();
    Reload();
}

void SdlText::ResetAtlas() {
    ++round_;
    glyphs_.clear();
    // Glyphs of the next round land on other pixels than the old ones, and filtering reads the
    // gutters around them: nothing of the old round may stay.
    if (atlas_) {
        BeforeAtlasWrite();
        ClearAtlasRows(std::min(shelfY_ + shelfH_, kAtlasSize));
    }
    shelfX_ = shelfY_ = shelfH_ = 0;
    if (!atlas_) {
        atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize,
                                   kAtlasSize);
        if (!atlas_) {
            engine::Debug::LogError(std::string("glyph atlas not made: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
        // A new texture holds anything: start transparent so that the gaps between glyphs never show.
        ClearAtlasRows(kAtlasSize);
    }
}

void SdlText::ClearAtlasRows(int rows) {
    // A band at a time: the whole atlas at once would be 16 MB of zeros.
    constexpr int kBand = 64;
    const std::vector<Uint32> zeros(static_cast<std::size_t>(kAtlasSize) * kBand, 0);
    for (int y = 0; y < rows; y += kBand) {
        SDL_Rect band{0, y, kAtlasSize, std::min(kBand, rows - y)};
        SDL_UpdateTexture(atlas_, &band, zeros.data(), kAtlasSize * 4);
    }
}

const SdlText::LineMetrics& SdlText::LineMetricsAt(int size) {
    if (auto it = lineMetrics_.find(size); it != lineMetrics_.end()) return it->second;
    // Setting a size empties SDL_ttf's glyph cache: worth it only once per size.
    Face& first = fonts_.front();
    SetSize(first, size);
    return lineMetrics_.emplace(size, LineMetrics{TTF_FontHeight(first.font), TTF_FontLineSkip(first.font)})
        .first->second;
}

void SdlText::SetSize(Face& face, int size) {
    if (face.size == size) return;
    TTF_SetFontSize(face.font, size);
    face.size = size;
}

int SdlText::PickFont(char32_t ch) {
    auto it = fontOf_.find(ch);
    if (it != fontOf_.end()) return it->second;
    int pick = 0;  // nobody has it: the first font's missing-glyph box
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (TTF_GlyphIsProvided32(fonts_[i].font, static_cast<Uint32>(ch))) {
            pick = static_cast<int>(i);
            break;
        }
    }
    fontOf_[ch] = pick;
    return pick;
}

bool SdlText::HasGlyph(char32_t ch) {
    for (Face& f : fonts_) {
        if (TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(ch))) return true;
    }
    return false;
}

const SdlText::Glyph* SdlText::GetGlyph(int size, char32_t ch) {
    auto key = Key(size, ch);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    int fi = PickFont(ch);
    Face& face = fonts_[static_cast<std::size_t>(fi)];
    SetSize(face, size);
    Glyph g;
    g.font = fi;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    g.fontHeight = TTF_FontHeight(face.font);
    bool blank = ch == U' ' || ch == U'\t' || ch == 0x3000;
    SDL_Surface* surface =
        blank ? nullptr
              : TTF_RenderGlyph32_Blended(face.font, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
    if (surface) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb && atlas_) {
            // One pixel of air around each glyph keeps neighbours out of filtered samples.
            int w = argb->w, h = argb->h;
            if (shelfX_ + w + 1 > kAtlasSize) {
                shelfX_ = 0;
                shelfY_ += shelfH_ + 1;
                shelfH_ = 0;
            }
            if (shelfY_ + h + 1 > kAtlasSize) {
                // Full: start over. SDL draws what was queued with the old glyphs before the
                // texture changes, and Layout measures a whole text before it takes any quad, so
                // the glyphs a text's quads point at all come after the last start-over (unless
                // one text has more glyphs than the atlas holds).
                ResetAtlas();
            }
            if (w + 1 <= kAtlasSize && h + 1 <= kAtlasSize) {
                BeforeAtlasWrite();
                SDL_Rect dst{shelfX_, shelfY_, w, h};
                SDL_UpdateTexture(atlas_, &dst, argb->pixels, argb->pitch);
                g.x = shelfX_;
                g.y = shelfY_;
                g.w = w;
                g.h = h;
                shelfX_ += w + 1;
                shelfH_ = std::max(shelfH_, h);
            }
        }
        if (argb) SDL_FreeSurface(argb);
    }
    return &glyphs_.emplace(key, g).first->second;
}

bool SdlText::Layout(const engine::TextField& field, int pixelSize, std::vector<GlyphQuad>& quads) {
    quads.clear();
    FollowScript();
    if (fonts_.empty() || !atlas_ || pixelSize <= 0) return false;
    ++layoutsMade_;
    std::u32string text = DecodeUtf8(field.text());

    const LineMetrics& metrics = LineMetricsAt(pixelSize);
    float fontHeight = static_cast<float>(metrics.height);
    float lineStep = static_cast<float>(metrics.lineSkip) * field.lineSpacing;

    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t start = 0;
    float blockWidth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        float w = 0;
        for (std::size_t k = start; k < i; ++k) {
            if (text[k] == U'\r') continue;
            const Glyph* g = GetGlyph(pixelSize, text[k]);
            w += static_cast<float>(g->advance);
        }
        lines.push_back({start, i, w});
        blockWidth = std::max(blockWidth, w);
        start = i + 1;
    }
    float blockHeight = fontHeight + lineStep * static_cast<float>(lines.size() - 1);

    using A = engine::TextAnchor;
    float left = 0, top = 0;  // of the block, relative to the anchor point, y up
    switch (field.anchor) {
        case A::UPPER_LEFT:
        case A::MIDDLE_LEFT:
        case A::LOWER_LEFT: left = 0; break;
        case A::UPPER_CENTER:
        case A::MIDDLE_CENTER:
        case A::LOWER_CENTER: left = -blockWidth * 0.5f; break;
        default: left = -blockWidth; break;
    }
    switch (field.anchor) {
        case A::UPPER_LEFT:
        case A::UPPER_CENTER:
        case A::UPPER_RIGHT: top = 0; break;
        case A::MIDDLE_LEFT:
        case A::MIDDLE_CENTER:
        case A::MIDDLE_RIGHT: top = blockHeight * 0.5f; break;
        default: top = blockHeight; break;
    }
    float invAtlas = 1.0f / static_cast<float>(kAtlasSize);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = left;
        if (field.alignment == engine::TextAlignment::CENTER) x += (blockWidth - line.width) * 0.5f;
        if (field.alignment == engine::TextAlignment::RIGHT) x += blockWidth - line.width;
        float lineTop = top - lineStep * static_cast<float>(li);
        for (std::size_t k = line.begin; k < line.end; ++k) {
            if (text[k] == U'\r') continue;
            const Glyph* g = GetGlyph(pixelSize, text[k]);
            if (g->w > 0) {
                // Each glyph surface spans its font's full height from the line top.
                float y = lineTop + (static_cast<float>(g->fontHeight) - fontHeight) * 0.5f;
                quads.push_back({x, y, static_cast<float>(g->w), static_cast<float>(g->h),
                                 static_cast<float>(g->x) * invAtlas, static_cast<float>(g->y) * invAtlas,
                                 static_cast<float>(g->x + g->w) * invAtlas,
                                 static_cast<float>(g->y + g->h) * invAtlas});
            }
            x += static_cast<float>(g->advance);
        }
    }
    return true;
}

const std::vector<GlyphQuad>* SdlText::CachedLayout(engine::ObjectId field, const engine::TextField& text,
                                                    int pixelSize) {
    FollowScript();
    CachedText& c = layouts_[(std::uint64_t(field.generation) << 32) | field.index];
    c.lastUsed = frame_;
    if (c.round != round_ || c.pixelSize != pixelSize || c.anchor != text.anchor ||
        c.alignment != text.alignment || c.lineSpacing != text.lineSpacing || c.text != text.text()) {
        c.drawable = Layout(text, pixelSize, c.quads);
        // Read after laying out: the layout itself may have started a new round of the atlas.
        c.round = round_;
        c.text = text.text();
        c.pixelSize = pixelSize;
        c.anchor = text.anchor;
        c.alignment = text.alignment;
        c.lineSpacing = text.lineSpacing;
    }
    return c.drawable ? &c.quads : nullptr;
}

void SdlText::NextFrame() {
    ++frame_;
    // A sweep now and then is enough: a stale entry costs memory, never a wrong picture.
    if (frame_ % kKeepFrames != 0) return;
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        it = frame_ - it->second.lastUsed > kKeepFrames ? layouts_.erase(it) : std::next(it);
    }
}

}  // namespace platform::sdl
