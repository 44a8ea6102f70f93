#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

bool HasNaN(const WorldRect& r) {
    return !(r.xMin == r.xMin && r.yMin == r.yMin && r.xMax == r.xMax && r.yMax == r.yMax);
}

WorldRect Union(const WorldRect& a, const WorldRect& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
            std::max(a.yMax, b.yMax)};
}

// What a subtree asked to draw: the box around every renderer that reached the culling test.
// A box that overlaps nothing on screen means none of them did, so the whole subtree culls.
struct Extent {
    WorldRect box{};
    std::uint32_t renderers = 0;
    bool drawsSomething = false;
    bool skippable = true;

    void Add(const WorldRect& bounds) {
        ++renderers;
        // A NaN would vanish from (or poison) the union; such a subtree is simply always walked.
        if (HasNaN(bounds)) {
            skippable = false;
            return;
        }
        box = drawsSomething ? Union(box, bounds) : bounds;
        drawsSomething = true;
    }
    void Add(const Extent& sub) {
        renderers += sub.renderers;
        skippable = skippable && sub.skippable;
        if (!sub.drawsSomething) return;
        box = drawsSomething ? Union(box, sub.box) : sub.box;
        drawsSomething = true;
    }
};

}  // namespace

struct DrawListGatherer {
    DrawList& list;
    DrawListBuilder& builder;
    WorldRect visible;
    std::uint32_t sequence = 0;

