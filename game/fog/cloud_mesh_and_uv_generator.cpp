/*
 * Draws the battle's cloud grid as a mesh of one textured quad per cell, split into chunks.
 * Showing the sky builds the quads if the present ones do not fit, then picks each cell's picture,
 * and finally places the object and makes it opaque. Vertices and texture coordinates are first
 * laid out for the whole grid in the same cell order, then handed to the chunks, so both loops
 * must number cells alike.
 */
#include "game/fog/cloud_mesh_and_uv_generator.h"

#include "engine/animation/animation.h"
#include "game/core/battle_data.h"
#include "game/fog/alpha_hide_clip.h"

namespace game {

// The index is the picture's place in a horizontal strip, counted from the left; the texture
// coordinates are computed from it.
int CloudMeshAndUVGenerator::PictureIndex(CloudCell::CloudType cloudType) {
    switch (cloudType) {
        case CloudCell::CloudType::EMPTY: return 0;
        case CloudCell::CloudType::FULL: return 1;
        case CloudCell::CloudType::ONE_SIDE: return 2;
        case CloudCell::CloudType::TWO_SIDES: return 3;
        case CloudCell::CloudType::THREE_SIDES: return 4;
        case CloudCell::CloudType::OPPOSITE_SIDES: return 5;
        case CloudCell::CloudType::FOUR_SIDES: return 6;
    }
    // A type no cell should have: hide what lies under it.
    return 1;
}

CloudCell CloudMeshAndUVGenerator::CellAt(int column, int row) {
    const Grid<CloudCell>& grid = BattleData::Instance()->cloudCellArray;
    // A cell outside the grid reads as fully clouded.
    return grid.Contains(column, row) ? grid(column, row) : CloudCell{CloudCell::CloudType::FULL, 0};
}

MeshChunks CloudMeshAndUVGenerator::Chunks() const {
    return {numberOfCloudColumns, numberOfCloudRows, kChunkCells};
}

void CloudMeshAndUVGenerator::ShowCorrectSky() {
    // The size is taken from the battle on the first call only, so the map's dimensions must be
    // set by then.
    if (!isInitialized) {
        cloudMeshObject = &gameObject();
        sizeOfOneCloudTileInGameUnits = 4;
        const BattleData* battle = BattleData::Instance();
        numberOfCloudColumns = battle->numberOfColumns / 4;
        numberOfCloudRows = battle->numberOfRows / 4;
        isInitialized = true;
    }
    // Must come before the texture coordinates, which are sized by the vertices and written into
    // the chunk holders made here.
    if (!MeshMatchesTheGrid()) BuildMesh();
    SetUVs();
    PlaceObjectAtCenter();
    // Whatever fade was under way on this object is over: it shows the current fog, opaque.
    if (auto* animation = GetComponent<engine::Animation>()) animation->Stop(kAlphaHideClipName);
    for (const engine::Ref<engine::MeshHolder>& chunk : cloudMeshFilters)
        if (engine::MeshHolder* holder = chunk.Get()) holder->color.a = 1;
}

// The quads depend only on the grid size and the tile size, so a change of fog alone does not
// rebuild them. A chunk whose holder is gone does.
bool CloudMeshAndUVGenerator::MeshMatchesTheGrid() const {
    if (builtColumns_ != numberOfCloudColumns || builtRows_ != numberOfCloudRows ||
        builtTileSize_ != sizeOfOneCloudTileInGameUnits || cloudMeshFilters.size() != Chunks().count())
        return false;
    for (const engine::Ref<engine::MeshHolder>& chunk : cloudMeshFilters)
        if (!chunk) return false;
    return true;
}

void CloudMeshAndUVGenerator::BuildMesh() {
    const MeshChunks chunks = Chunks();
    cloudMeshFilters = ChunkHolders(gameObject(), chunks.count());
    builtColumns_ = numberOfCloudColumns;
    builtRows_ = numberOfCloudRows;
    builtTileSize_ = sizeOfOneCloudTileInGameUnits;
    const auto cells = static_cast<std::size_t>(chunks.columns) * static_cast<std::size_t>(chunks.rows);
    vertices.assign(4 * cells, {});
    const auto s = static_cast<float>(sizeOfOneCloudTileInGameUnits);
    // Cells are numbered up each column, then column by column: with 6 rows, cell (2, 3) is number
    // 2 * 6 + 3 = 15 and owns vertices 60 to 63.
    std::size_t n = 0;
    for (int i = 0; i < chunks.columns; ++i)
        for (int j = 0; j < chunks.rows; ++j, ++n) {
            const float x0 = static_cast<float>(i) * s, x1 = static_cast<float>(i + 1) * s;
            const float y0 = static_cast<float>(j) * s, y1 = static_cast<float>(j + 1) * s;
            // Corners go bottom left, bottom right, top right, top left. The texture corners use
            // the same order, and the rotation relies on it.
            vertices[4 * n + 0] = {x0, y0, 0};
            vertices[4 * n + 1] = {x1, y0, 0};
            vertices[4 * n + 2] = {x1, y1, 0};
            vertices[4 * n + 3] = {x0, y1, 0};
        }
    // Each chunk takes its cells' quads; their uv follow in SetUVs.
    for (std::size_t k = 0; k < cloudMeshFilters.size(); ++k) {
        if (engine::MeshHolder* holder = cloudMeshFilters[k].Get())
            SetChunkQuads(*holder, chunks, k, vertices);
    }
}

void CloudMeshAndUVGenerator::SetUVs() {
    const MeshChunks chunks = Chunks();
    UVArray.assign(vertices.size(), {});
    std::size_t n = 0;
    for (int i = 0; i < chunks.columns; ++i)
        for (int j = 0; j < chunks.rows; ++j, ++n) {
            if (4 * n + 3 >= UVArray.size()) break;
            const std::array<engine::Vector2, 4> corners = GetTileUVFromTypeAndRotationData(CellAt(i, j));
            for (std::size_t m = 0; m < 4; ++m) UVArray[4 * n + m] = corners[m];
        }
    // A chunk none of whose cells changed its picture keeps its arrays and version, so the
    // renderer's copy of it stays good.
    std::vector<engine::Vector2> chunkUv;
    for (std::size_t k = 0; k < cloudMeshFilters.size(); ++k) {
        engine::MeshHolder* holder = cloudMeshFilters[k].Get();
        if (!holder) continue;
        chunks.GatherCorners(k, UVArray, chunkUv);
        // Comparing the coordinates also covers the triangles: a cell that turns empty or stops
        // being empty changes its picture, so equal coordinates mean the same cells are drawn.
        if (holder->uv == chunkUv) continue;
        holder->uv.swap(chunkUv);
        // The empty picture is clear through and through: its quads would cost filling the screen
        // for nothing, so a chunk's triangles cover only the cells that show cloud.
        holder->triangles.clear();
        const MeshChunks::Span span = chunks.SpanOf(k);
        // Counts every cell of the chunk, drawn or not, because empty cells keep their vertices.
        // If the second cell is empty, the third still starts at vertex 8.
        std::uint32_t q = 0;
        for (int i = span.firstColumn; i < span.endColumn; ++i)
            for (int j = span.firstRow; j < span.endRow; ++j, ++q) {
                if (CellAt(i, j).cloudType == CloudCell::CloudType::EMPTY) continue;
                // Two triangles of three indices for each visible cell.
                holder->triangles.resize(holder->triangles.size() + 6);
                engine::MeshHolder::WriteQuadTriangles(&holder->triangles[holder->triangles.size() - 6],
                                                       4 * q);
            }
        // Raised only after both arrays are final, marking the chunk as changed for the renderer.
        ++holder->version;
    }
}

std::array<engine::Vector2, 4> CloudMeshAndUVGenerator::GetTileUVFromTypeAndRotationData(
    const CloudCell& cloudCell) {
    const auto k = static_cast<float>(PictureIndex(cloudCell.cloudType));
    // The inset pulls both edges inward, so that sampling at the border does not pick up the
    // neighbouring picture. Picture 2 runs from 2 widths plus the inset to 3 widths minus it.
    const float left = k * kPictureWidth + kInsetU;
    const float right = k * kPictureWidth + kPictureWidth - kInsetU;
    const std::array<engine::Vector2, 4> c = {engine::Vector2{left, kBottomV},
                                              engine::Vector2{right, kBottomV}, engine::Vector2{right, kTopV},
                                              engine::Vector2{left, kTopV}};
    // Vertex m takes corner m + rotation: each quarter turn turns the picture clockwise. A
    // rotation outside 0 to 3 (a damaged save) turns by its remainder.
    const int rotation = ((cloudCell.cloudRotation % 4) + 4) % 4;
    std::array<engine::Vector2, 4> uv{};
    // With rotation 1 the top left vertex takes the bottom left corner and the top right vertex
    // the top left corner, so clouds drawn on the left appear at the top.
    for (int m = 0; m < 4; ++m)
        uv[static_cast<std::size_t>(m)] = c[static_cast<std::size_t>((m + rotation) % 4)];
    return uv;
}

void CloudMeshAndUVGenerator::PlaceObjectAtCenter() {
    const BattleData* battle = BattleData::Instance();
    const engine::Vector3 p = transform().position();
    // The mesh starts at its own origin and extends right and up, so moving it back by half the
    // map centres it on the world origin. With 40 columns of size 1, x is -20. The depth is kept.
    transform().SetPosition(
        {-static_cast<float>(battle->numberOfColumns) * battle->sizeOfOneTileInGameUnits * 0.5f,
         -static_cast<float>(battle->numberOfRows) * battle->sizeOfOneTileInGameUnits * 0.5f, p.z});
}

}  // namespace game
