/*
 * Copies a running battle into one SerializedLevelData, reading the battle through its singletons
 * and object lists. Scalars and grids come first, then the camera, then an array for each kind of
 * object, with the wave and container timers read between them. BattleData and NamesHolder must
 * already exist, because their instances are dereferenced unchecked; the wave generator and
 * container manager may be absent. Nothing is cached, so each call reflects the battle at that
 * moment.
 */
#pragma once
// The level record of the battle in progress, built the way the level saver builds it: the
// battle state's values and grids, then one record per live object from the objects' own
// suppliers. Plants, ore deposits and dead bugs have no supplier of their own here, so their
// records are filled from the components' fields, field by field as the record lists them.
#include <vector>

#include "engine/application.h"
#include "engine/scene_object.h"
#include "game/bases/base_script.h"
#include "game/bugs/current_wave_generator.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/container_base.h"
#include "game/field/container_manager.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/persistence/placement_record.h"
#include "game/persistence/serialized_level_data.h"
#include "game/robots/main_robot_script.h"

namespace test_support {

// Copies cell by cell through both grids' own accessors, so the two types need not share a memory
// layout. The record takes the source's dimensions and cell type: a grid of 3 columns and 2 rows
// is copied as (0,0), (0,1), (1,0) and so on up to (2,1). With zero columns or rows no cell is
// touched.
template <class T>
nrbf::Grid<T> GridRecord(const game::Grid<T>& grid) {
    nrbf::Grid<T> record(grid.columns(), grid.rows());
    for (int c = 0; c < grid.columns(); ++c)
        for (int r = 0; r < grid.rows(); ++r) record.At(c, r) = grid(c, r);
    return record;
}

// The order x, y, z is part of the record: readers tell the axes apart only by index.
inline std::vector<float> Floats3(engine::Vector3 v) { return {v.x, v.y, v.z}; }

inline game::persistence::SerializedLevelData SaveRecordOfTheBattle() {
    using namespace game;
    using namespace game::persistence;
    BattleData& battle = *BattleData::Instance();
    SerializedLevelData level;
    level.whatVersionWasTheGameWhenTheSaveWasMade = engine::Application::Version();
    level.levelDifficulty = battle.levelDifficulty;
    level.currentLevelID = battle.currentLevelID;
    level.numberOfColumns = battle.numberOfColumns;
    level.numberOfRows = battle.numberOfRows;
    level.sizeOfOneTileInGameUnits = battle.sizeOfOneTileInGameUnits;
    // The record's cells are optional, while GridRecord keeps the source's cell type, so this grid
    // has a loop of its own that converts each cell on assignment.
    nrbf::Grid<std::optional<CloudCell>> clouds(battle.cloudCellArray.columns(),
                                                battle.cloudCellArray.rows());
    for (int c = 0; c < clouds.columns; ++c)
        for (int r = 0; r < clouds.rows; ++r) clouds.At(c, r) = battle.cloudCellArray(c, r);
    level.cloudCellArray = std::move(clouds);
    level.landTypeArray = GridRecord(battle.landTypeArray);
    level.landRotationArray = GridRecord(battle.landRotationArray);
    level.coefficientForPingTime = battle.coefficientForPingTime;
    level.battleScore = battle.BattleScore();
    level.timeSinceRoundStart = battle.timeSinceRoundStart;
    // The iterator range converts each element to 32 bits and keeps length and order, so an index
    // means the same in the record as in the battle.
    level.turretLevel = std::vector<std::int32_t>(battle.turretLevel.begin(), battle.turretLevel.end());
    level.timeScale = battle.timeScale;
    level.timeSinceLastBugAppearance = battle.timeSinceLastBugAppearance;
    level.levelOfProductionSpeed = battle.levelOfProductionSpeed;
    level.levelOfThisBot =
        std::vector<std::int32_t>(battle.levelOfThisBot.begin(), battle.levelOfThisBot.end());
    level.energy = battle.Energy();
    level.ore = battle.Ore();
    const engine::SceneObject* camera = NamesHolder::Instance()->cameraHolder.Get();
    // Without a camera holder the position becomes three zeros, so the field still has its three
    // floats.
    level.cameraHolderPos = Floats3(camera ? camera->transform().position() : engine::Vector3{});

    // An array can be absent or present with no entries. Calling emplace before the walk makes it
    // present even when the list yields nothing, and push_back needs it to exist. The other object
    // arrays follow the same pattern.
    level.baseSaveLoadDataArray.emplace();
    ForEachInList<BaseScript>(battle.baseList, [&](const BaseScript& base, const engine::SceneObject&) {
        level.baseSaveLoadDataArray->push_back(base.GetSaveLoadDataForThisBase());
    });
    level.plantSaveLoadDataArray.emplace();
    // Plants share this list with dead bugs. The component type picks the entries, and the list is
    // walked again below for MainBugScript.
    ForEachInList<PlantScript>(battle.GetEnergySourceList(),
                               [&](const PlantScript& plant, const engine::SceneObject& object) {
                                   PlantSaveLoad record;
                                   record.coordinates = Floats3(object.transform().position());
                                   const engine::Quaternion q = object.transform().rotation();
                                   // These are raw quaternion components, not Euler angles, and w
                                   // is not stored. A 90 degree turn about y gives roughly {0,
                                   // 0.707, 0}.
                                   record.rotation = std::vector<float>{q.x, q.y, q.z};
                                   record.localScale = Floats3(object.transform().localScale());
                                   record.plantType = plant.plantType;
                                   record.wasAttacked = plant.wasAttacked;
                                   record.maxStage = plant.maxStage;
                                   record.stage = plant.stage;
                                   record.existenceTime = plant.existenceTime;
                                   record.timeToChangeOneStage = plant.timeToChangeOneStage;
                                   record.randomGrowTimeCoefficient = plant.randomGrowTimeCoefficient;
                                   record.plantColumn = plant.plantColumn;
                                   record.plantRow = plant.plantRow;
                                   level.plantSaveLoadDataArray->push_back(record);
                               });
    level.oreSaveLoadDataArray.emplace();
    ForEachInList<OreScript>(
        battle.GetOreList(), [&](const OreScript& ore, const engine::SceneObject& object) {
            // The values are matched by position, so their order must follow OreSaveLoad's fields.
            // Note that the threshold from stage 1 to 2 comes before the one from 0 to 1; swapping
            // neighbours of the same type would still compile.
            level.oreSaveLoadDataArray->push_back(OreSaveLoad{
                Floats3(object.transform().position()), ore.thisOreColumn, ore.thisOreRow,
                ore.oreToStage2From1, ore.oreToStage1From0, ore.currentOre, ore.stage, ore.oreIsDiscovered});
        });
    level.robotSaveLoadDataArray.emplace();
    ForEachInList<MainRobotScript>(battle.GetListOfRobotObjects(),
                                   [&](const MainRobotScript& robot, const engine::SceneObject&) {
                                       level.robotSaveLoadDataArray->push_back(robot.GetThisRobotSaveLoad());
                                   });
    level.bugSaveLoadArray.emplace();
    // The list a bug is in decides its array: enemies go here, bugs among the energy sources go to
    // the dead ones. Health is not consulted.
    ForEachInList<MainBugScript>(battle.GetEnemiesList(),
                                 [&](const MainBugScript& bug, const engine::SceneObject&) {
                                     level.bugSaveLoadArray->push_back(bug.GetThisBugSaveLoad());
                                 });
    level.deadBugSaveLoadArray.emplace();
    ForEachInList<MainBugScript>(battle.GetEnergySourceList(),
                                 [&](const MainBugScript& bug, const engine::SceneObject& object) {
                                     const auto* body = object.GetComponent<EnergySource>();
                                     // This return leaves only the callback: a bug without an
                                     // EnergySource gets no record, and the walk goes on. The
                                     // remaining energy is read from that component, not from the
                                     // bug.
                                     if (!body) return;
                                     DeadBugSaveLoad record;
                                     WritePlacement(record, object.transform());
                                     record.bugType = bug.bugID;
                                     record.energyleft = body->energy;
                                     level.deadBugSaveLoadArray->push_back(record);
                                 });
    // A level with no wave generator keeps the record's initial wave number and countdown.
    if (const WaveGenerator* waves = WaveGeneratorOfLevel(battle.currentLevelID)) {
        level.numberOfWave = waves->numberOfWave;
        level.timeUntilNextWave = waves->timeUntilNextWave;
    }
    level.containerSaveLoadArray.emplace();
    for (const engine::SceneObject* container : LiveContainers()) {
        // The null check only guards WasOpened(); an object without a ContainerBase still reaches
        // ContainerSaveRecord. With two live containers, one of them tapped open, one record is
        // written.
        const auto* base = container->GetComponent<ContainerBase>();
        // Opened ones are fading out: their reward was taken.
        if (base && base->WasOpened()) continue;
        level.containerSaveLoadArray->push_back(ContainerSaveRecord(*container));
    }
    // With no manager the timer keeps its initial value, while the containers above are still
    // recorded.
    if (const ContainerManager* manager = ContainerManager::Instance())
        level.containerManagerTimer = manager->timeSinceLastContainerWasPlaced;
    // Foundations are not filtered by whether they are bought or built, so an empty one has its
    // record too. The same holds for traps.
    level.turretFoundationSaveLoadArray.emplace();
    ForEachInList<TurretFoundation>(
        battle.turretFoundationList, [&](const TurretFoundation& foundation, const engine::SceneObject&) {
            level.turretFoundationSaveLoadArray->push_back(foundation.GetTurretFoundationSave());
        });
    level.trapFoundationSaveLoadArray.emplace();
    ForEachInList<TrapFoundation>(
        battle.trapFoundationList, [&](const TrapFoundation& foundation, const engine::SceneObject&) {
            level.trapFoundationSaveLoadArray->push_back(foundation.GetTrapFoundationSave());
        });
    return level;
}

}  // namespace test_support
