#pragma once
// Builds the ground of the battle map on the land object: one quad per tile, column by column,
// whose texture coordinates pick the tile's picture from the 15 x 5 land atlas (one atlas column
// per terrain type, rows 1 to 4 four variants in a chessboard of two pairs). Centres the object
// on the map and sizes its touch area.
#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/mesh_holder.h"
#include "game/core/grid.h"
#include "game/core/singleton_mono.h"
#include "game/core/land_types.h"

namespace game {

class LandMeshAndUVGenerator : public SingletonMono<LandMeshAndUVGenerator> {
public:
    static constexpr float kAtlasColumnWidth = 0.06666667f;
    static constexpr float kAtlasRowHeight = 0.2f;

    void GenerateMeshForThisLandObject(engine::SceneObject* landMeshObject,
                                       const Grid<LandTypes::LandType>& landTypeArray);
    void BuildMesh(engine::MeshHolder& meshFilter);
    void SetUVs(const Grid<LandTypes::LandType>& landTypeArray);
    std::array<engine::Vector2, 4> GetArrayOfUVCoordinatesForTileWithThisCoordinates(
        int column, int row, const Grid<LandTypes::LandType>& landTypeArray);
    std::array<engine::Vector2, 4> GetTileUVInChessPattern(int column, int row, LandTypes::LandType landType);
    void PlaceObjectAtCenter(engine::SceneObject& landMeshObject);
    void SetBoxColliderSize(engine::SceneObject& landMeshObject);

    // Left edge u of the atlas column of a terrain type.
    static float AtlasLeftEdge(LandTypes::LandType landType);

private:
    engine::Ref<engine::MeshHolder> landMeshFilter;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> UVArray;
};

}  // namespace game
