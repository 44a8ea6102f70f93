#pragma once
// The cloud cell under a world point: tile column x + columns / 2 (truncated), then / 4, held
// within the grid. Nothing while the battle has no cloud grid.
#include "engine/math.h"
#include "game/core/battle_data.h"

namespace game {

struct CloudCoordinate {
    int column = 0;
    int row = 0;
    bool operator==(const CloudCoordinate&) const = default;
};

// The cloud cell (column, row) of a world point: tile x + columns / 2 truncated toward zero,
// then / 4 truncated toward zero; the same for y and rows. Held within 0 to columns / 4 - 1
// (rows likewise) when clampToGrid; otherwise as computed, which is how an object is tested for
// lying in a given cell.
inline CloudCoordinate CloudCoordinateOfPoint(const BattleData& battle, engine::Vector3 point,
                                              bool clampToGrid) {
    auto cell = [clampToGrid](float coordinate, int tiles) {
        float shifted = coordinate + static_cast<float>(tiles / 2);
        // Far off any map (or not a number): kept in int range before the cut.
        if (!(shifted > -1e9f)) shifted = -1e9f;
        if (shifted > 1e9f) shifted = 1e9f;
        int c = static_cast<int>(shifted);
        if (!clampToGrid) return c / 4;
        int cloud = c < 0 ? 0 : c / 4;
        return cloud > tiles / 4 - 1 ? tiles / 4 - 1 : cloud;
    };
    return {cell(point.x, battle.numberOfColumns), cell(point.y, battle.numberOfRows)};
}

inline const CloudCell* CloudCellUnderPoint(const BattleData& battle, engine::Vector3 point) {
    const Grid<CloudCell>& grid = battle.cloudCellArray;
    if (grid.empty() || battle.numberOfColumns < 4 || battle.numberOfRows < 4) return nullptr;
    CloudCoordinate at = CloudCoordinateOfPoint(battle, point, true);
    return grid.Contains(at.column, at.row) ? &grid(at.column, at.row) : nullptr;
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
