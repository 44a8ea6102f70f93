/*
 * Gathers the running battle into one record, writes it to a file per level, and reads those files
 * back into slots indexed by level. A save passes through a refusal check, the gathering steps,
 * the same check that loading applies, the write, the profile flag and finally one event with the
 * outcome. The gathering steps look up the battle for themselves and fill separate fields of the
 * shared record. Loading goes through the level slots one by one, so a bad file costs only its own
 * level.
 */
#include "game/persistence/battle_level_saver.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/bug_generator_level0.h"
#include "game/bugs/bug_generator_level1.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/bug_generator_level3.h"
#include "game/bugs/bug_generator_level4.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/print_wrapper.h"
#include "game/core/singleton_lifetime.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/container_base.h"
#include "game/field/container_manager.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/level/battle_level_creator.h"
#include "game/persistence/level_save_format.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

using persistence::SerializedLevelData;

// A level save is a few hundred kilobytes; anything near this is not one of ours.
constexpr std::size_t kMaxLevelSaveBytes = std::size_t{64} << 20;
// Both the count of live bases a battle needs before it may be saved and the fixed length of the
// saved base array, so the check and the array must change together.
constexpr int kBasesOfABattle = 3;

// The instance the scene holds, without making one as Instance() would: saving leaves the scene
// exactly as it found it, managers included.
template <class T>
T* SceneInstance() {
    // The world search is only the fallback for an object the singleton has not cached. Null means
    // that there is no current world or that the search found nothing, and callers must handle it.
    if (T* cached = SingletonStatics<T>::Get().m_Instance.Get()) return cached;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<T>() : nullptr;
}

// Each level has a generator type of its own, so the level number decides which type to search
// for. A number outside 0 to 4 gives null, which SaveBugManagerData stores as wave 0 and timer 0.
const WaveGenerator* ExistingWaveGeneratorOfLevel(int level) {
    switch (level) {
        case 0: return SceneInstance<BugGeneratorLevel0>();
        case 1: return SceneInstance<BugGeneratorLevel1>();
        case 2: return SceneInstance<BugGeneratorLevel2>();
        case 3: return SceneInstance<BugGeneratorLevel3>();
        case 4: return SceneInstance<BugGeneratorLevel4>();
        default: return nullptr;
    }
}

// One record per live entry of the list carrying C that accept takes, in list order. Counting and
// filling are one pass, so the array is exactly full; a list with none gives an empty array,
// never an absent one.
template <class C, class Record, class Accept, class Make>
nrbf::NullableRecordArray<Record> RecordsOf(const ObjectList& list, Accept accept, Make make) {
    // Grown by appending, not sized from the list, because a skipped entry must leave no gap: a
    // list of 5 live entries of which accept refuses 2 gives 3 records, and a record's index need
    // not match its list index.
    std::vector<std::optional<Record>> records;
    ForEachInList<C>(list, [&](C& component, engine::SceneObject& object) {
        if (accept(component, object)) records.emplace_back(make(component));
    });
    return records;
}

// An empty grid is saved as an absent one, unlike RecordsOf, where an empty list still gives an
// array. The two grid types are distinct, so the cells are copied one at a time under the same
// column and row.
template <class T>
nrbf::NullableGrid<T> GridOf(const Grid<T>& grid) {
    if (grid.empty()) return std::nullopt;
    nrbf::Grid<T> copy(grid.columns(), grid.rows());
    for (int c = 0; c < grid.columns(); ++c)
        for (int r = 0; r < grid.rows(); ++r) copy.At(c, r) = grid(c, r);
    return copy;
}

// The flag list grows on demand: with 2 flags and level 4 it is resized to 5, and the new slots 2
// and 3 start out false. A negative level must be turned away first, since the cast to an unsigned
// size would make it an enormous index.
void SetSavedProgressFlag(int levelID, bool saved) {
    GameData* profile = GameData::Instance();
    if (!profile || levelID < 0) return;
    auto& flags = profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    if (flags.size() <= static_cast<std::size_t>(levelID))
        flags.resize(static_cast<std::size_t>(levelID) + 1);
    flags[static_cast<std::size_t>(levelID)] = saved;
}

