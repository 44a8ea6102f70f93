/*
 * Spreads one large grid of quads over several mesh holders on a single scene object. ChunkHolders
 * supplies a holder per chunk, and SetChunkQuads then fills one holder with its chunk's corners
 * and triangles. Each change to a holder's geometry raises its version.
 */
#include "game/core/mesh_chunks.h"

namespace game {

std::vector<engine::Ref<engine::MeshHolder>> ChunkHolders(engine::SceneObject& object, std::size_t count) {
    std::vector<engine::MeshHolder*> holders;
    for (const auto& c : object.components())
        if (auto* m = dynamic_cast<engine::MeshHolder*>(c.get()); m && !m->IsCondemned())
            holders.push_back(m);
    while (holders.size() < count) holders.push_back(object.AddComponent<engine::MeshHolder>());
    std::vector<engine::Ref<engine::MeshHolder>> chunks;
    if (holders.empty()) return chunks;  // no chunks asked of an object without a mesh
    chunks.reserve(count);
    // The first holder is the style source even when count is 0 and its own mesh gets emptied
    // below.
    const engine::MeshHolder& first = *holders.front();
    for (std::size_t i = 0; i < holders.size(); ++i) {
        engine::MeshHolder& h = *holders[i];
        if (i > 0) {
            h.texturePath = first.texturePath;
            h.color = first.color;
            h.sortingOrder = first.sortingOrder;
        }
        if (i < count) {
            chunks.emplace_back(&h);
        } else if (!h.vertices.empty() || !h.triangles.empty()) {
            h.vertices.clear();
            h.uv.clear();
            h.triangles.clear();
            h.colors.clear();
            // Raised only when something was cleared, so holders already empty keep their version.
            ++h.version;
        }
    }
    return chunks;
}

std::vector<std::uint32_t> QuadTriangles(std::size_t quads) {
    std::vector<std::uint32_t> triangles(6 * quads);
    for (std::size_t q = 0; q < quads; ++q)
        engine::MeshHolder::WriteQuadTriangles(&triangles[6 * q], static_cast<std::uint32_t>(4 * q));
    return triangles;
}

// The vertices must cover the whole grid, as GatherCorners does not check the size. For a 5 by 3
// grid in chunks of 4, chunk 1 is column 4: 3 cells, 12 corners, 18 indices.
void SetChunkQuads(engine::MeshHolder& holder, const MeshChunks& chunks, std::size_t chunk,
                   const std::vector<engine::Vector3>& vertices) {
    chunks.GatherCorners(chunk, vertices, holder.vertices);
    holder.triangles = QuadTriangles(holder.vertices.size() / 4);
    // Old texture coordinates and colours may not match the new corner count, so callers supply
    // them after this call.
    holder.uv.clear();
    holder.colors.clear();
    ++holder.version;
}

}  // namespace game
