#pragma once
// The fog drawn as one mesh on its cloud object: a quad of 4 x 4 tiles per cloud cell, column
// by column, textured from the strip of seven cloud pictures by the cell's shape and turned by
// its rotation. The lower cloud object always shows the current fog; the upper one shows the
// previous fog while it fades out.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/mesh_holder.h"
#include "game/core/cloud_cell.h"

namespace game {

class CloudMeshAndUVGenerator : public engine::Component {
public:
    // Width of one picture of the strip, in u.
    static constexpr float kPictureWidth = 0.14285715f;
    // Each picture's rectangle is inset by a pixel of the 910 x 130 px strip (1/910 of its width
    // and 1/130 of its height) so that filtering never reaches the neighbouring picture.
    static constexpr float kInsetU = 0.0010989011f;
    static constexpr float kBottomV = 0.0076923077f;
    static constexpr float kTopV = 0.99230766f;

    engine::Ref<engine::SceneObject> cloudMeshObject;
    engine::Ref<engine::MeshHolder> cloudMeshFilter;
    int numberOfCloudColumns = 0;
    int numberOfCloudRows = 0;
    int sizeOfOneCloudTileInGameUnits = 4;
    bool isInitialized = false;
    std::vector<engine::Vector2> UVArray;
    std::vector<engine::Vector3> vertices;

    // Rebuilds the mesh from the battle's cloud grid and lays it over the map; the object is
    // shown opaque, since it now shows the fog as it stands.
    void ShowCorrectSky();
    void BuildMesh();
    void SetUVs();
    void PlaceObjectAtCenter();
    // Corners of the cell's picture for the quad's vertices 0 to 3 (lower left, lower right,
    // upper right, upper left).
    static std::array<engine::Vector2, 4> GetTileUVFromTypeAndRotationData(const CloudCell& cloudCell);
    // Place of the shape's picture in the strip.
    static int PictureIndex(CloudCell::CloudType cloudType);

private:
    // The cell drawn at (column, row): a grid smaller than the map draws cloud where it has none.
    static CloudCell CellAt(int column, int row);
};

}  // namespace game
