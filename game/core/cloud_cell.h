#pragma once
// One fog-of-war cell, covering 4 x 4 tiles: its shape and the quarter turns (clockwise) of the
// shape's picture.

namespace game {

struct CloudCell {
    enum class CloudType : int {
        EMPTY = 0,
        FULL = 1,
        ONE_SIDE = 2,
        TWO_SIDES = 3,
        THREE_SIDES = 4,
        FOUR_SIDES = 5,
        OPPOSITE_SIDES = 6,
    };
    CloudCell() = default;
    CloudCell(CloudType type, int rotation) : cloudType(type), cloudRotation(rotation) {}

    CloudType cloudType = CloudType::EMPTY;
    // Quarter turns, 0 to 3, clockwise.
    int cloudRotation = 0;

    bool operator==(const CloudCell&) const = default;
};

}  // namespace game
