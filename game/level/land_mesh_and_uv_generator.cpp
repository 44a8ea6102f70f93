/*
 * Builds the textured ground of a battle map as quads, one per tile, shared out over several mesh
 * chunks. GenerateMeshForThisLandObject drives the steps: it gets the chunk holders, lays out the
 * corners, picks texture coordinates from the terrain grid, centres the object on the origin and
 * sizes its touch area. BuildMesh and SetUVs meet in the vertices and UVArray members, which hold
 * the whole map in one tile order before the chunks take their parts.
 */
#include "game/level/land_mesh_and_uv_generator.h"

#include "engine/random.h"
#include "game/core/battle_data.h"
#include "game/level/land_touch_area.h"

namespace game {
namespace {

struct MapSize {
    int columns;
    int rows;
    float tile;
};

// Each step reads the size afresh, so BattleData's dimensions must not change while a map is being
// generated.
MapSize CurrentMapSize() {
    BattleData* battle = BattleData::Instance();
    return {battle->numberOfColumns, battle->numberOfRows, battle->sizeOfOneTileInGameUnits};
}

}  // namespace

float LandMeshAndUVGenerator::AtlasLeftEdge(LandTypes::LandType landType) {
    // Atlas columns in terrain order except that BASE and BASE_FIELD sit before LEVEL2.
    static constexpr std::array<float, LandTypes::kNumberOfTypes> kLeftEdge{
        0.0f,         // FIELD
        0.06666667f,  // GRASS
        0.13333334f,  // GRASS_FIELD
        0.2f,         // SWAMP
        0.26666668f,  // SWAMP_FIELD
        0.33333334f,  // STONE
        0.4f,         // STONE_FIELD
        0.46666667f,  // SAND
        0.53333336f,  // SAND_FIELD
        0.73333335f,  // LEVEL2
        0.8f,         // LEVEL2_FIELD
        0.8666667f,   // LEVEL3
        0.93333334f,  // LEVEL3_FIELD
        0.6f,         // BASE
        0.6666667f,   // BASE_FIELD
    };
    // The atlas has fifteen columns, each 1/15 wide. SAND has index 7 and starts at 7/15, about
    // 0.467, but LEVEL2 has index 9 and starts at 11/15, about 0.733, so the edge cannot be
    // computed from the index. A value outside the table gets the edge of FIELD.
    int index = static_cast<int>(landType);
    if (index < 0 || index >= LandTypes::kNumberOfTypes) return 0.0f;
    return kLeftEdge[static_cast<std::size_t>(index)];
}

void LandMeshAndUVGenerator::GenerateMeshForThisLandObject(engine::SceneObject* landMeshObject,
                                                           const Grid<LandTypes::LandType>& landTypeArray) {
    if (!landMeshObject) return;
    MapSize map = CurrentMapSize();
    // The holders come first because both following steps write into them, and BuildMesh must
    // precede SetUVs because it sizes UVArray.
    landMeshFilters = ChunkHolders(*landMeshObject, Chunks(map.columns, map.rows).count());
    BuildMesh();
    SetUVs(landTypeArray);
    PlaceObjectAtCenter(*landMeshObject);
    SetBoxColliderSize(*landMeshObject);
}

MeshChunks LandMeshAndUVGenerator::Chunks(int columns, int rows) { return {columns, rows, kChunkTiles}; }

void LandMeshAndUVGenerator::BuildMesh() {
    MapSize map = CurrentMapSize();
    // Negative dimensions count as zero; converted directly to size_t they would become huge.
    std::size_t tiles = static_cast<std::size_t>(map.columns > 0 ? map.columns : 0) *
                        static_cast<std::size_t>(map.rows > 0 ? map.rows : 0);
    vertices.assign(4 * tiles, {});
    UVArray.assign(4 * tiles, {});
    float s = map.tile;
    std::size_t k = 0;
    for (int c = 0; c < map.columns; ++c)
        for (int r = 0; r < map.rows; ++r, ++k) {
            // The far edge is computed as (c + 1) * s, not x0 + s, so it is the very same float as
            // the next tile's near edge and no crack can open. With three rows and a tile size of
            // 2, tile (2, 1) has k = 7, fills vertices 28 to 31 and spans x 4 to 6 and y 2 to 4.
            float x0 = static_cast<float>(c) * s, x1 = static_cast<float>(c + 1) * s;
            float y0 = static_cast<float>(r) * s, y1 = static_cast<float>(r + 1) * s;
            vertices[4 * k + 0] = {x0, y0, 0};
            vertices[4 * k + 1] = {x1, y0, 0};
            vertices[4 * k + 2] = {x1, y1, 0};
            vertices[4 * k + 3] = {x0, y1, 0};
        }
    // Each chunk takes its tiles' quads, in the map's local space; a new mesh replaces the
    // previous one.
    const MeshChunks chunks = Chunks(map.columns, map.rows);
    for (std::size_t i = 0; i < landMeshFilters.size() && i < chunks.count(); ++i) {
        if (engine::MeshHolder* holder = landMeshFilters[i].Get())
            SetChunkQuads(*holder, chunks, i, vertices);
    }
}

void LandMeshAndUVGenerator::SetUVs(const Grid<LandTypes::LandType>& landTypeArray) {
    MapSize map = CurrentMapSize();
    // One random draw per tile over the whole map, column by column, whatever the chunks.
    std::size_t k = 0;
    for (int c = 0; c < map.columns; ++c)
        for (int r = 0; r < map.rows; ++r, ++k) {
            // k must run in the order BuildMesh used, or tiles would get each other's texture.
            if (4 * k + 3 >= UVArray.size()) return;
            auto corners = GetArrayOfUVCoordinatesForTileWithThisCoordinates(c, r, landTypeArray);
            for (std::size_t i = 0; i < 4; ++i) UVArray[4 * k + i] = corners[i];
        }
    const MeshChunks chunks = Chunks(map.columns, map.rows);
    for (std::size_t i = 0; i < landMeshFilters.size() && i < chunks.count(); ++i) {
        engine::MeshHolder* holder = landMeshFilters[i].Get();
        if (!holder) continue;
        chunks.GatherCorners(i, UVArray, holder->uv);
        ++holder->version;
    }
}

std::array<engine::Vector2, 4> LandMeshAndUVGenerator::GetArrayOfUVCoordinatesForTileWithThisCoordinates(
    int column, int row, const Grid<LandTypes::LandType>& landTypeArray) {
    // A grid smaller than the map (a damaged save) shows plain field there.
    LandTypes::LandType type =
        landTypeArray.Contains(column, row) ? landTypeArray(column, row) : LandTypes::LandType::FIELD;
    return GetTileUVInChessPattern(column, row, type);
}

std::array<engine::Vector2, 4> LandMeshAndUVGenerator::GetTileUVInChessPattern(int column, int row,
                                                                               LandTypes::LandType landType) {
    // Tiles with an even sum start at 0.4 or 0.8 and those with an odd sum at 0.2 or 0.6, so tiles
    // sharing a side never use the same atlas row.
    float a = (column + row) % 2 == 0 ? 0.4f : 0.2f;
    float v = engine::Random::Value() < 0.5f ? a + 0.4f : a;
    float x = AtlasLeftEdge(landType);
    return {engine::Vector2{x, v}, engine::Vector2{x + kAtlasColumnWidth, v},
            engine::Vector2{x + kAtlasColumnWidth, v + kAtlasRowHeight},
            engine::Vector2{x, v + kAtlasRowHeight}};
}

void LandMeshAndUVGenerator::PlaceObjectAtCenter(engine::SceneObject& landMeshObject) {
    MapSize map = CurrentMapSize();
    engine::Vector3 p = landMeshObject.transform().position();
    // The vertices start at the corner, so the object moves back by half the map: 50 columns of
    // size 2 give x = -50. Its depth is kept.
    landMeshObject.transform().SetPosition({-static_cast<float>(map.columns) * map.tile * 0.5f,
                                            -static_cast<float>(map.rows) * map.tile * 0.5f, p.z});
}

void LandMeshAndUVGenerator::SetBoxColliderSize(engine::SceneObject& landMeshObject) {
    MapSize map = CurrentMapSize();
    auto* area = landMeshObject.GetComponent<LandTouchArea>();
    if (!area) area = landMeshObject.AddComponent<LandTouchArea>();
    float w = static_cast<float>(map.columns) * map.tile, h = static_cast<float>(map.rows) * map.tile;
    const float margin = LandTouchArea::LargestVisibleHalfWidth();
    // The margin is added on both sides: a width of 100 and a margin of 10 give a size of 120
    // around the local centre 50.
    area->size = {w + 2 * margin, h + 2 * margin};
    area->offset = {w * 0.5f, h * 0.5f};
}

}  // namespace game
