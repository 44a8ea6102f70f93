#pragma once
// The fog drawn on its cloud object: a quad of 4 x 4 tiles per cloud cell, column by column,
// textured from the strip of seven cloud pictures by the cell's shape and turned by its
// rotation. The quads are held in chunks of 4 x 4 cells, one mesh holder each on the object:
// the renderer draws only the chunks in view, and a rebuild re-sends only the chunks in which a
// cell's picture changed. The lower cloud object always shows the current fog; the upper one
// shows the previous fog while it fades out.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/mesh_holder.h"
#include "game/core/cloud_cell.h"
#include "game/core/mesh_chunks.h"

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
    // Cells along a side of a chunk: a discovery batch touches a few chunks of the 7 x 7.
    static constexpr int kChunkCells = 4;

    engine::Ref<engine::SceneObject> cloudMeshObject;
    // The object's holders, one per chunk in chunk order.
    std::vector<engine::Ref<engine::MeshHolder>> cloudMeshFilters;
    int numberOfCloudColumns = 0;
    int numberOfCloudRows = 0;
    int sizeOfOneCloudTileInGameUnits = 4;
    bool isInitialized = false;
    std::vector<engine::Vector2> UVArray;
    std::vector<engine::Vector3> vertices;

    // Shows the battle's cloud grid and lays it over the map; the object is shown opaque, since
    // it now shows the fog as it stands. The quads are made on the first call and again only
    // when the grid's size changed; texture coordinates are replaced chunk by chunk, where
    // they changed.
    void ShowCorrectSky();
    // The quads of every cell, whole grid in cell order, and each chunk's share of them.
    void BuildMesh();
    // The pictures of every cell; a chunk's holder gets them, and a new version, if they differ
    // from what it holds.
    void SetUVs();
    void PlaceObjectAtCenter();
    // Corners of the cell's picture for the quad's vertices 0 to 3 (lower left, lower right,
    // upper right, upper left).
    static std::array<engine::Vector2, 4> GetTileUVFromTypeAndRotationData(const CloudCell& cloudCell);
    // Place of the shape's picture in the strip.
    static int PictureIndex(CloudCell::CloudType cloudType);
    // How the cloud grid is cut into chunks.
    MeshChunks Chunks() const;

private:
    bool MeshMatchesTheGrid() const;
    // The cell drawn at (column, row): a grid smaller than the map draws cloud where it has none.
    static CloudCell CellAt(int column, int row);

    // The grid the chunks' quads were made for; -1 before the first build.
    int builtColumns_ = -1;
    int builtRows_ = -1;
    int builtTileSize_ = -1;
};

}  // namespace game
