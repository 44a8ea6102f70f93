/*
 * Places supply containers on the map, either at a tile the caller names or at a random one.
 * Update advances a timer, and once the timer, the battle's age and the number of containers allow
 * it, random tiles are tried. Both ways share the same test of the tile and the same creation
 * step, which lists the new container and restarts the timer. A random placement therefore delays
 * a discovery container, and the other way round.
 */
#include "game/field/container_manager.h"

#include <cmath>
#include <optional>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/field/container2.h"
#include "game/field/container_base.h"
#include "game/level/battle_level_creator.h"

namespace game {
namespace {

bool CellIsClear(const BattleData& battle, int column, int row) {
    // One cloud cell covers 4 by 4 tiles, so integer division finds it: tile (7, 9) lies in cell
    // (1, 2).
    const Grid<CloudCell>& cells = battle.cloudCellArray;
    return cells.Contains(column / 4, row / 4) &&
           cells(column / 4, row / 4).cloudType == CloudCell::CloudType::EMPTY;
}

}  // namespace

void ContainerManager::Initiate(float timer) {
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    // Taken from the caller rather than zeroed, so part of the wait can already be over at the
    // start.
    timeSinceLastContainerWasPlaced = timer;
}

void ContainerManager::Update() {
    timeSinceLastContainerWasPlaced += engine::Time::deltaTime();
    CheckIfShouldPlaceContainerAtRandomPosition();
}

bool ContainerManager::ReturnTrueIfSufficientTimeasPassedToPlaceAnotherContainer() const {
    // Only answers the question. PlaceContainerHere does not ask it, so a caller that wants the
    // pause must check first.
    return timeSinceLastContainerWasPlaced > kSecondsBeforeADiscoveryContainer;
}

void ContainerManager::CheckIfShouldPlaceContainerAtRandomPosition() {
    if (!(timeSinceLastContainerWasPlaced > kSecondsBetweenRandomContainers)) return;
    if (!(BattleData::Instance()->timeSinceRoundStart > kBattleSecondsBeforeRandomContainers)) return;
    // A count equal to the limit still passes, so a random placement can bring the total to one
    // above it.
    if (static_cast<int>(LiveContainers().size()) > kMostContainersBeforeARandomOne) return;
    TryToPlaceContainerAtRandomPlace();
}

void ContainerManager::TryToPlaceContainerAtRandomPlace() {
    const BattleData& battle = *BattleData::Instance();
    // Nothing is placed between the attempts, so one snapshot of the plants serves them all.
    std::optional<PlantGrid> plants;
    // When every attempt fails the timer keeps its value, so the next Update tries again.
    for (int attempt = 0; attempt < kRandomPlaceAttempts; ++attempt) {
        const int column = engine::Random::Range(0, battle.numberOfColumns);
        const int row = engine::Random::Range(0, battle.numberOfRows);
        // Only fully clear cells: no container appears under a cloud or at a cloud's edge.
        if (!CellIsClear(battle, column, row)) continue;
        // Built at the first clear cell, so attempts that land under clouds cost no plant grid.
        if (!plants) plants = PlantGenerator::Instance()->CreatePlantArrayFromBattleDataPlantList();
        if (!TrueIfCanPlaceContainerHere(column, row, *plants)) continue;
        CreateContainerExactlyHere(column, row);
        return;
    }
}

void ContainerManager::PlaceContainerHere(int column, int row) {
    if (TrueIfCanPlaceContainerHere(column, row)) CreateContainerExactlyHere(column, row);
}

bool ContainerManager::TrueIfCanPlaceContainerHere(int column, int row) const {
    return TrueIfCanPlaceContainerHere(column, row,
                                       PlantGenerator::Instance()->CreatePlantArrayFromBattleDataPlantList());
}

bool ContainerManager::TrueIfCanPlaceContainerHere(int column, int row, const PlantGrid& plants) const {
    const BattleData& battle = *BattleData::Instance();
    // Off the map there is no tile to stand on.
    if (!battle.oreArray.Contains(column, row)) return false;
    if (battle.oreArray(column, row)) return false;
    // A tile outside the plant grid counts as free of plants.
    if (plants.Contains(column, row) && plants(column, row)) return false;
    return !BattleLevelCreator::TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(
        column, row, kDistanceFromBasesAndFoundations);
}

void ContainerManager::CreateContainerExactlyHere(int column, int row) {
    BattleData& battle = *BattleData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue) return;
    // The centre of the tile, which TileColumn and TileRow turn back into the same numbers: with
    // 10 columns, column 0 lies at x = -4.5. Change the two formulas together.
    const engine::Vector3 at{
        static_cast<float>(column) - static_cast<float>(battle.numberOfColumns) * 0.5f + 0.5f,
        static_cast<float>(row) - static_cast<float>(battle.numberOfRows) * 0.5f + 0.5f,
        ZPositions::oreZ - 0.01f};
    // The chance is drawn only on the level that has locked containers; elsewhere the plain kind
    // comes without a draw.
    const bool locked =
        battle.currentLevelID == kLockedContainerLevel && engine::Random::Value() < kLockedContainerChance;
    const engine::Template* prefab =
        locked ? catalogue->GetContainerPrefab2() : catalogue->GetContainerPrefab();
    if (!prefab) return;
    engine::SceneObject* container =
        world().Instantiate(*prefab, at, {}, RegistryHolder(&NamesHolder::battleScreenContainersHolder));
    if (!container) return;
    if (auto* lockable = container->GetComponent<Container2>()) {
        // The lock gets harder as the battle goes on, and the fraction is cut off: a sum of 29.5
        // gives 29 hit points.
        lockable->containerStartingHealth = static_cast<int>(
            std::trunc(battle.timeSinceRoundStart / kBattleSecondsPerLockHitPoint + kLockHealthBase));
        lockable->containerCurrentHealth = lockable->containerStartingHealth;
        // Needs both health values set, since it draws the damage bar from them.
        lockable->ShowContainerFeaturesDependingOnWhetherItIsLocked();
    }
    battle.listOfContainers.push_back(container);
    // Reached only when a container was really made; the early returns above leave the wait as it
    // was.
    timeSinceLastContainerWasPlaced = 0;
    BattleEvents::Emit("containerPlaced",
                       {{"x", at.x}, {"y", at.y}, {"column", column}, {"row", row}, {"locked", locked}});
}

}  // namespace game
