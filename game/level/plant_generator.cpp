#include "game/level/plant_generator.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/helper_methods.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/field/plant_script.h"

namespace game {

void PlantGenerator::Initiate() { MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder); }

PlantGrid PlantGenerator::CreatePlantArrayFromBattleDataPlantList() const {
    BattleData* battle = BattleData::Instance();
    PlantGrid grid(battle->numberOfColumns, battle->numberOfRows);
    for (const auto& source : battle->GetEnergySourceList()) {
        engine::SceneObject* object = source.Get();
        if (!object) continue;
        auto* plant = object->GetComponent<PlantScript>();
        if (!plant || !grid.Contains(plant->plantColumn, plant->plantRow)) continue;
        grid(plant->plantColumn, plant->plantRow) = object;
    }
    return grid;
}

int PlantGenerator::GetNumberOfPlantsNearThisBase(const engine::SceneObject& base1) const {
    HelperMethods* helper = HelperMethods::Instance();
    int count = 0;
    for (const auto& source : BattleData::Instance()->GetEnergySourceList()) {
        engine::SceneObject* object = source.Get();
        if (!object || !object->GetComponent<PlantScript>()) continue;
        if (helper->GetDistanceBetweenTwoGameObjects(*object, base1) < kPlantsNearBaseDistance) ++count;
    }
    return count;
}

void PlantGenerator::PlaceNewPlantsNearBasesIfThereAreNoPlansLeft() {
    BattleData* battle = BattleData::Instance();
    if (battle->timeSinceRoundStart >= kRegrowthEndsAtSeconds) return;
    PlantGrid plants = CreatePlantArrayFromBattleDataPlantList();
    BaseScript* bare = nullptr;
    for (const auto& base : battle->baseList) {
        engine::SceneObject* object = base.Get();
        if (!object) continue;
        auto* script = object->GetComponent<BaseScript>();
        if (script && GetNumberOfPlantsNearThisBase(*object) == 0) {
            bare = script;
            break;
        }
    }
    if (!bare) return;
    float u1 = engine::Random::Value();
    float u2 = engine::Random::Value();
    engine::Vector2 d = engine::Vector2{u1 - 0.5f, u2 - 0.5f}.Normalized();
    float n = static_cast<float>(engine::Random::Range(7, 11));
    auto clampToMap = [](float value, int count) {
        int i = static_cast<int>(value);
        if (i <= 0) i = 1;
        if (i >= count) i = count - 1;
        return i;
    };
    int column = clampToMap(static_cast<float>(bare->thisBaseColumn) + d.x * n, battle->numberOfColumns);
    int row = clampToMap(static_cast<float>(bare->thisBaseRow) + d.y * n, battle->numberOfRows);
    if (!battle->landTypeArray.Contains(column, row)) return;
    if (battle->landTypeArray(column, row) == LandTypes::LandType::SAND) return;
    if (battle->oreArray.Contains(column, row) && battle->oreArray(column, row)) return;
    if (plants(column, row)) return;
    PlaceRandomPlantPrefabAtThisCoordinate(column, row);
}

void PlantGenerator::PlaceRandomPlantPrefabAtThisCoordinate(int column, int row) {
    BattleData* battle = BattleData::Instance();
    PlantGrid plants = CreatePlantArrayFromBattleDataPlantList();
    int columns = battle->numberOfColumns, rows = battle->numberOfRows;
    if (column <= 1 || row <= 1 || column >= columns - 1 || row >= rows - 1) return;
    const engine::Template* plantTemplate =
        PrefabsAndTextures::Instance()->GetRandomPlantPrefabDependingOnLevel();
    if (!plantTemplate) return;
    engine::Vector3 at{static_cast<float>(column) - static_cast<float>(columns) * 0.5f + 0.5f,
                       static_cast<float>(row) - static_cast<float>(rows) * 0.5f + 0.2f, ZPositions::plantsZ};
    engine::SceneObject* object = world().Instantiate(*plantTemplate, at);
    if (auto* plant = object->GetComponent<PlantScript>()) {
        plant->plantColumn = column;
        plant->plantRow = row;
    }
    // The "popWhenChangingStage" clip is restarted here once plants carry animations.
    plants(column, row) = object;
    battle->AddToEnergySourceList(object);
}

}  // namespace game