// Only a definite "not found" counts as missing. Links are not followed, so a dangling link is
// present, and other errors yield a different type without throwing; in both cases the read is
// still attempted and reports its own reason.
bool IsMissing(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
}

// The record the level's file holds, or why it holds none.
nrbf::Result<SerializedLevelData> ReadLevelFile(const std::string& path, int levelID) {
    // Three stages can fail here, each with its own message: reading the bytes under the size
    // limit, decoding them, and checking the decoded record against the level whose file it came
    // from.
    std::string error;
    std::optional<std::string> bytes = engine::Storage::ReadFile(path, kMaxLevelSaveBytes, &error);
    if (!bytes) return nrbf::Error{error};
    // The span only views the string's memory, so bytes has to stay alive and unchanged while the
    // decoder runs.
    nrbf::Result<SerializedLevelData> record = persistence::ReadLevelSave(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!record) return record;
    // A file that decodes properly can still be refused for this level. An empty string from the
    // check means there is no objection.
    if (std::string problem = persistence::LevelLoadProblem(record.Value(), levelID); !problem.empty())
        return nrbf::Error{std::move(problem)};
    return record;
}

}  // namespace

// Level 3 gives "/levelProgress3.dat" below the persistent data folder. Saving and loading both
// build the name here, so changing it cuts players off from the saves they already have.
std::string BattleLevelSaver::LevelSavePath(int levelID) {
    return engine::Storage::PersistentDataPath() + "/levelProgress" + std::to_string(levelID) + ".dat";
}

// Returns an empty string when the battle may be saved, otherwise the first reason found. The null
// check has to stay first because the later tests read the battle.
std::string BattleLevelSaver::WhyTheBattleCannotBeSaved() const {
    const BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return "there is no battle";
    // A scene without a creator passes this test: only a creator that reports pending work blocks
    // the save.
    if (const BattleLevelCreator* creator = SceneInstance<BattleLevelCreator>();
        creator && creator->CreationIsPending())
        return "its creation is not finished";
    // Tested before the running state, so a battle that is both lost and stopped is reported as
    // lost.
    if (battle->gameOver) return "the battle is lost";
    if (!battle->battleIsActive) return "the battle is not running";
    // The accepted range, 0 to kLevelCount - 1, is exactly the set of slots TryToLoadData reads,
    // so no file is written that loading would never visit.
    if (battle->currentLevelID < 0 || battle->currentLevelID >= kLevelCount)
        return "level " + std::to_string(battle->currentLevelID) + " has no save file";
    int bases = 0;
    ForEachInList<BaseScript>(battle->baseList, [&](BaseScript&, engine::SceneObject&) { ++bases; });
    // Both counts must be three. Four entries with one dead would pass on the live count alone,
    // yet SaveBasesData reads only the first three positions and could drop a live base in the
    // fourth.
    if (bases != kBasesOfABattle || battle->baseList.size() != kBasesOfABattle)
        return "its base list holds " + std::to_string(bases) + " live bases in " +
               std::to_string(battle->baseList.size()) + " entries, not its three";
    return {};
}

