#pragma once
// The draw list: what the active sprite renderers, meshes and text fields show this frame,
// culled to the camera and sorted back to front (larger z first; smaller z is in front; among
// equal depths, lower sorting orders first, then scene order). Backends only draw it, and logic
// tests can read it without pixels.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/camera_view.h"
#include "engine/render/texture_id.h"

namespace engine {

class World;
class Transform;
class MeshHolder;
class TextField;

// Local-to-world mapping of an object in the view plane: x' = a x + c y + tx, y' = b x + d y + ty;
// depth is carried separately (rotations are about z only).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float z = 0, zScale = 1;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This mapping after a child's local position, rotation (degrees) and scale.
    Affine2 Then(Vector3 localPosition, float localEulerZ, Vector3 localScale) const;
    // The same for a child transform, through its kept cosine and sine.
    Affine2 Then(const Transform& child) const;
    // Every field equal (so +0 matches -0, and a NaN matches nothing).
    bool operator==(const Affine2&) const = default;
    static Affine2 Of(const Transform& transform);  // walks the parent chain

private:
    Affine2 Compose(Vector3 localPosition, float cosine, float sine, Vector3 localScale) const;
};

enum class DrawKind : std::uint8_t { SPRITE, MESH, TEXT };

struct DrawItem {
    DrawKind kind = DrawKind::SPRITE;
    float z = 0;
    int sortingOrder = 0;
    std::uint32_t sequence = 0;      // scene order, the last tie-breaker
    TextureId texture = kNoTexture;  // baked image file; none for text and untextured meshes
    Color color{};
    // SPRITE: corners in world space (bottom left, bottom right, top right, top left) and the
    // texture rectangle as fractions, origin at the top left of the image.
    Vector2 corners[4]{};
    Vector2 uvMin{}, uvMax{1, 1};
    // MESH and TEXT: the object's local-to-world mapping and the component (valid until the
    // next frame runs).
    Affine2 transform{};
    const MeshHolder* mesh = nullptr;
    const TextField* text = nullptr;
    ObjectId source{};  // the renderer component
};

struct DrawList {
    CameraView view;
    Color background{0.12f, 0.14f, 0.16f, 1};
    std::vector<DrawItem> items;
    std::size_t culled = 0;   // renderers left out because they were off screen
    std::size_t skipped = 0;  // subtrees passed over whole (their renderers count as culled)
};

// Puts items in drawing order: larger z first (+0 and -0 alike), then lower sorting order, then
// lower sequence. Linear in the item count; cheapest when the items come in sequence order.
void SortDrawItems(std::vector<DrawItem>& items);

// Builds the list of a frame. It remembers, for every object it walked, the world box of what
// the object's subtree asked to draw and how many renderers that was; a later build passes over
// a subtree whose render version and parent placement are unchanged and whose box is off screen,
// counting its renderers as culled, so the list equals that of a full walk item for item.
// Subtrees holding meshes, texts or tiled sprites are always walked: their extent can change
// through fields that tell nobody.
class DrawListBuilder {
public:
    // Gathers and sorts the current frame of the world as the main camera sees it.
    const DrawList& Build(World& world);
    const DrawList& Build(World& world, const CameraView& view);
    const DrawList& list() const { return list_; }

private:
    friend struct DrawListGatherer;
    // What the last build found in a subtree, kept per object (indexed by its slot).
    struct SubtreeRecord {
        std::uint32_t generation = 0;  // of the object the record belongs to; 0: none
        bool skippable = false;        // nothing in it that is always walked
        bool drawsSomething = false;   // box holds something
        std::uint32_t renderers = 0;   // renderers that reached the culling test
        std::uint64_t renderVersion = 0;
        Affine2 parent{};
        WorldRect box{};
    };
    // The texture of a mesh's asset path, or kNoTexture (logged once) when it has no file.
    TextureId MeshTexture(const std::string& assetPath);
    std::unordered_map<std::string, TextureId> meshTextures_;
    std::vector<SubtreeRecord> records_;
    std::uint64_t worldSerial_ = 0;  // the world the records describe
    DrawList list_;
};

}  // namespace engine
