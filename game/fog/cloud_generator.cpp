#include "game/fog/cloud_generator.h"

#include <array>
#include <cmath>

#include "game/core/battle_data.h"
#include "game/core/registry_helpers.h"
#include "game/fog/cloud_manager.h"

namespace game {
namespace {

using CloudType = CloudCell::CloudType;

// Sides of a cell, one bit each, as the shape table below indexes them.
constexpr int kUp = 1, kRight = 2, kDown = 4, kLeft = 8;

// Shape and clockwise quarter turns for each set of clouded sides. The pictures are drawn for
// rotation 0 with clouds on the left (one side), the left and bottom (two sides), the left and
// right (opposite sides) and all but the right (three sides).
struct Shape {
    CloudType type = CloudType::EMPTY;
    int rotation = 0;
};
constexpr std::array<Shape, 16> kShapeBySides = [] {
    std::array<Shape, 16> t{};
    t[0] = {CloudType::EMPTY, 0};
    t[kLeft] = {CloudType::ONE_SIDE, 0};
    t[kUp] = {CloudType::ONE_SIDE, 1};
    t[kRight] = {CloudType::ONE_SIDE, 2};
    t[kDown] = {CloudType::ONE_SIDE, 3};
    t[kDown | kLeft] = {CloudType::TWO_SIDES, 0};
    t[kUp | kLeft] = {CloudType::TWO_SIDES, 1};
    t[kUp | kRight] = {CloudType::TWO_SIDES, 2};
    t[kRight | kDown] = {CloudType::TWO_SIDES, 3};
    t[kLeft | kRight] = {CloudType::OPPOSITE_SIDES, 0};
    t[kUp | kDown] = {CloudType::OPPOSITE_SIDES, 1};
    t[kUp | kDown | kLeft] = {CloudType::THREE_SIDES, 0};
    t[kUp | kRight | kLeft] = {CloudType::THREE_SIDES, 1};
    t[kUp | kRight | kDown] = {CloudType::THREE_SIDES, 2};
    t[kRight | kDown | kLeft] = {CloudType::THREE_SIDES, 3};
    t[kUp | kRight | kDown | kLeft] = {CloudType::FOUR_SIDES, 0};
    return t;
}();

bool BordersClouds(const Grid<CloudCell>& grid, int column, int row) {
    return !grid.Contains(column, row) || grid(column, row).cloudType == CloudType::FULL;
}

}  // namespace

void CloudGenerator::Initializee() {
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    BattleData* battle = BattleData::Instance();
    numberOfCloudColumns = battle->numberOfColumns / 4;
    numberOfCloudRows = battle->numberOfRows / 4;
    centerPoint = engine::Vector2{static_cast<float>(numberOfCloudColumns / 2),
                                  static_cast<float>(battle->numberOfRows / 8)} -
                  engine::Vector2{0.5f, 0.5f};
    isInitialized = true;
}

void CloudGenerator::GenerateInitialClouds() {
    if (!isInitialized) Initializee();
    BattleData* battle = BattleData::Instance();
    battle->cloudCellArray = Grid<CloudCell>(numberOfCloudColumns, numberOfCloudRows);
    CloudManager* manager = CloudManager::Instance();
    manager->trueIfThisCloudCoordinateWasPreviouslyQuedToFade =
        Grid<bool>(numberOfCloudColumns, numberOfCloudRows, false);
    for (int i = 0; i < numberOfCloudColumns; ++i)
        for (int j = 0; j < numberOfCloudRows; ++j) {
            const float distance =
                std::hypot(static_cast<float>(i) - centerPoint.x, static_cast<float>(j) - centerPoint.y);
            battle->cloudCellArray(i, j) =
                distance < 1 ? CloudCell{CloudType::EMPTY, 0} : CloudCell{CloudType::FULL, 0};
        }
}

void CloudGenerator::GenerateCloudCurves() {
    // The grid's own size, not the generator's: a loaded grid is what there is to shape.
    Grid<CloudCell>& grid = BattleData::Instance()->cloudCellArray;
    for (int i = 0; i < grid.columns(); ++i)
        for (int j = 0; j < grid.rows(); ++j)
            if (grid(i, j).cloudType != CloudType::FULL)
                FillCloudCellWithCorrectCurvedCloud(i, j, grid(i, j));
}

void CloudGenerator::FillCloudCellWithCorrectCurvedCloud(int column, int row, CloudCell& cloudCell) {
    const Grid<CloudCell>& grid = BattleData::Instance()->cloudCellArray;
    int sides = 0;
    if (BordersClouds(grid, column, row + 1)) sides |= kUp;
    if (BordersClouds(grid, column + 1, row)) sides |= kRight;
    if (BordersClouds(grid, column, row - 1)) sides |= kDown;
    if (BordersClouds(grid, column - 1, row)) sides |= kLeft;
    const Shape& shape = kShapeBySides[static_cast<std::size_t>(sides)];
    cloudCell = CloudCell{shape.type, shape.rotation};
}

}  // namespace game
