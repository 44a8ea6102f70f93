#pragma once
// Makes the fog-of-war grid of a new battle (only the centre clear) and gives every clear cell
// the edge shape and rotation that its fully clouded neighbours call for.
#include "engine/math.h"
#include "game/core/cloud_cell.h"
#include "game/core/singleton2.h"

namespace game {

class CloudGenerator : public Singleton2<CloudGenerator> {
public:
    int numberOfCloudColumns = 0;
    int numberOfCloudRows = 0;
    // In cloud cells: the cells closer than one cell to it start clear.
    engine::Vector2 centerPoint{};
    bool isInitialized = false;

    // Joins the battle's managers and takes the grid's size from the map.
    void Initializee();
    // A new grid, all clouded but the centre, and a fresh queued-to-fade grid in the manager.
    void GenerateInitialClouds();
    // Recomputes the shape of every clear cell; clouded cells stay as they are.
    void GenerateCloudCurves();
    // Overwrites the cell at (column, row) with the shape its four neighbours give it; a
    // neighbour off the grid counts as clouded.
    void FillCloudCellWithCorrectCurvedCloud(int column, int row, CloudCell& cloudCell);
};

}  // namespace game
