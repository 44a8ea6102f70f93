#pragma once
// The plant kinds 1 to kPlantKinds: the energy a plant of each kind holds at each growth stage.
// The templates give a plant its kind's row; the number of entries is the number of stages it
// can grow through. The level checks read it to bound a saved plant's stage count.
#include <array>
#include <vector>

namespace game {

inline constexpr int kPlantKinds = 10;

// Energy of each growth stage of a plant kind, or nullptr for a number that names no kind. Later
// stages hold more, and the kinds of the later levels grow richer.
inline const std::vector<int>* PlantStageEnergies(int plantType) {
    static const std::array<std::vector<int>, kPlantKinds> kStages{{
        {2, 4, 6, 8},
        {3, 5, 8},
        {2, 3, 5, 7, 9},
        {3, 6, 9, 12},
        {4, 7, 10},
        {3, 5, 7, 9, 11},
        {5, 8, 12},
        {3, 6, 9, 12, 15},
        {4, 8, 12, 16},
        {6, 10, 14},
    }};
    if (plantType < 1 || plantType > kPlantKinds) return nullptr;
    return &kStages[static_cast<std::size_t>(plantType - 1)];
}

}  // namespace game
