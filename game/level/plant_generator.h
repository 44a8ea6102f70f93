#pragma once
// Regrows plants near bases that have none left, and tells the level creator and the container
// manager which plant stands on which tile. A battle manager: initiated for every new or loaded
// battle and destroyed with the other managers.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/grid.h"
#include "game/core/singleton2.h"

namespace game {

using PlantGrid = Grid<engine::Ref<engine::SceneObject>>;

class PlantGenerator : public Singleton2<PlantGenerator> {
public:
    // Regrowth stops for good once the battle clock reaches this many seconds.
    static constexpr float kRegrowthEndsAtSeconds = 9000;
    static constexpr float kPlantsNearBaseDistance = 12;

    void Initiate();
    // A fresh columns x rows grid holding each live plant of the energy-source list at its tile;
    // a later entry on the same tile replaces an earlier one.
    PlantGrid CreatePlantArrayFromBattleDataPlantList() const;
    int GetNumberOfPlantsNearThisBase(const engine::SceneObject& base1) const;
    void PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    void PlaceRandomPlantPrefabAtThisCoordinate(int column, int row);

    // The one way a plant is put on a tile, for new maps and regrowth alike: draws the plant kind
    // for the level, places it on the tile at plantsZ, records the tile on it, stores it in
    // `plants` (where the grid has that tile) and lists it as an energy source. Nothing when the
    // catalogue has no such plant. No check of the tile itself.
    static engine::SceneObject* PutRandomPlantOnTile(engine::World& world, int column, int row,
                                                     PlantGrid& plants);
};

}  // namespace game