// Returns true only once the file has been written. Without a battle the level is -1, which the
// refusal below catches before a path or flag is touched.
bool BattleLevelSaver::SaveCurretnLevelProgress() {
    const BattleData* battle = SceneInstance<BattleData>();
    const int levelID = battle ? battle->currentLevelID : -1;
    const std::string level = std::to_string(levelID);
    // Each way out goes through this lambda, so one event is emitted per call and its ok value
    // always equals the returned one.
    const auto report = [&](bool ok, const std::string& reason) {
        BattleEvents::Emit("levelSaved", {{"level", levelID}, {"ok", ok}, {"reason", reason}});
        return ok;
    };

    // A refusal is no failed write: the file of the last real save and the profile's flag stay.
    if (std::string why = WhyTheBattleCannotBeSaved(); !why.empty()) {
        engine::Debug::Log("level " + level + " not saved: " + why);
        return report(false, why);
    }

    // The file must be one the level selection will take back: the record is put to the checks
    // the level selection puts a file's record to (non-finite numbers included), so a fault
    // elsewhere (a NaN timer, an object off the map) never replaces a good save with one that
    // cannot be resumed.
    const SerializedLevelData record = GetSerializedCopyOfGameData();
    std::string problem = persistence::LevelLoadProblem(record, levelID);
    if (!problem.empty()) {
        problem = "the record would not load: " + problem;
    } else {
        // Reached only when the record passed the check, so a rejected record is never encoded and
        // the file on disk is not touched.
        const std::vector<std::uint8_t> bytes = persistence::WriteLevelSave(record);
        std::string error;
        if (!engine::Storage::WriteFileAtomic(
                LevelSavePath(levelID),
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error))
            problem = "cannot write " + LevelSavePath(levelID) + ": " + error;
    }
    // A rejected record and a failed write meet here and are treated alike: the profile's flag is
    // cleared, whereas a refusal further up leaves it alone.
    if (!problem.empty()) {
        PrintWrapper::Print("ERROR: saving level " + level + " progress file failed");
        SetSavedProgressFlag(levelID, false);
        engine::Debug::LogError("ERROR: saving level " + level + " progress file failed: " + problem);
        return report(false, problem);
    }
    // Raised only after the write succeeded, so the flag never announces a save that did not reach
    // the disk.
    SetSavedProgressFlag(levelID, true);
    PrintWrapper::Print("успешное сохранение прогресса уровня " + level);
    return report(true, "");
}

// No step reads what another has put into the record, so their order does not matter. Without a
// battle most fields keep their defaults, but the base array still gets its three empty slots and
// the camera its three zeros.
SerializedLevelData BattleLevelSaver::GetSerializedCopyOfGameData() const {
    SerializedLevelData data;
    SaveGameVersion(data);
    SaveBattleDataWithoutObjects(data);
    SaveCameraHolderPosition(data);
    SaveBasesData(data);
    SavePlantsData(data);
    SaveOreData(data);
    SaveRobotData(data);
    SaveBugData(data);
    SaveDeadBugData(data);
    SaveBugManagerData(data);
    SaveContainersData(data);
    SaveTurretsData(data);
    SaveTrapsData(data);
    return data;
}

void BattleLevelSaver::SaveGameVersion(SerializedLevelData& data) const {
    data.whatVersionWasTheGameWhenTheSaveWasMade = engine::Application::Version();
}

void BattleLevelSaver::SaveBattleDataWithoutObjects(SerializedLevelData& data) const {
    const BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    data.levelDifficulty = battle->levelDifficulty;
    data.currentLevelID = battle->currentLevelID;
    data.numberOfColumns = battle->numberOfColumns;
    data.numberOfRows = battle->numberOfRows;
    data.sizeOfOneTileInGameUnits = battle->sizeOfOneTileInGameUnits;
    // GridOf keeps the cell type, while the record wants optional cells here, hence the separate
    // copy. The rule for an empty grid is the same: the field stays unset.
    if (const Grid<CloudCell>& cells = battle->cloudCellArray; !cells.empty()) {
        nrbf::Grid<std::optional<CloudCell>> copy(cells.columns(), cells.rows());
        for (int c = 0; c < cells.columns(); ++c)
            for (int r = 0; r < cells.rows(); ++r) copy.At(c, r) = cells(c, r);
        data.cloudCellArray = std::move(copy);
    }
    data.landTypeArray = GridOf(battle->landTypeArray);
    data.landRotationArray = GridOf(battle->landRotationArray);
    data.coefficientForPingTime = battle->coefficientForPingTime;
    data.battleScore = battle->BattleScore();
    data.timeSinceRoundStart = battle->timeSinceRoundStart;
    data.turretLevel = std::vector<std::int32_t>(battle->turretLevel.begin(), battle->turretLevel.end());
    data.timeScale = battle->timeScale;
    data.timeSinceLastBugAppearance = battle->timeSinceLastBugAppearance;
    data.levelOfProductionSpeed = battle->levelOfProductionSpeed;
    data.levelOfThisBot =
        std::vector<std::int32_t>(battle->levelOfThisBot.begin(), battle->levelOfThisBot.end());
    data.energy = battle->Energy();
    data.ore = battle->Ore();
}

