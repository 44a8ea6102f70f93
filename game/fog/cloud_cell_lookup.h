#pragma once
// The cloud cell under a world point: tile column x + columns / 2 (truncated), then / 4, held
// within the grid. Nothing while the battle has no cloud grid.
#include "engine/math.h"
#include "game/core/battle_data.h"

namespace game {

inline const CloudCell* CloudCellUnderPoint(const BattleData& battle, engine::Vector3 point) {
    const Grid<CloudCell>& grid = battle.cloudCellArray;
    if (grid.empty() || battle.numberOfColumns < 4 || battle.numberOfRows < 4) return nullptr;
    auto cell = [](float coordinate, int tiles) {
        int c = static_cast<int>(coordinate + static_cast<float>(tiles / 2));
        int cloud = c < 0 ? 0 : c / 4;
        return cloud > tiles / 4 - 1 ? tiles / 4 - 1 : cloud;
    };
    int column = cell(point.x, battle.numberOfColumns);
    int row = cell(point.y, battle.numberOfRows);
    return grid.Contains(column, row) ? &grid(column, row) : nullptr;
}

// Whether an ore deposit or energy source standing at a world point starts discovered: there is a
// battle with a cloud cell under the point, and that cell is not fully clouded.
inline bool PointIsOutOfFullCloud(engine::Vector3 point) {
    const BattleData* battle = BattleData::Instance();
    if (!battle) return false;
    const CloudCell* cell = CloudCellUnderPoint(*battle, point);
    return cell && cell->cloudType != CloudCell::CloudType::FULL;
}

// Cells of the battle's cloud grid that are no longer fully clouded.
inline int CountClearCloudCells(const BattleData& battle) {
    const Grid<CloudCell>& grid = battle.cloudCellArray;
    int clear = 0;
    for (int column = 0; column < grid.columns(); ++column)
        for (int row = 0; row < grid.rows(); ++row)
            if (grid(column, row).cloudType != CloudCell::CloudType::FULL) ++clear;
    return clear;
}

}  // namespace game
