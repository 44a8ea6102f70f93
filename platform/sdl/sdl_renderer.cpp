#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/image_limits.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/text_field.h"
#include "engine/storage.h"
#include "platform/sdl/png_texture.h"
#include "platform/sdl/sdl_text.h"

namespace platform::sdl {
namespace {

constexpr float kDegToRad = 0.017453292f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
SDL_Color Multiply(engine::Color a, engine::Color b) {
    return ToSdl({a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a});
}

// World to SDL pixels (origin top left, y down) for one view.
// Sprites are upright quads (corners bottom left, bottom right, top right, top left). SDL's
// software rasteriser works in 32-bit fixed point: a triangle's area times its texel
// coordinates overflows once a quad spans a good part of a big screen, and it then drops
// triangles or reads outside its texture. So an upright quad is cut to the target and drawn
// in pieces no larger than this many pixels a side; turned quads are small and pass as they are.
constexpr float kLargestPiece = 256;

// Cuts an upright quad to the target's rectangle, with its texture coordinates, and pushes it in
// pieces; false when it is not upright (the caller pushes it whole).
bool PushUprightQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const SDL_Vertex (&q)[4],
                     float width, float height) {
    constexpr float kSame = 0.01f;
    const bool upright = std::fabs(q[0].position.y - q[1].position.y) < kSame &&
                         std::fabs(q[2].position.y - q[3].position.y) < kSame &&
                         std::fabs(q[0].position.x - q[3].position.x) < kSame &&
                         std::fabs(q[1].position.x - q[2].position.x) < kSame;
    const float x0 = q[0].position.x, x1 = q[1].position.x, yBottom = q[0].position.y, yTop = q[3].position.y;
    // Mirrored quads are drawn as SDL gets them.
    if (!upright || x1 <= x0 || yBottom <= yTop) return false;
    const float cx0 = std::max(x0, 0.0f), cx1 = std::min(x1, width);
    const float cyTop = std::max(yTop, 0.0f), cyBottom = std::min(yBottom, height);
    if (cx0 >= cx1 || cyTop >= cyBottom) return true;
    const float u0 = q[0].tex_coord.x, u1 = q[1].tex_coord.x, vBottom = q[0].tex_coord.y,
                vTop = q[3].tex_coord.y;
    auto u = [&](float x) { return u0 + (u1 - u0) * (x - x0) / (x1 - x0); };
    auto v = [&](float y) { return vTop + (vBottom - vTop) * (y - yTop) / (yBottom - yTop); };
    const int columns = static_cast<int>(std::ceil((cx1 - cx0) / kLargestPiece));
    const int rows = static_cast<int>(std::ceil((cyBottom - cyTop) / kLargestPiece));
    for (int c = 0; c < columns; ++c) {
        const float left = cx0 + (cx1 - cx0) * static_cast<float>(c) / static_cast<float>(columns);
        const float right = c + 1 == columns
                                ? cx1
                                : cx0 + (cx1 - cx0) * static_cast<float>(c + 1) / static_cast<float>(columns);
        for (int r = 0; r < rows; ++r) {
            const float top = cyTop + (cyBottom - cyTop) * static_cast<float>(r) / static_cast<float>(rows);
            const float bottom = r + 1 == rows ? cyBottom
                                               : cyTop + (cyBottom - cyTop) * static_cast<float>(r + 1) /
                                                             static_cast<float>(rows);
            const SDL_Vertex piece[4] = {{{left, bottom}, q[0].color, {u(left), v(bottom)}},
                                         {{right, bottom}, q[0].color, {u(right), v(bottom)}},
                                         {{right, top}, q[0].color, {u(right), v(top)}},
                                         {{left, top}, q[0].color, {u(left), v(top)}}};
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), piece, piece + 4);
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
    }
    return true;
}

struct ScreenMap {
    float cx = 0, cy = 0, c = 1, s = 0, ppu = 1, halfW = 0, height = 0;
    ScreenMap() = default;
    explicit ScreenMap(const engine::CameraView& v)
        : cx(v.position.x),
          cy(v.position.y),
          c(std::cos(-v.eulerZ * kDegToRad)),
          s(std::sin(-v.eulerZ * kDegToRad)),
          ppu(v.PixelsPerWorldUnit()),
          halfW(static_cast<float>(v.pixelWidth) * 0.5f),
          height(static_cast<float>(v.pixelHeight)) {}
    SDL_FPoint operator()(engine::Vector2 w) const {
        float dx = w.x - cx, dy = w.y - cy;
        float lx = dx * c - dy * s, ly = dx * s + dy * c;
        return {lx * ppu + halfW, height * 0.5f - ly * ppu};
    }
};