void BattleLevelSaver::SaveCameraHolderPosition(SerializedLevelData& data) const {
    // Starts at zero so that the record holds three floats, in the order x, y, z, even when there
    // is no names holder or camera holder.
    engine::Vector3 at{};
    if (const NamesHolder* names = NamesHolder::Instance())
        if (const engine::SceneObject* holder = names->cameraHolder.Get())
            at = holder->transform().position();
    data.cameraHolderPos = std::vector<float>{at.x, at.y, at.z};
}

void BattleLevelSaver::SaveBasesData(SerializedLevelData& data) const {
    // A base keeps its list position: if entry 1 has no live base, slot 1 stays empty and base 2
    // is not moved down. RecordsOf would close that gap. The two bounds in the loop cover lists
    // shorter or longer than three.
    std::vector<std::optional<persistence::BaseSaveLoadData>> bases(kBasesOfABattle);
    if (const BattleData* battle = SceneInstance<BattleData>())
        for (std::size_t i = 0; i < bases.size() && i < battle->baseList.size(); ++i)
            if (const BaseScript* base = ComponentOf<BaseScript>(battle->baseList[i]))
                bases[i] = base->GetSaveLoadDataForThisBase();
    data.baseSaveLoadDataArray = std::move(bases);
}

void BattleLevelSaver::SavePlantsData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    // Plants and bug bodies share the energy source list. The component picks them apart: entries
    // with a PlantScript are recorded here, the bodies in SaveDeadBugData.
    data.plantSaveLoadDataArray = RecordsOf<PlantScript, persistence::PlantSaveLoad>(
        battle->GetEnergySourceList(), [](const PlantScript&, const engine::SceneObject&) { return true; },
        [](const PlantScript& plant) { return plant.GetThisPlantSaveLoad(); });
}

void BattleLevelSaver::SaveOreData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    // Leaving early keeps the field at its default, which differs from a battle that has no ore,
    // where the field is set to an empty array.
    if (!battle) return;
    data.oreSaveLoadDataArray = RecordsOf<OreScript, persistence::OreSaveLoad>(
        battle->GetOreList(), [](const OreScript&, const engine::SceneObject&) { return true; },
        [](const OreScript& ore) { return ore.GetThisOreSaveLoad(); });
}

void BattleLevelSaver::SaveRobotData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    data.robotSaveLoadDataArray = RecordsOf<MainRobotScript, persistence::RobotSaveLoad>(
        battle->GetListOfRobotObjects(),
        [](const MainRobotScript&, const engine::SceneObject&) { return true; },
        [](const MainRobotScript& robot) { return robot.GetThisRobotSaveLoad(); });
}

void BattleLevelSaver::SaveBugData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    // Covers the enemies list only. Bodies that serve as energy sources are recorded from the
    // other list by SaveDeadBugData.
    data.bugSaveLoadArray = RecordsOf<MainBugScript, persistence::BugSaveLoad>(
        battle->GetEnemiesList(), [](const MainBugScript&, const engine::SceneObject&) { return true; },
        [](const MainBugScript& bug) { return bug.GetThisBugSaveLoad(); });
}

void BattleLevelSaver::SaveDeadBugData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    data.deadBugSaveLoadArray = RecordsOf<EnergySource, persistence::DeadBugSaveLoad>(
        battle->GetEnergySourceList(),
        [](const EnergySource&, const engine::SceneObject& object) {
            // An energy source counts as a dead bug when its object still carries a MainBugScript.
            // Without this test other energy sources in the list, such as plants, could be saved
            // as bodies too.
            return object.GetComponent<MainBugScript>() != nullptr;
        },
        [](const EnergySource& body) { return body.GetThisDeadBugSaveLoadData(); });
}

