/*
 * Keeps bases supplied with plants during a battle and puts single plants on the map. The regrowth
 * check looks for a base with no plant close by, draws a tile around it, tests the tile and hands
 * it on for planting. The energy-source list in BattleData is the lasting record of plants; the
 * grids used here are built from it on demand and thrown away.
 */
#include "game/level/plant_generator.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/helper_methods.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/field/plant_script.h"
#include "game/level/battle_level_creator.h"
#include "game/level/map_coordinates.h"

namespace game {

void PlantGenerator::Initiate() { MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder); }

PlantGrid PlantGenerator::CreatePlantArrayFromBattleDataPlantList() const {
    BattleData* battle = BattleData::Instance();
    PlantGrid grid(battle->numberOfColumns, battle->numberOfRows);
    for (const auto& source : battle->GetEnergySourceList()) {
        engine::SceneObject* object = source.Get();
        if (!object) continue;
        auto* plant = object->GetComponent<PlantScript>();
        // Entries without a PlantScript, or whose recorded tile lies outside the current map, are
        // left out of the grid but stay in the list.
        if (!plant || !grid.Contains(plant->plantColumn, plant->plantRow)) continue;
        grid(plant->plantColumn, plant->plantRow) = object;
    }
    return grid;
}

int PlantGenerator::GetNumberOfPlantsNearThisBase(const engine::SceneObject& base1) const {
    int count = 0;
    const engine::Vector3 at = base1.transform().position();
    ForEachInList<PlantScript>(
        BattleData::Instance()->GetEnergySourceList(),
        [&](const PlantScript&, const engine::SceneObject& plant) {
            // Strictly closer: a plant at exactly 12 does not count.
            if (PlanarDistance(plant.transform().position(), at) < kPlantsNearBaseDistance) ++count;
        });
    return count;
}

// Plants at most one plant per call, for the first bare base in list order. A tile that fails a
// test ends the call without a second draw; a later call starts again with a new direction.
void PlantGenerator::PlaceNewPlantsNearBasesIfThereAreNoPlansLeft() {
    BattleData* battle = BattleData::Instance();
    if (battle->timeSinceRoundStart >= kRegrowthEndsAtSeconds) return;
    PlantGrid plants = CreatePlantArrayFromBattleDataPlantList();
    BaseScript* bare = FindFirstInList<BaseScript>(
        battle->baseList, [this](const BaseScript&, const engine::SceneObject& base) {
            return GetNumberOfPlantsNearThisBase(base) == 0;
        });
    if (!bare) return;
    engine::Vector2 d = RandomDirection();
    float n = static_cast<float>(engine::Random::Range(7, 11));
    // The direction has length 1, so n is the distance in tiles. From column 20 with d.x = -0.6
    // and n = 8 the target is 15.2, cut to 15. From column 3 with d.x = -0.8 it is -3.4, held at
    // 1, which the border test in PlaceRandomPlantPrefabAtThisCoordinate then refuses.
    int column = ClampToMap(static_cast<float>(bare->thisBaseColumn) + d.x * n, battle->numberOfColumns);
    int row = ClampToMap(static_cast<float>(bare->thisBaseRow) + d.y * n, battle->numberOfRows);
    if (!battle->landTypeArray.Contains(column, row)) return;
    if (battle->landTypeArray(column, row) == LandTypes::LandType::SAND) return;
    if (battle->oreArray.Contains(column, row) && battle->oreArray(column, row)) return;
    if (plants(column, row)) return;
    PlaceRandomPlantPrefabAtThisCoordinate(column, row);
}

// Checks only the map border; sand, ore and an existing plant must be ruled out by the caller, as
// the regrowth check does. The pop and the event belong to this path, and plants made directly
// through PutRandomPlantOnTile get neither.
void PlantGenerator::PlaceRandomPlantPrefabAtThisCoordinate(int column, int row) {
    const BattleData* battle = BattleData::Instance();
    PlantGrid plants = CreatePlantArrayFromBattleDataPlantList();
    if (!InsideMapBorder(column, row, battle->numberOfColumns, battle->numberOfRows)) return;
    engine::SceneObject* object = PutRandomPlantOnTile(world(), column, row, plants);
    auto* plant = object ? object->GetComponent<PlantScript>() : nullptr;
    if (!plant) return;
    plant->PlayPop();
    BattleEvents::Emit("plantReplanted", {{"column", column}, {"row", row}, {"plantType", plant->plantType}});
}

engine::SceneObject* PlantGenerator::PutRandomPlantOnTile(engine::World& world, int column, int row,
                                                          PlantGrid& plants) {
    const engine::Template* plantTemplate =
        PrefabsAndTextures::Instance()->GetRandomPlantPrefabDependingOnLevel();
    if (!plantTemplate) return nullptr;
    engine::SceneObject* object = world.Instantiate(
        *plantTemplate, BattleLevelCreator::PlantPosition(column, row, ZPositions::plantsZ));
    if (auto* plant = object->GetComponent<PlantScript>()) {
        // CreatePlantArrayFromBattleDataPlantList finds the plant by these two fields, so they
        // must be set for it to appear on its tile in later grids.
        plant->plantColumn = column;
        plant->plantRow = row;
    }
    if (plants.Contains(column, row)) plants(column, row) = object;
    BattleData::Instance()->AddToEnergySourceList(object);
    return object;
}

}  // namespace game
