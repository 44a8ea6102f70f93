#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"

namespace engine {
namespace {

WorldRect BoundsOf(const Vector2* points, std::size_t n) {
    WorldRect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (std::size_t i = 1; i < n; ++i) {
        r.xMin = std::min(r.xMin, points[i].x);
        r.xMax = std::max(r.xMax, points[i].x);
        r.yMin = std::min(r.yMin, points[i].y);
        r.yMax = std::max(r.yMax, points[i].y);
    }
    return r;
}

// A generous box around a text field's origin: the backend lays the glyphs out, so without
// metrics assume every character is one em wide and any anchor.
float TextReach(const TextField& text) {
    std::size_t longest = 0, current = 0, lines = 1;
    for (unsigned char ch : text.text()) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((ch & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    float em = text.EmHeight();
    return em * (static_cast<float>(longest) +
                 static_cast<float>(lines) * std::max(1.0f, std::fabs(text.lineSpacing)) + 1);
}

struct Gatherer {
    DrawList& list;
    DrawListBuilder& builder;
    WorldRect visible;
    std::uint32_t sequence = 0;
    TextureId (*meshTexture)(DrawListBuilder&, const std::string&);

    bool Keep(const WorldRect& bounds, float z) {
        if (!list.view.DepthVisible(z) || !visible.Overlaps(bounds)) {
            ++list.culled;
            return false;
        }
        return true;
    }

    // The texture rectangle of a sprite as fractions of its image, origin top left.
    static void SpriteUv(const engine::Sprite& s, Vector2& uvMin, Vector2& uvMax) {
        float tw = s.textureWidth > 0 ? s.textureWidth : s.width;
        float th = s.textureHeight > 0 ? s.textureHeight : s.height;
        uvMin = {s.x / tw, s.y / th};
        uvMax = {(s.x + s.width) / tw, (s.y + s.height) / th};
    }

    // One quad of a sprite renderer: corners bottom left, bottom right, top right, top left.
    void PushSprite(const SpriteRenderer& r, const engine::Sprite& s, const Vector2 (&corners)[4],
                    Vector2 uvMin, Vector2 uvMax, float z) {
        DrawItem item;
        item.kind = DrawKind::SPRITE;
        std::copy(std::begin(corners), std::end(corners), item.corners);
        item.z = z;
        item.uvMin = uvMin;
        item.uvMax = uvMax;
        item.texture = s.texture();
        item.color = r.color();
        item.sortingOrder = r.sortingOrder;
        item.sequence = sequence++;
        item.source = r.Id();
        list.items.push_back(item);
    }

    void Sprite(const SpriteRenderer& r, const Affine2& m) {
        const engine::Sprite* s = r.sprite().get();
        if (!s || s->width <= 0 || s->height <= 0 || s->pixelsPerUnit <= 0 || s->texturePath.empty()) return;
        float w = s->width / s->pixelsPerUnit, h = s->height / s->pixelsPerUnit;
        float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
        const Vector2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y0 + h}),
                                    m.Apply({x0, y0 + h})};
        if (r.tileWorldSize > 0) {
            TiledSprite(r, *s, BoundsOf(corners, 4), m.z);
            return;
        }
        if (!Keep(BoundsOf(corners, 4), m.z)) return;
        Vector2 uvMin, uvMax;
        SpriteUv(*s, uvMin, uvMax);
        if (r.flipX) std::swap(uvMin.x, uvMax.x);
        if (r.flipY) std::swap(uvMin.y, uvMax.y);
        PushSprite(r, *s, corners, uvMin, uvMax, m.z);
    }

    // The part of a tiled sprite's rectangle that is on screen, as whole or clipped tiles. Far out,
    // tiles grow by powers of two so that a frame never carries more than a few thousand.
    void TiledSprite(const SpriteRenderer& r, const engine::Sprite& s, const WorldRect& rect, float z) {
        if (!Keep(rect, z)) return;
        WorldRect shown{std::max(rect.xMin, visible.xMin), std::max(rect.yMin, visible.yMin),
                        std::min(rect.xMax, visible.xMax), std::min(rect.yMax, visible.yMax)};
        if (!(shown.xMax > shown.xMin) || !(shown.yMax > shown.yMin)) return;
        float tile = r.tileWorldSize;
        constexpr float kMaxTiles = 4096;
        while ((shown.xMax - shown.xMin) / tile * (shown.yMax - shown.yMin) / tile > kMaxTiles) tile *= 2;
        Vector2 uv0, uv1;
        SpriteUv(s, uv0, uv1);
        auto firstTile = [tile](float v) { return std::floor(v / tile) * tile; };
        for (float ty = firstTile(shown.yMin); ty < shown.yMax; ty += tile) {
            for (float tx = firstTile(shown.xMin); tx < shown.xMax; tx += tile) {
                // This tile clipped to the rectangle; texture fractions follow the clip. The
                // image's top is at the tile's top.
                float ax = std::max(tx, rect.xMin), bx = std::min(tx + tile, rect.xMax);
                float ay = std::max(ty, rect.yMin), by = std::min(ty + tile, rect.yMax);
                if (!(bx > ax) || !(by > ay)) continue;
                auto u = [&](float x) { return uv0.x + (uv1.x - uv0.x) * (x - tx) / tile; };
                auto v = [&](float y) { return uv0.y + (uv1.y - uv0.y) * (ty + tile - y) / tile; };
                const Vector2 corners[4] = {{ax, ay}, {bx, ay}, {bx, by}, {ax, by}};
                PushSprite(r, s, corners, {u(ax), v(by)}, {u(bx), v(ay)}, z);
            }
        }
    }