void BattleLevelSaver::SaveBugManagerData(SerializedLevelData& data) const {
    const BattleData* battle = SceneInstance<BattleData>();
    // The generator is chosen by the battle's level, so with no battle, or no generator in the
    // scene, both wave fields are written as 0.
    const WaveGenerator* waves = battle ? ExistingWaveGeneratorOfLevel(battle->currentLevelID) : nullptr;
    data.numberOfWave = waves ? waves->numberOfWave : 0;
    data.timeUntilNextWave = waves ? waves->timeUntilNextWave : 0;
}

void BattleLevelSaver::SaveContainersData(SerializedLevelData& data) const {
    if (BattleData* battle = SceneInstance<BattleData>())
        // A container tapped open has given its reward and is fading out: a resumed battle must
        // not offer it again.
        data.containerSaveLoadArray = RecordsOf<ContainerBase, persistence::ContainerSaveLoad>(
            battle->listOfContainers,
            [](const ContainerBase& container, const engine::SceneObject&) { return !container.WasOpened(); },
            [](const ContainerBase& container) { return ContainerSaveRecord(container.gameObject()); });
    // Outside the battle check on purpose of the data: the timer belongs to the manager, not the
    // battle, and is 0 when the scene has no manager.
    const ContainerManager* manager = SceneInstance<ContainerManager>();
    data.containerManagerTimer = manager ? manager->timeSinceLastContainerWasPlaced : 0;
}

void BattleLevelSaver::SaveTurretsData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    // Nothing is filtered out: each live foundation in the list gets a record, in list order.
    data.turretFoundationSaveLoadArray = RecordsOf<TurretFoundation, persistence::TurretFoundationSaveLoad>(
        battle->turretFoundationList,
        [](const TurretFoundation&, const engine::SceneObject&) { return true; },
        [](const TurretFoundation& foundation) { return foundation.GetTurretFoundationSave(); });
}

void BattleLevelSaver::SaveTrapsData(SerializedLevelData& data) const {
    BattleData* battle = SceneInstance<BattleData>();
    if (!battle) return;
    data.trapFoundationSaveLoadArray = RecordsOf<TrapFoundation, persistence::TrapFoundationSaveLoad>(
        battle->trapFoundationList, [](const TrapFoundation&, const engine::SceneObject&) { return true; },
        [](const TrapFoundation& foundation) { return foundation.GetTrapFoundationSave(); });
}

// Fills three parallel arrays. After the pass a slot holds either a record, a true flag and an
// empty problem, or no record, a false flag and the reason. It can be called again at any time to
// refresh them.
void BattleLevelSaver::TryToLoadData() {
    for (int i = 0; i < kLevelCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Cleared before the read, so a slot whose file has since vanished or gone bad does not
        // keep the record of an earlier pass.
        serializedLevelData[slot].reset();
        loadProblems[slot].clear();
        const std::string path = LevelSavePath(i);
        // Kept in a variable because it is needed twice: to skip the read, and to decide whether
        // the failure deserves a warning.
        const bool missing = IsMissing(path);
        nrbf::Result<SerializedLevelData> record =
            missing ? nrbf::Error{"no save file"} : ReadLevelFile(path, i);
        if (record) {
            // The record is moved out and must not be used afterwards; the continue below keeps
            // this path away from the error handling.
            serializedLevelData[slot] = std::move(record).Value();
            loadLevelSaveWithoutErrors[slot] = true;
            PrintWrapper::Print("Level save file " + std::to_string(i) + " load successfull");
            continue;
        }
        loadLevelSaveWithoutErrors[slot] = false;
        loadProblems[slot] = record.ErrorMessage();
        PrintWrapper::Print("Error loading save file for this level: " + std::to_string(i));
        // No file is the usual state of a level never left mid-battle; a file that is there and
        // refused is worth a line.
        if (!missing) engine::Debug::LogWarning("level save " + path + " refused: " + loadProblems[slot]);
    }
}

}  // namespace game
