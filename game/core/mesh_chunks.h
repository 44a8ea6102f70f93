#pragma once
// A grid of cells (land tiles, cloud cells) cut into square chunks for drawing, so that a view
// of part of the map draws only the chunks it sees and a change to a few cells re-sends only
// their chunks. Chunks are numbered column by column like the cells; the last chunk column and
// row may be narrower. Within a chunk its cells keep the grid's order (columns outer, rows inner).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ref.h"
#include "engine/render/mesh_holder.h"
#include "engine/scene_object.h"

namespace game {

struct MeshChunks {
    int columns = 0;  // cells of the whole grid
    int rows = 0;
    int chunkSize = 1;  // cells along a side of a whole chunk

    MeshChunks(int gridColumns, int gridRows, int cellsPerSide)
        : columns(gridColumns > 0 ? gridColumns : 0),
          rows(gridRows > 0 ? gridRows : 0),
          chunkSize(cellsPerSide > 0 ? cellsPerSide : 1) {}

    int chunkColumns() const { return (columns + chunkSize - 1) / chunkSize; }
    int chunkRows() const { return (rows + chunkSize - 1) / chunkSize; }
    std::size_t count() const {
        return static_cast<std::size_t>(chunkColumns()) * static_cast<std::size_t>(chunkRows());
    }

    // The cells a chunk covers: [firstColumn, endColumn) x [firstRow, endRow).
    struct Span {
        int firstColumn, endColumn, firstRow, endRow;
        int width() const { return endColumn - firstColumn; }
        int height() const { return endRow - firstRow; }
        std::size_t cells() const {
            return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
        }
    };
    Span SpanOf(std::size_t chunk) const {
        const int cr = chunkRows();
        const int cx = cr > 0 ? static_cast<int>(chunk / static_cast<std::size_t>(cr)) : 0;
        const int cy = cr > 0 ? static_cast<int>(chunk % static_cast<std::size_t>(cr)) : 0;
        const int c0 = cx * chunkSize, r0 = cy * chunkSize;
        return {c0, Min(c0 + chunkSize, columns), r0, Min(r0 + chunkSize, rows)};
    }

    // Where a cell of the grid is drawn: its chunk and its place among that chunk's cells.
    struct Place {
        std::size_t chunk;
        std::size_t cell;
    };
    Place PlaceOf(int column, int row) const {
        const int cx = column / chunkSize, cy = row / chunkSize;
        const std::size_t chunk = static_cast<std::size_t>(cx) * static_cast<std::size_t>(chunkRows()) +
                                  static_cast<std::size_t>(cy);
        const Span s = SpanOf(chunk);
        return {chunk,
                static_cast<std::size_t>(column - s.firstColumn) * static_cast<std::size_t>(s.height()) +
                    static_cast<std::size_t>(row - s.firstRow)};
    }

    // A chunk's share of an array holding four values per cell (a quad's corners) for the whole
    // grid in grid order: into 'out', in the chunk's order.
    template <class T>
    void GatherCorners(std::size_t chunk, const std::vector<T>& whole, std::vector<T>& out) const {
        const Span span = SpanOf(chunk);
        out.resize(4 * span.cells());
        std::size_t q = 0;
        for (int c = span.firstColumn; c < span.endColumn; ++c)
            for (int r = span.firstRow; r < span.endRow; ++r, ++q) {
                const std::size_t cell = static_cast<std::size_t>(c) * static_cast<std::size_t>(rows) +
                                         static_cast<std::size_t>(r);
                for (std::size_t m = 0; m < 4; ++m) out[4 * q + m] = whole[4 * cell + m];
            }
    }

private:
    static int Min(int a, int b) { return a < b ? a : b; }
};

// The triangles of 'quads' quads whose corners lie four by four in the vertex array.
std::vector<std::uint32_t> QuadTriangles(std::size_t quads);
// Makes a holder the chunk's share of a whole grid of quads ('vertices', four per cell): its
// corners and triangles, no texture coordinates yet, and a new version.
void SetChunkQuads(engine::MeshHolder& holder, const MeshChunks& chunks, std::size_t chunk,
                   const std::vector<engine::Vector3>& vertices);

// The object's mesh holders for 'count' chunks: those it has, in order, then new ones. Every one
// draws like the first (its texture, colour and sorting order, which the scene set); holders
// past 'count' are emptied, so they draw nothing, and kept for a later, larger grid.
std::vector<engine::Ref<engine::MeshHolder>> ChunkHolders(engine::SceneObject& object, std::size_t count);

}  // namespace game