// SDL 2.26's software renderer draws two triangles that share an edge and make a screen-aligned
// rectangle as one rectangle copy, taking the texture rectangle from two opposite corners: a
// texture that runs turned a quarter across it (a sprite at 90 degrees) comes out mirrored
// instead. Triangles whose texture runs turned like that get vertices of their own, which keeps
// them on the triangle path; the GPU renderers draw them the same either way.
bool TextureTurned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
    float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
    float du1 = b.tex_coord.x - a.tex_coord.x, du2 = c.tex_coord.x - a.tex_coord.x;
    float dv1 = b.tex_coord.y - a.tex_coord.y, dv2 = c.tex_coord.y - a.tex_coord.y;
    // Screen gradients of u and v, times the triangle's doubled area (which cancels out here).
    float duDx = du1 * e2y - du2 * e1y, duDy = du2 * e1x - du1 * e2x;
    float dvDx = dv1 * e2y - dv2 * e1y, dvDy = dv2 * e1x - dv1 * e2x;
    return std::fabs(duDy) > std::fabs(duDx) || std::fabs(dvDx) > std::fabs(dvDy);
}

// Appends a quad (bottom left, bottom right, top right, top left) as two triangles.
void PushQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const SDL_Vertex (&q)[4]) {
    int base = static_cast<int>(vertices.size());
    if (TextureTurned(q[0], q[1], q[2])) {
        for (int k : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(q[k]);
        }
        return;
    }
    vertices.insert(vertices.end(), q, q + 4);
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

// The file is read once, with a cap, and its header is checked and its pixels decoded from those
// same bytes: the image that passed the size check is the image decoded.
SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& file) {
    std::string why;
    auto bytes = engine::Storage::ReadFile(file, engine::ImageLimits::kMaxFileBytes, &why);
    if (bytes) {
        std::uint32_t width = 0, height = 0;
        why = engine::ImageLimits::CheckPngHeader(*bytes, width, height);
    }
    if (why.empty()) {
        if (SDL_Texture* tex = LoadPngTexture(renderer, *bytes, why)) return tex;
    }
    engine::Debug::LogError("image " + file + " not loaded: " + why + "; drawn as nothing");
    return nullptr;
}

}  // namespace

struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    bool open = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    ScreenMap map;                     // of the list being submitted
    SDL_Texture* lastDrawn = nullptr;  // texture of the last geometry call of this list
    bool drewAny = false;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<SdlText>(renderer)), batch_(std::make_unique<Batch>()) {
    // Untextured geometry (meshes with vertex colours) blends by the renderer's own mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Geometry gathered so far goes to SDL before a glyph is written: it was laid out on the atlas
    // as it is now, and a new round of the atlas clears the pixels its quads point at.
    text_->SetBeforeAtlasWrite([this] { FlushBatch(); });
}

