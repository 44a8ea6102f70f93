#pragma once
// Tiles and world points of a map: columns x rows tiles of one unit, centred on the world origin,
// tiles counted [column, row] from the bottom left.
#include "engine/math.h"
#include "engine/random.h"
#include "game/core/unit_vector.h"

namespace game {

// The normalised (u - 0.5, u - 0.5), x drawn first: two draws, every time.
inline engine::Vector2 RandomDirection() {
    float x = engine::Random::Value() - 0.5f;
    float y = engine::Random::Value() - 0.5f;
    return UnitVector(engine::Vector2{x, y});
}

// Tile reached from a tile along a direction, truncated and held within 1 to count - 1.
inline int ClampToMap(float value, int count) {
    int i = static_cast<int>(value);
    if (i <= 0) i = 1;
    if (i >= count) i = count - 1;
    return i;
}

// Tile of an object standing on a tile corner: integer part of the world coordinate plus half
// the map, truncated. Not held within the map.
inline int CornerCell(float coordinate, int count) { return static_cast<int>(coordinate) + count / 2; }

// Whether a tile lies in columns 2 to columns - 2 and rows 2 to rows - 2, the only tiles that take
// a plant or an ore deposit.
inline bool InsideMapBorder(int column, int row, int columns, int rows) {
    return column > 1 && row > 1 && column < columns - 1 && row < rows - 1;
}

}  // namespace game