    void Mesh(const MeshHolder& mesh, const Affine2& m) {
        if (mesh.vertices.empty() || mesh.triangles.size() < 3) return;
        TextureId texture = kNoTexture;
        if (!mesh.texturePath.empty()) {
            texture = meshTexture(builder, mesh.texturePath);
            if (texture == kNoTexture) return;
        }
        WorldRect local;
        if (!mesh.LocalBounds(local)) return;
        Vector2 corners[4] = {m.Apply({local.xMin, local.yMin}), m.Apply({local.xMax, local.yMin}),
                              m.Apply({local.xMax, local.yMax}), m.Apply({local.xMin, local.yMax})};
        if (!Keep(BoundsOf(corners, 4), m.z)) return;
        DrawItem item;
        item.kind = DrawKind::MESH;
        item.z = m.z;
        item.transform = m;
        item.mesh = &mesh;
        item.texture = texture;
        item.color = mesh.color;
        item.sortingOrder = mesh.sortingOrder;
        item.sequence = sequence++;
        item.source = mesh.Id();
        list.items.push_back(item);
    }

    void Text(const TextField& text, const Affine2& m) {
        if (text.text().empty() || text.fontSize <= 0 || !(text.characterSize > 0)) return;
        float reach = TextReach(text);
        Vector2 corners[4] = {m.Apply({-reach, -reach}), m.Apply({reach, -reach}), m.Apply({reach, reach}),
                              m.Apply({-reach, reach})};
        if (!Keep(BoundsOf(corners, 4), m.z)) return;
        DrawItem item;
        item.kind = DrawKind::TEXT;
        item.z = m.z;
        item.transform = m;
        item.text = &text;
        item.color = text.color();
        item.sortingOrder = text.sortingOrder;
        item.sequence = sequence++;
        item.source = text.Id();
        list.items.push_back(item);
    }

    void Walk(SceneObject& object, const Affine2& parent) {
        if (!object.activeInHierarchy()) return;
        const Transform& t = object.transform();
        Affine2 m = parent.Then(t.localPosition(), t.localEulerZ(), t.localScale());
        for (const auto& c : object.components()) {
            if (!c->enabled() || c->IsCondemned()) continue;
            Component* raw = c.get();
            if (auto* s = dynamic_cast<SpriteRenderer*>(raw)) {
                Sprite(*s, m);
            } else if (auto* mh = dynamic_cast<MeshHolder*>(raw)) {
                Mesh(*mh, m);
            } else if (auto* tf = dynamic_cast<TextField*>(raw)) {
                Text(*tf, m);
            }
        }
        for (SceneObject* child : t.children()) Walk(*child, m);
    }
};

}  // namespace

void SortDrawItems(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& x, const DrawItem& y) {
        if (x.z != y.z) return x.z > y.z;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return x.sequence < y.sequence;
    });
}

Affine2 Affine2::Then(Vector3 p, float eulerZ, Vector3 s) const {
    float cs = 1, sn = 0;
    if (eulerZ != 0) {
        cs = std::cos(eulerZ * kDegToRad);
        sn = std::sin(eulerZ * kDegToRad);
    }
    // Local linear part: rotation times scale.
    float la = cs * s.x, lb = sn * s.x, lc = -sn * s.y, ld = cs * s.y;
    Affine2 r;
    r.a = a * la + c * lb;
    r.b = b * la + d * lb;
    r.c = a * lc + c * ld;
    r.d = b * lc + d * ld;
    r.tx = a * p.x + c * p.y + tx;
    r.ty = b * p.x + d * p.y + ty;
    r.z = z + zScale * p.z;
    r.zScale = zScale * s.z;
    return r;
}

Affine2 Affine2::Of(const Transform& transform) {
    Affine2 parent = transform.parent() ? Of(transform.parent()->transform()) : Affine2{};
    return parent.Then(transform.localPosition(), transform.localEulerZ(), transform.localScale());
}

TextureId DrawListBuilder::MeshTexture(const std::string& assetPath) {
    auto it = meshTextures_.find(assetPath);
    if (it == meshTextures_.end()) {
        std::string file = SpriteLoader::TextureFile(assetPath);
        if (file.empty())
            Debug::LogError("mesh texture \"" + assetPath + "\" not found; the mesh is not drawn");
        it = meshTextures_.emplace(assetPath, TextureIds::Intern(file)).first;
    }
    return it->second;
}

const DrawList& DrawListBuilder::Build(World& world) {
    Camera* cam = Camera::main();
    const DrawList& list = Build(world, cam ? cam->View() : Camera::DefaultView());
    if (cam) list_.background = cam->backgroundColor;
    return list;
}

const DrawList& DrawListBuilder::Build(World& world, const CameraView& view) {
    list_.view = view;
    list_.items.clear();
    list_.culled = 0;
    Gatherer g{list_, *this, view.VisibleRect(), 0,
               [](DrawListBuilder& b, const std::string& path) { return b.MeshTexture(path); }};
    for (SceneObject* root : world.RootObjects()) g.Walk(*root, Affine2{});
    SortDrawItems(list_.items);
    return list_;
}

}  // namespace engine