SdlRenderer::~SdlRenderer() {
    text_.reset();
    for (Loaded& t : textures_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
}

SDL_Texture* SdlRenderer::Texture(engine::TextureId id) {
    if (id == engine::kNoTexture) return nullptr;
    if (id >= textures_.size()) textures_.resize(std::max<std::size_t>(id + 1, engine::TextureIds::Count()));
    Loaded& t = textures_[id];
    if (!t.tried) {
        t.tried = true;
        t.texture = LoadTexture(renderer_, engine::TextureIds::File(id));
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    return t.texture;
}

void SdlRenderer::Begin(SDL_Texture* texture) {
    if (batch_->open && batch_->texture == texture) return;
    FlushBatch();
    batch_->texture = texture;
    batch_->open = true;
}

void SdlRenderer::FlushBatch() {
    Batch& b = *batch_;
    if (b.open && !b.indices.empty()) {
        SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
        ++stats_.batches;
        stats_.triangles += b.indices.size() / 3;
        if (!b.drewAny || b.lastDrawn != b.texture) ++stats_.textureChanges;
        b.drewAny = true;
        b.lastDrawn = b.texture;
    }
    b.vertices.clear();
    b.indices.clear();
    b.open = false;
}

void SdlRenderer::AddSprite(const engine::DrawItem& item) {
    Batch& b = *batch_;
    const ScreenMap& map = b.map;
    SDL_Color color = ToSdl(item.color);
    // Corners bottom left, bottom right, top right, top left; the texture's v runs downwards.
    const SDL_FPoint uv[4] = {{item.uvMin.x, item.uvMax.y},
                              {item.uvMax.x, item.uvMax.y},
                              {item.uvMax.x, item.uvMin.y},
                              {item.uvMin.x, item.uvMin.y}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {map(item.corners[i]), color, uv[i]};
    if (!PushUprightQuad(b.vertices, b.indices, quad, map.halfW * 2, map.height))
        PushQuad(b.vertices, b.indices, quad);
}

void SdlRenderer::AddMesh(const engine::DrawItem& item) {
    Batch& b = *batch_;
    const ScreenMap& map = b.map;
    const engine::MeshHolder& mesh = *item.mesh;
    int base = static_cast<int>(b.vertices.size());
    bool perVertexColor = mesh.colors.size() == mesh.vertices.size();
    SDL_Color flat = ToSdl(item.color);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vector3& v = mesh.vertices[i];
        engine::Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : engine::Vector2{};
        SDL_Color color = perVertexColor ? Multiply(mesh.colors[i], item.color) : flat;
        b.vertices.push_back({map(item.transform.Apply({v.x, v.y})), color, {uv.x, 1.0f - uv.y}});
    }
    auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    std::size_t whole = mesh.triangles.size() / 3 * 3;
    bool textured = item.texture != engine::kNoTexture;
    const auto at = [&b](int k) { return b.vertices[static_cast<std::size_t>(k)]; };
    for (std::size_t i = 0; i < whole; i += 3) {
        std::uint32_t t0 = mesh.triangles[i], t1 = mesh.triangles[i + 1], t2 = mesh.triangles[i + 2];
        // A triangle naming a vertex that does not exist is left out rather than read past the end.
        if (t0 >= count || t1 >= count || t2 >= count) continue;
        int k0 = base + static_cast<int>(t0), k1 = base + static_cast<int>(t1);
        int k2 = base + static_cast<int>(t2);
        if (textured && TextureTurned(at(k0), at(k1), at(k2))) {
            // Own copies: see TextureTurned.
            for (int k : {k0, k1, k2}) {
                b.indices.push_back(static_cast<int>(b.vertices.size()));
                b.vertices.push_back(at(k));
            }
            continue;
        }
        b.indices.push_back(k0);
        b.indices.push_back(k1);
        b.indices.push_back(k2);
    }
}

void SdlRenderer::AddText(const engine::DrawItem& item) {
    Batch& b = *batch_;
    const ScreenMap& map = b.map;
    const engine::Affine2& m = item.transform;
    // Raster at the em's size on screen so that text is sharp at any window size and zoom.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    float emLocal = item.text->EmHeight();
    int px = SdlText::QuantisePixelSize(emLocal * scale * map.ppu);
    if (px <= 0) return;
    const std::vector<GlyphQuad>* quads = text_->CachedLayout(item.source, *item.text, px);
    if (!quads) return;
    // Laying out may have flushed the batch for new glyphs; the atlas's batch goes on from here.
    Begin(text_->atlas());
    float k = emLocal / static_cast<float>(px);  // local units per raster pixel
    SDL_Color color = ToSdl(item.color);
    for (const GlyphQuad& q : *quads) {
        float x0 = q.x * k, x1 = (q.x + q.w) * k, y1 = q.y * k, y0 = (q.y - q.h) * k;
        const SDL_Vertex quad[4] = {{map(m.Apply({x0, y0})), color, {q.u0, q.v1}},
                                    {map(m.Apply({x1, y0})), color, {q.u1, q.v1}},
                                    {map(m.Apply({x1, y1})), color, {q.u1, q.v0}},
                                    {map(m.Apply({x0, y1})), color, {q.u0, q.v0}}};
        PushQuad(b.vertices, b.indices, quad);
    }
}

RenderStats SdlRenderer::Submit(const engine::DrawList& list) {
    stats_ = {};
    Batch& b = *batch_;
    b.map = ScreenMap(list.view);
    b.drewAny = false;
    text_->NextFrame();
    SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    for (const engine::DrawItem& item : list.items) {
        ++stats_.items;
        switch (item.kind) {
            case engine::DrawKind::SPRITE: {
                SDL_Texture* tex = Texture(item.texture);
                if (!tex) continue;
                Begin(tex);
                AddSprite(item);
                break;
            }
            case engine::DrawKind::MESH: {
                SDL_Texture* tex = Texture(item.texture);
                if (item.texture != engine::kNoTexture && !tex) continue;
                Begin(tex);
                AddMesh(item);
                break;
            }
            case engine::DrawKind::TEXT:
                if (!text_->HasFonts()) continue;
                AddText(item);
                break;
        }
        if (!batching_) FlushBatch();
    }
    FlushBatch();
    return stats_;
}

void SdlRenderer::Flush() { SDL_RenderFlush(renderer_); }

}  // namespace platform::sdl
