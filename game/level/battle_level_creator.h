#pragma once
// Starts a new battle on a freshly generated map: clears the previous battle, resets the battle
// state, places the panels and, 0.1 s of game time later, runs the creation sequence (map,
// bases, foundations, terrain, ore, plants, sleeping bugs, land mesh, fog, starting values, wave
// generator, discovery, base selection, containers). The placement operations are in
// battle_level_creator_placement.cpp.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/template_registry.h"
#include "game/core/singleton_mono.h"
#include "game/level/plant_generator.h"

namespace game {

class BaseScript;

class BattleLevelCreator : public SingletonMono<BattleLevelCreator> {
public:
    static constexpr int kColumns = 112;
    static constexpr int kRows = 112;
    static constexpr float kCreationDelaySeconds = 0.1f;
    static constexpr int kStartingEnergyEasy = 95;
    static constexpr int kStartingEnergy = 65;
    // Local y of the top panel that PlaceTopAndBottomPanels puts at the top of the safe area; the
    // panel's contents are laid out down from it.
    static constexpr float kTopPanelTopEdge = 14.222f;

    // A creation still waiting for its delay is cancelled first, so two quick calls never build
    // two battles into one scene.
    void CreateLevel(int levelID);
    engine::Routine CreateLevelAfterDelay(int levelID);
    // The creation sequence itself, as the delayed routine runs it.
    void RunCreationSequence(int levelID);
    // True between CreateLevel and the end of its delayed sequence.
    bool CreationIsPending() const { return pendingCreation != 0; }
    // Stops a creation that has not run yet (also for the level loader). Safe when none is.
    void CancelPendingCreation();

    // Hangs the battle's interface panels under the main camera, where a battle shows them.
    void PlaceBattlePanelsUnderTheCamera();
    void ClearLevelObjectsAndData();
    void ClearManagers();
    void PlaceTopAndBottomPanels();
    void SetbasicGameDataParametersForThisLevel();
    void SetStartingValuesForEnergyAndOre();
    void GenerateLand();
    void GenerateStoneLandAroundOres();
    void ShowLand();
    void ShowCloudSquaresOnEngesOfTheMap();
    void StartEnemiesGenerator();
    void ShowNewLevelDifficultyMessage();
    // The message "<the text of textID>: <the difficulty's name>" of a new or loaded battle, unless
    // the tutorial is still to come (it speaks first); a difficulty out of range has no name.
    static void ShowDifficultyMessage(const char* textID, int difficulty);
    void DetermineIfOreEndEnergyObjectsAreDiscovered();

    // Placement.
    void PlaceBases();
    engine::SceneObject* CreatebaseAtThisExactCoordinate(engine::Vector3 position, int baseID,
                                                         bool baseIsBought, bool isDiscovered);
    void PlaceTurrets();
    engine::SceneObject* CreateTurretFoundationAtThisExactCoordinate(engine::Vector3 position);
    void PlaceTraps();
    void TryToPlaceTrapFoundationAtThisColumnAndRow(int col, int row);
    engine::SceneObject* PlaceTrapFoundationAtThisColumnAndRow(int col, int row);
    void PlaceOreIslabdsNearBases();
    void PlaceOresAtRandom(int numberOfOres);
    void PlaceOresAtRandomNearEdgesOfTheMap(int numberOfOres);
    void PlaceOrePrefabAtThisCoordinate(const engine::Template* orePrefab, int column, int row);
    void PlantPlantsAtRandomPlaces(int numberOfPlants);
    void PlacePlantsAtExactDistanceFromBases();
    void PlaceRandomPlantPrefabAtThisCoordinate(int column, int row, PlantGrid& plantGrid);
    void PlaceGreenBugs();
    // Whether a base or turret foundation stands closer than distanceToBase tiles to the tile, or
    // a trap foundation closer than 2. Reads only the battle state, so the container manager
    // asks it too.
    static bool TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(int column, int row,
                                                                                    float distanceToBase);

    // World point of the centre of a tile, and of a plant standing on it (0.3 below the centre).
    static engine::Vector3 TileCentre(int column, int row, float z);
    static engine::Vector3 PlantPosition(int column, int row, float z);

private:
    bool TileHasOre(int column, int row) const;
    // An island deposit goes only where no ore is yet, so every deposit listed is also in oreArray.
    void PlaceIslandDepositIfFree(const engine::Template* orePrefab, int column, int row);

    engine::RoutineId pendingCreation = 0;
};

}  // namespace game
