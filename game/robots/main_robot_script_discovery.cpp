// The uncovering of clouds and of what they hide, as every robot does it on its way.
#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/random.h"
#include "engine/time.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/object_search.h"
#include "game/core/unit_vector.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/container_manager.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/fog/cloud_manager.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

// Where a discovered base or foundation looks around itself, in this order: one cell's width
// (less a unit) out on every side and corner.
constexpr std::array<engine::Vector2, 8> kSpreadOffsets{
    {{3, 0}, {3, 3}, {0, 3}, {-3, 3}, {-3, 0}, {-3, -3}, {0, -3}, {3, -3}}};

// A new container needs a fully clouded cell, at most this many containers on the map, and a
// draw below the chance.
constexpr std::size_t kMostContainersBeforeAnother = 3;
constexpr float kContainerChance = 0.7f;

// Marks every undiscovered object of the list whose own cell (not held within the grid) is the
// given cell, and tells found about it. The flag is set first, so spreading from it ends.
template <class C, class Found>
void DiscoverInCell(const BattleData& battle, const ObjectList& list, CloudCoordinate cell,
                    bool C::*discovered, Found found) {
    ForEachInList<C>(list, [&](C& component, engine::SceneObject& object) {
        if (component.*discovered) return;
        if (CloudCoordinateOfPoint(battle, object.transform().position(), false) != cell) return;
        component.*discovered = true;
        found(component, object);
    });
}

bool CellIsFull(const BattleData& battle, int column, int row) {
    const Grid<CloudCell>& cells = battle.cloudCellArray;
    return cells.Contains(column, row) && cells(column, row).cloudType == CloudCell::CloudType::FULL;
}

}  // namespace

void MainRobotScript::PingForCloud() {
    const BattleData* battle = BattleData::Instance();
    if (!battle) return;
    pingForCloudTimer += engine::Time::deltaTime();
    if (!(pingForCloudTimer > kCloudPingFactor * battle->coefficientForPingTime)) return;
    pingForCloudTimer = 0;
    engine::Vector3 here = transform().position();
    engine::Vector2 facing =
        thisRobotMainMovement ? UnitVector(thisRobotMainMovement->currentFaceDirection) : engine::Vector2{};
    CheckThisPositionForCloud(here);
    CheckThisPositionForCloud(
        {here.x + kCloudPingLookAhead * facing.x, here.y + kCloudPingLookAhead * facing.y, here.z});
}

void MainRobotScript::CheckThisPositionForCloud(engine::Vector3 pos) {
    const BattleData* battle = BattleData::Instance();
    CloudManager* clouds = CloudManager::Instance();
    if (!battle || !clouds || !CloudCellUnderPoint(*battle, pos)) return;
    CloudCoordinate cell = CloudCoordinateOfPoint(*battle, pos, true);
    const Grid<bool>& handedOver = clouds->trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    if (handedOver.Contains(cell.column, cell.row) && handedOver(cell.column, cell.row)) return;
    CheckIfThereIsAnUndiscoveredBaseInThisBlock(cell.column, cell.row);
    CheckIfThereIsAnUndiscoveredTurretFoundationInThisBlock(cell.column, cell.row);
    CheckIfThereIsAnUndiscoveredTrapInThisBlock(cell.column, cell.row);
    CheckIfThereIsAnUndiscoveredPlantInThisBlock(cell.column, cell.row);
    CheckIfThereIsAnUndiscoveredOreInThisBlock(cell.column, cell.row);
    PossiblyPlaceContainer(cell.column, cell.row);
    // A cell only partly clouded (or clear) is not handed over and is looked at again later. A
    // spreading check may already have handed this one over; the manager clears it twice then.
    if (CellIsFull(*battle, cell.column, cell.row)) clouds->AddColumnAndRowToQueue(cell.column, cell.row);
}

void MainRobotScript::CheckAroundDiscoveredObject(engine::Vector3 position) {
    for (engine::Vector2 offset : kSpreadOffsets)
        CheckThisPositionForCloud({position.x + offset.x, position.y + offset.y, position.z});
}

void MainRobotScript::CheckIfThereIsAnUndiscoveredBaseInThisBlock(int cloudColumn, int cloudRow) {
    const BattleData* battle = BattleData::Instance();
    if (!battle) return;
    DiscoverInCell<BaseScript>(*battle, battle->baseList, {cloudColumn, cloudRow},
                               &BaseScript::baseIsDiscovered,
                               [this](BaseScript& base, engine::SceneObject& object) {
                                   BattleEvents::Emit("baseDiscovered", {{"baseID", base.baseID}});
                                   CheckAroundDiscoveredObject(object.transform().position());
                               });
}

void MainRobotScript::CheckIfThereIsAnUndiscoveredTurretFoundationInThisBlock(int cloudColumn, int cloudRow) {
    const BattleData* battle = BattleData::Instance();
    if (!battle) return;
    DiscoverInCell<TurretFoundation>(*battle, battle->turretFoundationList, {cloudColumn, cloudRow},
                                     &TurretFoundation::turretFoundationIsDiscovered,
                                     [this](TurretFoundation&, engine::SceneObject& object) {
                                         CheckAroundDiscoveredObject(object.transform().position());
                                     });
}

void MainRobotScript::CheckIfThereIsAnUndiscoveredTrapInThisBlock(int cloudColumn, int cloudRow) {
    const BattleData* battle = BattleData::Instance();
    if (!battle) return;
    DiscoverInCell<TrapFoundation>(*battle, battle->trapFoundationList, {cloudColumn, cloudRow},
                                   &TrapFoundation::trapFoundationIsDiscovered,
                                   [this](TrapFoundation&, engine::SceneObject& object) {
                                       CheckAroundDiscoveredObject(object.transform().position());
                                   });
}

void MainRobotScript::CheckIfThereIsAnUndiscoveredPlantInThisBlock(int cloudColumn, int cloudRow) {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    DiscoverInCell<EnergySource>(*battle, battle->GetEnergySourceList(), {cloudColumn, cloudRow},
                                 &EnergySource::energySourceIsDiscovered,
                                 [](EnergySource&, engine::SceneObject&) {});
}

void MainRobotScript::CheckIfThereIsAnUndiscoveredOreInThisBlock(int cloudColumn, int cloudRow) {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    DiscoverInCell<OreScript>(*battle, battle->GetOreList(), {cloudColumn, cloudRow},
                              &OreScript::oreIsDiscovered, [](OreScript&, engine::SceneObject&) {});
}

void MainRobotScript::PossiblyPlaceContainer(int cloudColumn, int cloudRow) {
    const BattleData* battle = BattleData::Instance();
    ContainerManager* containers = ContainerManager::Instance();
    if (!battle || !containers || !containers->ReturnTrueIfSufficientTimeasPassedToPlaceAnotherContainer())
        return;
    if (!CellIsFull(*battle, cloudColumn, cloudRow)) return;
    // Entries of containers already gone do not count.
    auto onTheMap = std::count_if(
        battle->listOfContainers.begin(), battle->listOfContainers.end(),
        [](const engine::Ref<engine::SceneObject>& container) { return container.Get() != nullptr; });
    if (onTheMap > static_cast<std::ptrdiff_t>(kMostContainersBeforeAnother)) return;
    if (!(engine::Random::Value() < kContainerChance)) return;
    // The container goes on the centre tile of the cell.
    containers->PlaceContainerHere(cloudColumn * 4 + 2, cloudRow * 4 + 2);
}

}  // namespace game