    // Whether a drawable with this box, depth and alpha shows. Wholly transparent ones are left
    // out after their box is noted (colour changes tell nobody): blending them changes no pixel,
    // and a faded-out layer the size of the map would cost a screen's fill every frame.
    bool Keep(const WorldRect& bounds, float z, float alpha, Extent& extent) {
        extent.Add(bounds);
        if (!list.view.DepthVisible(z) || !visible.Overlaps(bounds)) {
            ++list.culled;
            return false;
        }
        return alpha != 0;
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

    void Sprite(const SpriteRenderer& r, const Affine2& m, Extent& extent) {
        const engine::Sprite* s = r.sprite().get();
        if (!s || s->width <= 0 || s->height <= 0 || s->pixelsPerUnit <= 0 || s->texturePath.empty()) return;
        float w = s->width / s->pixelsPerUnit, h = s->height / s->pixelsPerUnit;
        float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
        const Vector2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y0 + h}),
                                    m.Apply({x0, y0 + h})};
        if (r.tileWorldSize > 0) {
            extent.skippable = false;
            TiledSprite(r, *s, BoundsOf(corners, 4), m.z, extent);
            return;
        }
        if (!Keep(BoundsOf(corners, 4), m.z, r.color().a, extent)) return;
        Vector2 uvMin, uvMax;
        SpriteUv(*s, uvMin, uvMax);
        if (r.flipX) std::swap(uvMin.x, uvMax.x);
        if (r.flipY) std::swap(uvMin.y, uvMax.y);
        PushSprite(r, *s, corners, uvMin, uvMax, m.z);
    }

    // The part of a tiled sprite's rectangle that is on screen, as whole or clipped tiles. Far out,
    // tiles grow by powers of two so that a frame never carries more than a few thousand.
    void TiledSprite(const SpriteRenderer& r, const engine::Sprite& s, const WorldRect& rect, float z,
                     Extent& extent) {
        if (!Keep(rect, z, r.color().a, extent)) return;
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

    void Mesh(const MeshHolder& mesh, const Affine2& m, Extent& extent) {
        extent.skippable = false;  // its arrays change without telling anyone
        if (mesh.vertices.empty() || mesh.triangles.size() < 3) return;
        TextureId texture = kNoTexture;
        if (!mesh.texturePath.empty()) {
            texture = builder.MeshTexture(mesh.texturePath);
            if (texture == kNoTexture) return;
        }
        WorldRect local;
        if (!mesh.LocalBounds(local)) return;
        Vector2 corners[4] = {m.Apply({local.xMin, local.yMin}), m.Apply({local.xMax, local.yMin}),
                              m.Apply({local.xMax, local.yMax}), m.Apply({local.xMin, local.yMax})};
        if (!Keep(BoundsOf(corners, 4), m.z, mesh.color.a, extent)) return;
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

    void Text(const TextField& text, const Affine2& m, Extent& extent) {
        extent.skippable = false;  // size, spacing and font are plain fields
        if (text.text().empty() || text.fontSize <= 0 || !(text.characterSize > 0)) return;
        float reach = TextReach(text);
        Vector2 corners[4] = {m.Apply({-reach, -reach}), m.Apply({reach, -reach}), m.Apply({reach, reach}),
                              m.Apply({-reach, reach})};
        if (!Keep(BoundsOf(corners, 4), m.z, text.color().a, extent)) return;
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

    // Appends what the object and its subtree draw, and adds what they asked to draw to 'out'.
    void Walk(SceneObject& object, const Affine2& parent, Extent& out) {
        if (!object.activeInHierarchy()) return;
        const ObjectId id = object.Id();
        std::vector<DrawListBuilder::SubtreeRecord>& records = builder.records_;
        if (id.index >= records.size()) records.resize(id.index + 1);
        if (const DrawListBuilder::SubtreeRecord& r = records[id.index];
            r.generation == id.generation && r.skippable && r.renderVersion == object.renderVersion() &&
            r.parent == parent && (!r.drawsSomething || !visible.Overlaps(r.box))) {
            // Everything in it would be culled (or there is nothing): the same outcome, unvisited.
            list.culled += r.renderers;
            ++list.skipped;
            out.Add(Extent{r.box, r.renderers, r.drawsSomething, true});
            return;
        }
        const Affine2 m = parent.Then(object.transform());
        Extent mine;
        for (const Drawable& d : object.drawables()) {
            Component* c = d.component;
            if (!c->enabled() || c->IsCondemned()) continue;
            switch (d.kind) {
                case DrawableKind::SPRITE: Sprite(*static_cast<const SpriteRenderer*>(c), m, mine); break;
                case DrawableKind::MESH: Mesh(*static_cast<const MeshHolder*>(c), m, mine); break;
                case DrawableKind::TEXT: Text(*static_cast<const TextField*>(c), m, mine); break;
            }
        }
        for (SceneObject* child : object.transform().children()) Walk(*child, m, mine);
        // Looked up again: the children's walks may have grown the table.
        records[id.index] = {id.generation,  mine.skippable,         mine.drawsSomething,
                             mine.renderers, object.renderVersion(), parent,
                             mine.box};
        out.Add(mine);
    }
};

namespace {

// Drawing order as unsigned keys, smaller first. Depth: larger z first, the two zeros alike.
std::uint32_t DepthKey(float z) {
    if (z == 0) z = 0;
    std::uint32_t bits;
    std::memcpy(&bits, &z, sizeof bits);
    // Flipping turns the float's order into the integer order (negatives reversed); the outer
    // complement then puts the larger depths first.
    std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return ~ascending;
}
std::uint32_t OrderKey(int sortingOrder) { return static_cast<std::uint32_t>(sortingOrder) ^ 0x80000000u; }

}  // namespace

namespace {

// Any list: a stable LSD radix sort by bytes of three 32-bit keys over item indices.
void RadixSortDrawItems(std::vector<DrawItem>& items) {
    const std::size_t n = items.size();
    if (n < 2) return;
    // Three 32-bit keys, least significant first: sequence, sorting order, depth. A stable LSD
    // radix sort by bytes over item indices; a byte that is the same in every item is passed
    // over, and so is the whole sequence when the items already come in its order.
    constexpr int kKeys = 3, kDigits = kKeys * 4;
    std::vector<std::array<std::uint32_t, kKeys>> keys(n);
    bool inSequence = true;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawItem& item = items[i];
        keys[i] = {item.sequence, OrderKey(item.sortingOrder), DepthKey(item.z)};
        if (i > 0 && item.sequence < items[i - 1].sequence) inSequence = false;
    }
    std::vector<std::array<std::uint32_t, 256>> counts(kDigits, std::array<std::uint32_t, 256>{});
    for (const auto& k : keys) {
        for (int d = 0; d < kDigits; ++d) ++counts[d][(k[d / 4] >> (8 * (d % 4))) & 0xFF];
    }
    std::vector<std::uint32_t> order(n), spare(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    bool moved = false;
    for (int d = inSequence ? 4 : 0; d < kDigits; ++d) {
        const int key = d / 4, shift = 8 * (d % 4);
        std::array<std::uint32_t, 256>& count = counts[d];
        if (count[(keys[0][key] >> shift) & 0xFF] == n) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& c : count) {
            std::uint32_t here = c;
            c = start;
            start += here;
        }
        for (std::uint32_t i : order) spare[count[(keys[i][key] >> shift) & 0xFF]++] = i;
        order.swap(spare);
        moved = true;
    }
    if (!moved) return;
    // One permutation, cycle by cycle: position i receives the item that was at order[i].
    for (std::size_t i = 0; i < n; ++i) {
        if (order[i] == i) continue;
        DrawItem held = items[i];
        std::size_t to = i;
        for (;;) {
            std::size_t from = order[to];
            order[to] = static_cast<std::uint32_t>(to);
            if (from == i) {
                items[to] = held;
                break;
            }
            items[to] = items[from];
            to = from;
        }
    }
}

// The drawing-order key of an item, smaller first: depth above sorting order.
std::uint64_t OrderingKey(const DrawItem& item) {
    return std::uint64_t{DepthKey(item.z)} << 32 | OrderKey(item.sortingOrder);
}

// The common case, items in scene order as the walk gives them, with the few dozen distinct
// depth-and-order keys a frame has: each key gets its rank among the distinct ones (a small
// hash table, then a sort of the distinct keys alone), and one stable counting pass by rank
// places every item. False, with nothing moved, when the keys are too many for that to pay.
bool RankSortDrawItems(std::vector<DrawItem>& items) {
    constexpr std::size_t kMostDistinct = 1024, kSlots = 4096;  // a table at most a quarter full
    constexpr std::uint32_t kEmpty = ~0u;
    const std::size_t n = items.size();
    thread_local std::vector<std::uint64_t> distinct;
    thread_local std::vector<std::uint32_t> distinctOf, slots(kSlots, kEmpty), slotOfDistinct, byKey, rankOf,
        start;
    thread_local std::vector<DrawItem> gathered;
    // The table is left empty after every call: only the slots used are cleared.
    struct ClearSlots {
        ~ClearSlots() {
            for (std::uint32_t h : slotOfDistinct) slots[h] = kEmpty;
            slotOfDistinct.clear();
            distinct.clear();
        }
    } clearSlots;
    distinctOf.resize(n);
    std::uint64_t lastKey = 0;
    std::uint32_t last = kEmpty;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = OrderingKey(items[i]);
        if (key != lastKey || last == kEmpty) {
            std::uint32_t h = static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 52);  // 12 bits
            while (slots[h] != kEmpty && distinct[slots[h]] != key) h = (h + 1) & (kSlots - 1);
            if (slots[h] == kEmpty) {
                if (distinct.size() == kMostDistinct) return false;
                slots[h] = static_cast<std::uint32_t>(distinct.size());
                slotOfDistinct.push_back(h);
                distinct.push_back(key);
            }
            lastKey = key;
            last = slots[h];
        }
        distinctOf[i] = last;
    }
    // Each distinct key's rank, then where each rank's run begins.
    byKey.resize(distinct.size());
    for (std::size_t k = 0; k < byKey.size(); ++k) byKey[k] = static_cast<std::uint32_t>(k);
    std::sort(byKey.begin(), byKey.end(),
              [](std::uint32_t x, std::uint32_t y) { return distinct[x] < distinct[y]; });
    rankOf.resize(distinct.size());
    for (std::size_t r = 0; r < byKey.size(); ++r) rankOf[byKey[r]] = static_cast<std::uint32_t>(r);
    start.assign(distinct.size() + 1, 0);
    for (std::size_t i = 0; i < n; ++i) ++start[rankOf[distinctOf[i]] + 1];
    for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
    gathered.resize(n);
    for (std::size_t i = 0; i < n; ++i) gathered[start[rankOf[distinctOf[i]]]++] = items[i];
    items.swap(gathered);
    return true;
}

}  // namespace

