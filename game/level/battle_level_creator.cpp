/*
 * Builds a battle in two stages: clearing and panel placement happen at once, while everything
 * that makes the new map runs later from a routine. The steps hand their results to each other
 * mostly through the shared BattleData state, so their order matters: the map size comes before
 * the grids made from it, and the fog before anything that reads it. The routine's id in
 * pendingCreation links the stages and lets a later call withdraw a battle that has not been built
 * yet. Objects are put under the registry's holders, and emptying those holders is how the next
 * battle gets rid of them.
 */
#include "game/level/battle_level_creator.h"

#include <string>
#include <vector>

#include "engine/analytics.h"
#include "engine/world.h"
#include "game/bases/base_auto_selection_manager.h"
#include "game/bugs/bug_generator_level0.h"
#include "game/bugs/bug_generator_level1.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/bug_generator_level3.h"
#include "game/bugs/bug_generator_level4.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/print_wrapper.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/field/container_manager.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/fog/cloud_generator.h"
#include "game/fog/cloud_manager.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"
#include "game/level/field_types_generator.h"
#include "game/level/land_mesh_and_uv_generator.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/camera_aspect_script.h"
#include "game/ui/battle/messages.h"

namespace game {
namespace {

// Only the children go; the holder itself stays, ready for the next battle. A holder that is not
// registered is skipped.
void DestroyChildrenOf(HolderField holder) {
    engine::SceneObject* parent = RegistryHolder(holder);
    if (!parent) return;
    // The loop walks its own copy of the list, so removing a child from the parent cannot upset
    // the iteration.
    std::vector<engine::SceneObject*> children = parent->transform().children();
    for (engine::SceneObject* child : children) parent->world().Destroy(child);
}

}  // namespace

void BattleLevelCreator::CreateLevel(int levelID) {
    CancelPendingCreation();
    PlaceBattlePanelsUnderTheCamera();
    // Ids outside 0 to 4 are not reported but are still built; StartEnemiesGenerator then starts
    // no generator for them.
    if (levelID >= 0 && levelID <= 4)
        engine::Analytics::CustomEvent("Create_Level_" + std::to_string(levelID));
    PrintWrapper::Print("creating level " + std::to_string(levelID) + " (numeration starting from 0)");
    ClearLevelObjectsAndData();
    BattleData::Instance()->InitiateAndNullifyData();
    PlaceTopAndBottomPanels();
    // This has to come after the clearing, because ClearLevelObjectsAndData cancels any pending
    // creation and would stop a routine started earlier.
    pendingCreation = StartRoutine(CreateLevelAfterDelay(levelID));
}

void BattleLevelCreator::PlaceBattlePanelsUnderTheCamera() {
    NamesHolder* names = NamesHolder::Instance();
    CameraAspectScript* camera = CameraAspectScript::Instance();
    if (!names || !camera) return;
    engine::SceneObject* panels = names->battleUIPanelsHolder.Get();
    engine::SceneObject* mainCamera = camera->mainCamera.Get();
    if (!panels || !mainCamera) return;
    panels->transform().SetParent(mainCamera);
    // The parent is set first, so this offset is measured from the camera and the panels follow
    // it.
    panels->transform().SetLocalPosition({0, 0, 100});
}

// An id of 0 means nothing is waiting. Resetting it after the stop makes a repeated call do
// nothing.
void BattleLevelCreator::CancelPendingCreation() {
    if (pendingCreation == 0) return;
    StopRoutine(pendingCreation);
    pendingCreation = 0;
}

engine::Routine BattleLevelCreator::CreateLevelAfterDelay(int levelID) {
    co_await engine::Wait(kCreationDelaySeconds);
    // Cleared before the sequence runs, so a cancel made from inside the sequence finds nothing to
    // stop and cannot halt the routine that is executing it. CreationIsPending is therefore
    // already false while the map is being built.
    pendingCreation = 0;
    RunCreationSequence(levelID);
}

void BattleLevelCreator::RunCreationSequence(int levelID) {
    BattleData* battle = BattleData::Instance();
    GameData* profile = GameData::Instance();
    // Without a profile the difficulty is 0, the medium one. It must be set before the message
    // below, which reads it back from the battle state.
    battle->levelDifficulty = profile ? profile->generalInt2 : 0;
    ShowNewLevelDifficultyMessage();
    battle->battleIsActive = true;
    // StartEnemiesGenerator picks the generator by this id, and EndLostBattleOnce uses it to find
    // the wave generator to stop.
    battle->currentLevelID = levelID;
    battle->SetBattleScore(0);
    battle->SetEnergy(0);
    battle->SetOre(0);
    battle->ShowRobotCount();
    // Sets the map size that the land arrays, the cloud grid and the edge squares are derived
    // from, so it precedes them all.
    SetbasicGameDataParametersForThisLevel();
    PlaceBases();
    PlaceTraps();
    PlaceTurrets();
    GenerateLand();
    PlaceOreIslabdsNearBases();
    PlaceOresAtRandom(20);
    PlaceOresAtRandomNearEdgesOfTheMap(25);
    PlantPlantsAtRandomPlaces(100);
    PlacePlantsAtExactDistanceFromBases();
    PlantGenerator::Instance()->Initiate();
    PlaceGreenBugs();
    // Needs the ore already placed, and must finish before ShowLand, which builds the mesh from
    // the land types as they stand at that moment.
    GenerateStoneLandAroundOres();
    ShowLand();
    CloudManager::Instance()->Initiate();
    // With 112 x 112 tiles the grid is 28 x 28 cells and its centre point is (13.5, 13.5). Cells
    // 13 and 14 on both axes lie about 0.71 away and start clear; cell 12 is at least 1.5 away and
    // stays clouded. That leaves four clear cells, tiles 52 to 59 each way. The curves come next
    // because they read the clouded neighbours.
    CloudGenerator::Instance()->GenerateInitialClouds();
    CloudGenerator::Instance()->GenerateCloudCurves();
    if (NamesHolder* names = NamesHolder::Instance()) {
        // Both cloud objects are given the same new grid, so the upper one does not keep showing
        // the previous battle's fog.
        for (const auto* cloudObject :
             {&names->battleScreenCloudObjectTop, &names->battleScreenCloudObjectBottom})
            if (engine::SceneObject* object = cloudObject->Get())
                if (auto* sky = object->GetComponent<CloudMeshAndUVGenerator>()) sky->ShowCorrectSky();
    }
    ShowCloudSquaresOnEngesOfTheMap();
    SetStartingValuesForEnergyAndOre();
    StartEnemiesGenerator();
    DetermineIfOreEndEnergyObjectsAreDiscovered();
    BaseAutoSelectionManager::Instance()->Initiate();
    ContainerManager::Instance()->Initiate(0);
}

void BattleLevelCreator::ClearLevelObjectsAndData() {
    PrintWrapper::Print("clear level objects and data initiated");
    // A battle still to be built must not be built into the cleared field.
    CancelPendingCreation();
    BattleData* battle = BattleData::Instance();
    // The selection is dropped before the base objects are destroyed further down.
    battle->selectedBaseScript.Reset();
    battle->InitiateAndNullifyData();
    ClearManagers();
    DestroyChildrenOf(&NamesHolder::battleScreenItemsCloudSquareHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenItemsBasesHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenItemsBugsHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenItemsEnergySourcesHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenItemsOreHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenItemsRobotsHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenItemsSignsHolder);
    DestroyChildrenOf(&NamesHolder::battleScreenContainersHolder);
}

// CloudGenerator moves its own object under this holder when it initializes, so the grid size it
// remembers is discarded along with it.
void BattleLevelCreator::ClearManagers() {
    PrintWrapper::Print("clearing maangers");
    DestroyChildrenOf(&NamesHolder::battleScreenManagersHolder);
}

void BattleLevelCreator::PlaceTopAndBottomPanels() {
    NamesHolder* names = NamesHolder::Instance();
    CameraAspectScript* camera = CameraAspectScript::Instance();
    // A zero height or size would lead to a division by zero below, so the panels are left where
    // they are.
    if (!names || !camera || camera->pixelHeight() <= 0 || camera->orthographicSize() <= 0) return;
    float h = static_cast<float>(camera->pixelHeight());
    float s = camera->orthographicSize();
    float y = camera->safeAreaBottomPixels();
    if (engine::SceneObject* top = names->battleScreenTopMenuPanel.Get()) {
        float z = top->transform().position().z;
        // h * 0.5 / s is the number of pixels per world unit, which turns the inset y into units.
        // With h = 1280, s = 32 and y = 40 that is 20 pixels per unit, an inset of 2, and a panel
        // at 32 - 2 - 14.222 = 15.778. The z is kept, so the drawing depth does not change.
        top->transform().SetPosition({0, s - y / (h * 0.5f / s) - kTopPanelTopEdge, z});
    }
    if (engine::SceneObject* bottom = names->battleScreenBotProductionPanel.Get()) {
        float z = bottom->transform().position().z;
        bottom->transform().SetPosition({0, -25.84f - s, z});
    }
}

void BattleLevelCreator::SetbasicGameDataParametersForThisLevel() {
    BattleData* battle = BattleData::Instance();
    battle->numberOfColumns = kColumns;
    battle->numberOfRows = kRows;
    battle->sizeOfOneTileInGameUnits = 1.0f;
    battle->oreArray = Grid<engine::Ref<engine::SceneObject>>(kColumns, kRows);
}

void BattleLevelCreator::SetStartingValuesForEnergyAndOre() {
    BattleData* battle = BattleData::Instance();
    // Only difficulty 1, easy, starts with 95 energy; any other value gives 65. This replaces the
    // zero set at the start of the sequence.
    battle->SetEnergy(battle->levelDifficulty == 1 ? kStartingEnergyEasy : kStartingEnergy);
    battle->SetOre(0);
    battle->SetBattleScore(0);
}

void BattleLevelCreator::GenerateLand() {
    BattleData* battle = BattleData::Instance();
    // Both land arrays are replaced at the current map size before the generator fills them, so no
    // tile of an earlier map remains.
    battle->landTypeArray = Grid<LandTypes::LandType>(battle->numberOfColumns, battle->numberOfRows);
    battle->landRotationArray = Grid<int>(battle->numberOfColumns, battle->numberOfRows);
    FieldTypesGenerator::Instance()->FillFieldTypes();
}

void BattleLevelCreator::GenerateStoneLandAroundOres() {
    FieldTypesGenerator::Instance()->GenerateStonesNearOreObjects();
}

void BattleLevelCreator::ShowLand() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    LandMeshAndUVGenerator::Instance()->GenerateMeshForThisLandObject(names->LandMeshObject.Get(),
                                                                      BattleData::Instance()->landTypeArray);
}

