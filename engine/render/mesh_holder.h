#pragma once
// A mesh the game builds itself (the land, the clouds): vertices in the object's local space,
// triangles as index triples, texture coordinates per vertex, one texture.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"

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

    // The two triangles of a quad whose four vertices, from 'first' on, are its lower-left,
    // lower-right, upper-right and upper-left corners: six indices written at 'out'.
    static void WriteQuadTriangles(std::uint32_t* out, std::uint32_t first) {
        const std::uint32_t quad[6] = {first, first + 3, first + 2, first, first + 2, first + 1};
        for (std::uint32_t i : quad) *out++ = i;
    }
};

}  // namespace engine
