#pragma once
// A mesh the game builds itself (the land, the clouds): vertices in the object's local space,
// triangles as index triples, texture coordinates per vertex, one texture.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/camera_view.h"

namespace engine {

class MeshHolder : public Component {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;               // one per vertex, (0, 0) bottom left of the texture
    std::vector<std::uint32_t> triangles;  // three indices per triangle
    std::vector<Color> colors;             // empty, or one per vertex
    std::string texturePath;               // asset path of the texture
    Color color{};
    int sortingOrder = 0;
    // Bumped by whoever changes the arrays, so the renderer can keep its copy until then.
    std::uint64_t version = 0;

    // The box around the vertices in local space, worked out again only when the version moves
    // (or the array was replaced); false for a mesh with no vertices.
    bool LocalBounds(WorldRect& out) const {
        if (!boundsKnown_ || boundsVersion_ != version || boundsOf_ != vertices.data() ||
            boundsCount_ != vertices.size()) {
            boundsKnown_ = true;
            boundsVersion_ = version;
            boundsOf_ = vertices.data();
            boundsCount_ = vertices.size();
            hasBounds_ = !vertices.empty();
            if (hasBounds_) {
                WorldRect r{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
                for (const Vector3& v : vertices) {
                    r.xMin = v.x < r.xMin ? v.x : r.xMin;
                    r.xMax = v.x > r.xMax ? v.x : r.xMax;
                    r.yMin = v.y < r.yMin ? v.y : r.yMin;
                    r.yMax = v.y > r.yMax ? v.y : r.yMax;
                }
                bounds_ = r;
            }
        }
        out = bounds_;
        return hasBounds_;
    }

    // The two triangles of a quad whose four vertices, from 'first' on, are its lower-left,
    // lower-right, upper-right and upper-left corners: six indices written at 'out'.
    static void WriteQuadTriangles(std::uint32_t* out, std::uint32_t first) {
        const std::uint32_t quad[6] = {first, first + 3, first + 2, first, first + 2, first + 1};
        for (std::uint32_t i : quad) *out++ = i;
    }

private:
    mutable WorldRect bounds_{};
    mutable std::uint64_t boundsVersion_ = 0;
    mutable const Vector3* boundsOf_ = nullptr;
    mutable std::size_t boundsCount_ = 0;
    mutable bool boundsKnown_ = false;
    mutable bool hasBounds_ = false;
};

}  // namespace engine