void BattleLevelCreator::ShowCloudSquaresOnEngesOfTheMap() {
    const engine::Template* square = PrefabsAndTextures::Instance()->GetCloudSquarePrefab();
    if (!square) return;
    BattleData* battle = BattleData::Instance();
    float columns = static_cast<float>(battle->numberOfColumns);
    float rows = static_cast<float>(battle->numberOfRows);
    // Every square is as wide as two maps, so four of them hide the world beyond the edges.
    engine::Vector3 scale{2 * columns, 2 * columns, 1};
    // The map is centred on the origin, so 112 columns span -56 to 56. The left square, 224 wide
    // and centred at -168, covers -280 to -56 and ends exactly at the map's edge. The squares
    // above and below also take their height from the columns, so they meet the edge this way only
    // while rows equal columns.
    const engine::Vector3 positions[4] = {{-1.5f * columns, 0, ZPositions::clouds},
                                          {1.5f * columns, 0, ZPositions::clouds},
                                          {0, -1.5f * rows, ZPositions::clouds},
                                          {0, 1.5f * rows, ZPositions::clouds}};
    // Being under this holder is what lets ClearLevelObjectsAndData remove the squares before the
    // next battle.
    engine::SceneObject* holder = RegistryHolder(&NamesHolder::battleScreenItemsCloudSquareHolder);
    for (const engine::Vector3& at : positions) {
        engine::SceneObject* copy = world().Instantiate(*square, at);
        copy->transform().SetLocalScale(scale);
        if (holder) copy->transform().SetParent(holder);
    }
}