void SortDrawItems(std::vector<DrawItem>& items) {
    if (items.size() < 2) return;
    bool inSequence = true;
    for (std::size_t i = 1; inSequence && i < items.size(); ++i)
        inSequence = items[i - 1].sequence < items[i].sequence;
    if (inSequence && RankSortDrawItems(items)) return;
    RadixSortDrawItems(items);
}

Affine2 Affine2::Then(Vector3 p, float eulerZ, Vector3 s) const {
    float cs = 1, sn = 0;
    if (eulerZ != 0) {
        cs = std::cos(eulerZ * kDegToRad);
        sn = std::sin(eulerZ * kDegToRad);
    }
    return Compose(p, cs, sn, s);
}

Affine2 Affine2::Compose(Vector3 p, float cs, float sn, Vector3 s) const {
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

Affine2 Affine2::Then(const Transform& child) const {
    float cs, sn;
    child.LocalCosSin(cs, sn);
    return Compose(child.localPosition(), cs, sn, child.localScale());
}

Affine2 Affine2::Of(const Transform& transform) {
    Affine2 parent = transform.parent() ? Of(transform.parent()->transform()) : Affine2{};
    return parent.Then(transform);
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
    list_.skipped = 0;
    if (world.Serial() != worldSerial_) {
        worldSerial_ = world.Serial();
        records_.clear();
    }
    DrawListGatherer g{list_, *this, view.VisibleRect(), 0};
    Extent all;
    for (SceneObject* root : world.RootObjects()) g.Walk(*root, Affine2{}, all);
    SortDrawItems(list_.items);
    return list_;
}

}  // namespace engine
