#pragma once
// Builds the ground of the battle map on the land object: one quad per tile, column by column,
// whose texture coordinates pick the tile's picture from the 15 x 5 land atlas (one atlas column
// per terrain type, rows 1 to 4 four variants in a chessboard of two pairs). The quads are held
// in chunks of 16 x 16 tiles, one mesh holder each on the land object, so that the renderer
// draws only the chunks in view. Centres the object on the map and sizes its touch area.
#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/mesh_holder.h"
#include "game/core/grid.h"
#include "game/core/land_types.h"
#include "game/core/mesh_chunks.h"
#include "game/core/singleton_mono.h"

namespace game {

class LandMeshAndUVGenerator : public SingletonMono<LandMeshAndUVGenerator> {
public:
    static constexpr float kAtlasColumnWidth = 0.06666667f;
    static constexpr float kAtlasRowHeight = 0.2f;
    // Tiles along a side of a chunk: small enough that a close view skips most of the map,
    // large enough that the whole map stays a few dozen draw items.
    static constexpr int kChunkTiles = 16;

    void GenerateMeshForThisLandObject(engine::SceneObject* landMeshObject,
                                       const Grid<LandTypes::LandType>& landTypeArray);
    // The quads of every tile, whole map in tile order, and each chunk's share of them.
    void BuildMesh();
    void SetUVs(const Grid<LandTypes::LandType>& landTypeArray);
    std::array<engine::Vector2, 4> GetArrayOfUVCoordinatesForTileWithThisCoordinates(
        int column, int row, const Grid<LandTypes::LandType>& landTypeArray);
    std::array<engine::Vector2, 4> GetTileUVInChessPattern(int column, int row, LandTypes::LandType landType);
    void PlaceObjectAtCenter(engine::SceneObject& landMeshObject);
    void SetBoxColliderSize(engine::SceneObject& landMeshObject);

    // Left edge u of the atlas column of a terrain type.
    static float AtlasLeftEdge(LandTypes::LandType landType);
    // How a map of that size is cut into chunks.
    static MeshChunks Chunks(int columns, int rows);
    // The land object's holders, one per chunk in chunk order, as last built.
    const std::vector<engine::Ref<engine::MeshHolder>>& chunkHolders() const { return landMeshFilters; }

private:
    std::vector<engine::Ref<engine::MeshHolder>> landMeshFilters;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> UVArray;
};

}  // namespace game