void BattleLevelCreator::StartEnemiesGenerator() {
    switch (BattleData::Instance()->currentLevelID) {
        case 0: BugGeneratorLevel0::Instance()->Initiate(0, 0); break;
        case 1: BugGeneratorLevel1::Instance()->Initiate(0, 0); break;
        case 2: BugGeneratorLevel2::Instance()->Initiate(0, 0); break;
        case 3: BugGeneratorLevel3::Instance()->Initiate(0, 0); break;
        case 4: BugGeneratorLevel4::Instance()->Initiate(0, 0); break;
        default: break;
    }
}

void BattleLevelCreator::ShowNewLevelDifficultyMessage() {
    ShowDifficultyMessage("difficulty", BattleData::Instance()->levelDifficulty);
}

void BattleLevelCreator::ShowDifficultyMessage(const char* textID, int difficulty) {
    GameData* profile = GameData::Instance();
    if (!profile || profile->tutorialWasNotShownBefore) return;
    std::string name;
    // The codes do not run in order of hardness: 0 is medium, 1 easy and 2 hard. For any other
    // code the message ends after the colon.
    switch (difficulty) {
        case 0: name = TranslationData::Translate("medium"); break;
        case 1: name = TranslationData::Translate("easy"); break;
        case 2: name = TranslationData::Translate("hard"); break;
        default: break;
    }
    MessageData message;
    message.messageText = TranslationData::Translate(textID) + ": " + name;
    if (Messages* messages = Messages::Instance()) messages->ShowMessage(message);
}

// Runs after the fog is generated, since whether a spot starts discovered depends on the cloud
// cell over it. References whose object is gone are skipped.
void BattleLevelCreator::DetermineIfOreEndEnergyObjectsAreDiscovered() {
    BattleData* battle = BattleData::Instance();
    for (const auto& source : battle->GetEnergySourceList())
        if (engine::SceneObject* object = source.Get())
            if (auto* energy = object->GetComponent<EnergySource>())
                energy->DetermineIfEnergySourceIsDiscovered();
    for (const auto& deposit : battle->GetOreList())
        if (engine::SceneObject* object = deposit.Get())
            if (auto* ore = object->GetComponent<OreScript>()) ore->DetermineIfOreIsDiscovered();
}

}  // namespace game
