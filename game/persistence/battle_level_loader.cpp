// The load as a whole: the check, the clearing, the battle state and the map's surfaces, the
// managers and the difficulty message. The objects of the record are rebuilt in
// battle_level_loader_objects.cpp.
#include "game/persistence/battle_level_loader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_auto_selection_manager.h"
#include "game/bugs/bug_generator_level0.h"
#include "game/bugs/bug_generator_level1.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/bug_generator_level3.h"
#include "game/bugs/bug_generator_level4.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/print_wrapper.h"
#include "game/fog/cloud_generator.h"
#include "game/fog/cloud_manager.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"
#include "game/level/battle_level_creator.h"
#include "game/level/plant_generator.h"
#include "game/persistence/level_save_format.h"

namespace game {
namespace {

// The record's grid as the battle state keeps it; an absent grid gives an empty one.
template <class Saved, class Kept, class Convert>
Grid<Kept> GridOf(const nrbf::NullableGrid<Saved>& saved, Convert convert) {
    if (!saved) return {};
    Grid<Kept> grid(saved->columns, saved->rows);
    for (int c = 0; c < grid.columns(); ++c)
        for (int r = 0; r < grid.rows(); ++r) grid(c, r) = convert(saved->At(c, r));
    return grid;
}

// The first entries of a saved per-kind array; missing entries stay 0.
template <std::size_t N>
std::array<int, N> LevelsOf(const nrbf::NullableArray<std::int32_t>& saved) {
    std::array<int, N> levels{};
    if (saved) std::copy_n(saved->begin(), std::min(N, saved->size()), levels.begin());
    return levels;
}

}  // namespace

bool BattleLevelLoader::LoadLevel(const persistence::SerializedLevelData& levelData) {
    const int level = levelData.currentLevelID;
    // Everything is checked before anything is cleared: a record the checks refuse leaves the
    // battle on screen (or the one being created) exactly as it was.
    const std::string problem = persistence::LevelLoadProblem(levelData, level);
    if (!problem.empty()) {
        engine::Debug::LogError("ERROR: the saved battle of level " + std::to_string(level) +
                                " was not loaded: " + problem);
        BattleEvents::Emit("levelLoaded", {{"level", level}, {"ok", false}, {"reason", problem}});
        return false;
    }
    // A creation still waiting for its delay would build a second battle over this one.
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    creator->CancelPendingCreation();
    if (pendingDifficultyMessage != 0) {
        StopRoutine(pendingDifficultyMessage);
        pendingDifficultyMessage = 0;
    }

    creator->PlaceBattlePanelsUnderTheCamera();
    if (level >= 0 && level <= 3) engine::Analytics::CustomEvent("Load_Level_" + std::to_string(level));
    BattleData* battle = BattleData::Instance();
    battle->InitiateAndNullifyData();
    // The record may be this loader's own copy from an earlier load.
    if (&levelData != &thisLevelData) thisLevelData = levelData;
    creator->ClearLevelObjectsAndData();
    // The previous battle goes now rather than at the end of the frame: its robots, bugs and
    // managers must not act on the loaded battle for the rest of this frame, and the managers'
    // accessors must make fresh managers for it instead of handing back the condemned ones.
    world().FlushDestroyed();
    creator->PlaceTopAndBottomPanels();
    battle->battleIsActive = true;
    CopyInitialBattleData();

    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* cameraHolder = names ? names->cameraHolder.Get() : nullptr;
    const auto& cameraAt = thisLevelData.cameraHolderPos;
    if (cameraHolder && cameraAt && cameraAt->size() == 3)
        cameraHolder->transform().SetPosition({(*cameraAt)[0], (*cameraAt)[1], (*cameraAt)[2]});

    creator->ShowLand();
    CloudGenerator::Instance()->Initializee();
    CloudManager* clouds = CloudManager::Instance();
    clouds->Initiate();
    clouds->FillQueueArrayAfterLoadingLevelFromSave();
    if (names) {
        for (const auto* cloudObject :
             {&names->battleScreenCloudObjectTop, &names->battleScreenCloudObjectBottom})
            if (engine::SceneObject* object = cloudObject->Get())
                if (auto* sky = object->GetComponent<CloudMeshAndUVGenerator>()) sky->ShowCorrectSky();
    }
    creator->ShowCloudSquaresOnEngesOfTheMap();

    // Bases first: robots find their mother bases in the base list by identifier.
    LoadBases();
    BaseAutoSelectionManager::Instance()->Initiate();
    LoadPlants();
    PlantGenerator::Instance()->Initiate();
    LoadOre();
    LoadRobots();
    LoadAliveBugs();
    LoadDeadBugs();
    LoadBugGenerator();
    LoadContainersAndContainerManager();
    LoadTurrets();
    LoadTraps();
    pendingDifficultyMessage = StartRoutine(ShowLoadedLevelDifficultyMessageAfterDelayCoroutine());

    engine::Debug::Log("Loaded the saved battle of level " + std::to_string(level) + ": " +
                       std::to_string(battle->GetListOfRobotObjects().size()) + " robots, " +
                       std::to_string(battle->GetEnemiesList().size()) + " bugs, " +
                       std::to_string(battle->GetEnergySourceList().size()) + " energy sources");
    BattleEvents::Emit("levelLoaded", {{"level", level}, {"ok", true}, {"reason", ""}});
    return true;
}

void BattleLevelLoader::CopyInitialBattleData() {
    BattleData* battle = BattleData::Instance();
    const persistence::SerializedLevelData& saved = thisLevelData;
    battle->levelDifficulty =
        saved.levelDifficulty >= 0 && saved.levelDifficulty <= 2 ? saved.levelDifficulty : 0;
    battle->currentLevelID = saved.currentLevelID;
    battle->numberOfColumns = saved.numberOfColumns;
    battle->numberOfRows = saved.numberOfRows;
    battle->sizeOfOneTileInGameUnits = saved.sizeOfOneTileInGameUnits;
    // A fog cell the file leaves empty stays clouded: robots uncover it again as they pass.
    battle->cloudCellArray = GridOf<std::optional<CloudCell>, CloudCell>(
        saved.cloudCellArray, [](const std::optional<CloudCell>& cell) {
            return cell ? *cell : CloudCell{CloudCell::CloudType::FULL, 0};
        });
    battle->landTypeArray = GridOf<LandTypes::LandType, LandTypes::LandType>(
        saved.landTypeArray, [](LandTypes::LandType type) { return type; });
    battle->landRotationArray =
        GridOf<std::int32_t, int>(saved.landRotationArray, [](std::int32_t rotation) { return rotation; });
    battle->coefficientForPingTime = saved.coefficientForPingTime;
    battle->timeSinceRoundStart = saved.timeSinceRoundStart;
    battle->turretLevel = LevelsOf<4>(saved.turretLevel);
    // A resumed battle always starts at speed 1, whatever speed it was saved at.
    battle->timeScale = 1;
    engine::Time::SetTimeScale(1);
    battle->timeSinceLastBugAppearance = saved.timeSinceLastBugAppearance;
    battle->levelOfProductionSpeed = saved.levelOfProductionSpeed;
    battle->levelOfThisBot = LevelsOf<5>(saved.levelOfThisBot);
    battle->SetEnergy(saved.energy);
    // The saved ore was counted into the saved score when it was gained.
    battle->SetOreWithoutGain(saved.ore);
    battle->SetBattleScore(saved.battleScore);
}

void BattleLevelLoader::LoadBugGenerator() {
    WaveGenerator* generator = nullptr;
    switch (thisLevelData.currentLevelID) {
        case 0: generator = BugGeneratorLevel0::Instance(); break;
        case 1: generator = BugGeneratorLevel1::Instance(); break;
        case 2: generator = BugGeneratorLevel2::Instance(); break;
        case 3: generator = BugGeneratorLevel3::Instance(); break;
        case 4: generator = BugGeneratorLevel4::Instance(); break;
        default: break;
    }
    if (generator) generator->Initiate(thisLevelData.numberOfWave, thisLevelData.timeUntilNextWave);
}

engine::Routine BattleLevelLoader::ShowLoadedLevelDifficultyMessageAfterDelayCoroutine() {
    co_await engine::Wait(kDifficultyMessageDelaySeconds);
    pendingDifficultyMessage = 0;
    // The battle's difficulty: a saved value out of range was taken as medium.
    BattleLevelCreator::ShowDifficultyMessage("loadedLevelDifficulty",
                                              BattleData::Instance()->levelDifficulty);
}

}  // namespace game
