// The level saver on real battles: what it writes reads back as the record of the battle and
// passes the level checks, it writes only a battle that is really running, never a record the
// level selection would refuse, and never changes the battle it saves; reading the five files
// keeps each level's outcome to itself.
#include "game/persistence/battle_level_saver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "game/bugs/current_wave_generator.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/container2.h"
#include "game/field/container_base.h"
#include "game/field/container_manager.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/level/battle_state_json.h"
#include "game/persistence/level_save_format.h"
#include "game/robots/main_robot_script.h"
#include "tests/game/persistence/saved_battle_fixture.h"

namespace {

using game::BattleLevelSaver;
using game::persistence::SerializedLevelData;

class LevelSaver : public game_test::SavedBattleFixture {
protected:
    std::vector<bool>& Flags() {
        return game::GameData::Instance()->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    }
    static std::optional<std::string> Bytes(int level) {
        return engine::Storage::ReadFile(BattleLevelSaver::LevelSavePath(level), std::size_t{64} << 20);
    }
    // The record the level's file holds; a test failure when it holds none.
    static std::optional<SerializedLevelData> Saved(int level) {
        std::optional<std::string> bytes = Bytes(level);
        if (!bytes) {
            ADD_FAILURE() << "no file of level " << level;
            return std::nullopt;
        }
        auto record = game::persistence::ReadLevelSave(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        if (!record) {
            ADD_FAILURE() << record.ErrorMessage();
            return std::nullopt;
        }
        return record.Value();
    }
    static void WriteFile(int level, const std::string& bytes) {
        ASSERT_TRUE(engine::Storage::WriteFileAtomic(BattleLevelSaver::LevelSavePath(level), bytes));
    }
    // Live entries of the list that carry C.
    template <class C>
    static std::size_t Live(const game::ObjectList& list) {
        return Components<C>(list).size();
    }
    template <class R>
    static std::size_t Size(const nrbf::NullableRecordArray<R>& records) {
        EXPECT_TRUE(records.has_value()) << "an array is absent";
        return records ? records->size() : 0;
    }

    // The state file's members but the profile's, which the save changes on purpose (the level's
    // saved-battle flag).
    static std::string BattleOnly() {
        std::string out;
        for (const auto& member : game::BattleStateMembers(std::nullopt))
            if (member.key != "profile") out += member.key + "=" + member.json + "\n";
        return out;
    }

    // Saves the battle and checks what a good save must give: the file holds the battle's record
    // as it stands, the level checks take it, the flag is set, the event tells it, and the battle
    // is as it was, without a random draw.
    SerializedLevelData SaveAndCheck() {
        const int level = Battle().currentLevelID;
        Saver();
        game::RecordingEventSink events;
        const std::string before = BattleOnly();
        bool saved = false;
        {
            auto noDraws = engine::Random::ScriptForTesting({});
            saved = Saver().SaveCurretnLevelProgress();
            EXPECT_EQ(noDraws.DrawsPastTheEnd(), 0u);
        }
        EXPECT_EQ(BattleOnly(), before);
        EXPECT_TRUE(saved) << Saver().WhyTheBattleCannotBeSaved();
        EXPECT_TRUE(Flags()[static_cast<std::size_t>(level)]);
        auto said = events.OfType("levelSaved");
        EXPECT_EQ(said.size(), 1u);
        if (!said.empty()) {
            EXPECT_EQ(said[0]->IntOr("level", -1), level);
            EXPECT_EQ(std::get<bool>(*said[0]->Find("ok")), true);
            EXPECT_EQ(std::get<std::string>(*said[0]->Find("reason")), "");
        }
        std::optional<SerializedLevelData> record = Saved(level);
        if (!record) return {};
        EXPECT_EQ(*record, Saver().GetSerializedCopyOfGameData());
        EXPECT_EQ(game::persistence::LevelLoadProblem(*record, level), "");
        EXPECT_EQ(record->whatVersionWasTheGameWhenTheSaveWasMade, engine::Application::Version());
        EXPECT_EQ(record->currentLevelID, level);
        EXPECT_EQ(record->timeSinceRoundStart, Battle().timeSinceRoundStart);
        EXPECT_EQ(record->energy, Battle().Energy());

        EXPECT_EQ(Size(record->baseSaveLoadDataArray), 3u);
        EXPECT_EQ(Size(record->plantSaveLoadDataArray),
                  Live<game::PlantScript>(Battle().GetEnergySourceList()));
        EXPECT_EQ(Size(record->deadBugSaveLoadArray),
                  Live<game::MainBugScript>(Battle().GetEnergySourceList()));
        EXPECT_EQ(Size(record->oreSaveLoadDataArray), Live<game::OreScript>(Battle().GetOreList()));
        EXPECT_EQ(Size(record->robotSaveLoadDataArray),
                  Live<game::MainRobotScript>(Battle().GetListOfRobotObjects()));
        EXPECT_EQ(Size(record->bugSaveLoadArray), Live<game::MainBugScript>(Battle().GetEnemiesList()));
        EXPECT_EQ(Size(record->turretFoundationSaveLoadArray),
                  Live<game::TurretFoundation>(Battle().turretFoundationList));
        EXPECT_EQ(Size(record->trapFoundationSaveLoadArray),
                  Live<game::TrapFoundation>(Battle().trapFoundationList));
        EXPECT_TRUE(record->containerSaveLoadArray.has_value());

        const engine::Vector3 camera = game::NamesHolder::Instance()->cameraHolder->transform().position();
        EXPECT_EQ(record->cameraHolderPos, (std::vector<float>{camera.x, camera.y, camera.z}));
        const game::WaveGenerator* waves = game::WaveGeneratorOfLevel(level);
        EXPECT_EQ(record->numberOfWave, waves->numberOfWave);
        EXPECT_EQ(record->timeUntilNextWave, waves->timeUntilNextWave);
        EXPECT_EQ(record->containerManagerTimer,
                  game::ContainerManager::Instance()->timeSinceLastContainerWasPlaced);
        return *record;
    }
};

TEST_F(LevelSaver, EveryLevelSavedAfterAWhileReadsBackAsItsRecordAndPassesTheLevelChecks) {
    const struct { int level, difficulty; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Create(c.level, c.difficulty);
        RunSeconds(4);
        const SerializedLevelData record = SaveAndCheck();
        EXPECT_EQ(record.levelDifficulty, c.difficulty);
        EXPECT_EQ(record.numberOfColumns, 112);
        EXPECT_GT(Size(record.plantSaveLoadDataArray), 0u);
        EXPECT_GT(Size(record.oreSaveLoadDataArray), 0u);
        // Only this level's file is there.
        for (int other = 0; other < BattleLevelSaver::kLevelCount; ++other)
            EXPECT_EQ(std::filesystem::exists(BattleLevelSaver::LevelSavePath(other)), other <= c.level)
                << other;
    }
    EXPECT_EQ(BattleLevelSaver::LevelSavePath(2),
              engine::Storage::PersistentDataPath() + "/levelProgress2.dat");
}

// Robots of every kind, a wave under way with a bug brought down, and a turret or a trap standing.
TEST_F(LevelSaver, ABusyBattleIsSavedWholeAndReadsBack) {
    for (const int level : {1, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Create(level);
        Battle().SetEnergy(5000);
        for (int kind = 0; kind < 5; ++kind) Base(0).PlaceRobotOfThisType(kind);
        Base(0).productionQueueList = {0, 2, 4};
        game::WaveGeneratorOfLevel(level)->timeUntilNextWave = 178;
        if (level == 1) {
            auto* foundation = game::ComponentOf<game::TurretFoundation>(Battle().turretFoundationList[0]);
            ASSERT_NE(foundation, nullptr);
            foundation->turretIsBought = true;
            foundation->BuildTurretWithThisID(0);
            foundation->TryToTakeHealingFromBot(foundation->thisTurretCurrentMaxHP);
        } else {
            auto* foundation = game::ComponentOf<game::TrapFoundation>(Battle().trapFoundationList[0]);
            ASSERT_NE(foundation, nullptr);
            foundation->trapIsBought = true;
            foundation->selectedTrapID = 1;
            foundation->TryToTakeHealingFromBot(foundation->thisTrapMaxHP);
        }
        RunSeconds(12);
        EXPECT_GT(Live<game::MainBugScript>(Battle().GetEnemiesList()), 0u) << "the wave did not come";
        // A bug of its own to bring down, so that the wave's bugs go on moving.
        game::MainBugScript* victim =
            AddHeldBug(10, Base(0).transform().position() + engine::Vector3{3, 3, 0});
        ASSERT_NE(victim, nullptr);
        victim->TryToTakeDamage(1000000, nullptr);
        RunSeconds(0.5f);

        const SerializedLevelData record = SaveAndCheck();
        EXPECT_GE(Size(record.robotSaveLoadDataArray), 5u);
        EXPECT_GE(Size(record.deadBugSaveLoadArray), 1u);
        bool aBugMoves = false;
        for (const auto& bug : *record.bugSaveLoadArray) aBugMoves |= bug->currentSpeedValue > 0;
        EXPECT_TRUE(aBugMoves);
        bool built = false;
        if (level == 1)
            for (const auto& turret : *record.turretFoundationSaveLoadArray) built |= turret->turretIsBuilt;
        else
            for (const auto& trap : *record.trapFoundationSaveLoadArray) built |= trap->trapIsBuilt;
        EXPECT_TRUE(built);
        EXPECT_TRUE(record.baseSaveLoadDataArray->at(0)->productionQueueList.has_value());
    }
}

// A tapped container has given its reward; the resumed battle must not offer it again. The
// locked kind of the last level is written with its lock and health.
TEST_F(LevelSaver, AContainerTappedOpenIsNotWritten) {
    Create(4);
    game::ContainerManager& manager = *game::ContainerManager::Instance();
    {
        auto locked = engine::Random::ScriptForTesting({0.0f});
        manager.CreateContainerExactlyHere(20, 20);
    }
    {
        auto plain = engine::Random::ScriptForTesting({0.99f});
        manager.CreateContainerExactlyHere(24, 20);
    }
    std::vector<engine::SceneObject*> containers = game::LiveContainers();
    ASSERT_EQ(containers.size(), 2u);
    auto* lockedOne = containers[0]->GetComponent<game::Container2>();
    ASSERT_NE(lockedOne, nullptr);
    containers[1]->GetComponent<game::ContainerBase>()->ClickOnContainer();
    ASSERT_TRUE(containers[1]->GetComponent<game::ContainerBase>()->WasOpened());

    const SerializedLevelData record = SaveAndCheck();
    ASSERT_EQ(Size(record.containerSaveLoadArray), 1u);
    const auto& written = *record.containerSaveLoadArray->at(0);
    const engine::Vector3 at = containers[0]->transform().position();
    EXPECT_EQ(written.coordinates, (std::vector<float>{at.x, at.y, at.z}));
    EXPECT_EQ(written.type, 1);
    EXPECT_TRUE(written.thisContainerIsLocked);
    EXPECT_EQ(written.thisContainerCurrentHealth, lockedOne->containerCurrentHealth);
}

// A battle that is not really running is not written: the last good file and the profile's flag
// stay as they were, and the refusal is told.
TEST_F(LevelSaver, ABattleThatIsNotRunningIsNotWrittenAndTheOldFileStays) {
    const struct {
        const char* name;
        const char* reason;
        std::function<void()> stop;
    } cases[] = {
        {"not active", "not running", [this] { Battle().battleIsActive = false; }},
        {"creation pending", "creation",
         [this] { game::BattleLevelCreator::Instance()->CreateLevel(Battle().currentLevelID); }},
        {"lost", "lost", [this] { Battle().gameOver = game::BattleData::GameOverRecord{}; }},
        {"base list short", "base list", [this] { Battle().baseList.pop_back(); }},
        {"a base gone", "base list",
         [this] {
             world->Destroy(Battle().baseList[2].Get());
             world->FlushDestroyed();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Create(2);
        RunSeconds(1);
        ASSERT_TRUE(Saver().SaveCurretnLevelProgress());
        const std::optional<std::string> good = Bytes(2);
        RunSeconds(1);
        c.stop();
        game::RecordingEventSink events;
        engine::Debug::Clear();

        EXPECT_FALSE(Saver().SaveCurretnLevelProgress());
        const std::string why = Saver().WhyTheBattleCannotBeSaved();
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(Bytes(2), good);
        EXPECT_TRUE(Flags()[2]);
        EXPECT_EQ(engine::Debug::Count("not saved: " + why), 1u);
        auto said = events.OfType("levelSaved");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(std::get<bool>(*said[0]->Find("ok")), false);
        EXPECT_EQ(std::get<std::string>(*said[0]->Find("reason")), why);
    }
}

// A record the level selection would refuse, or a write that fails, replaces nothing: the fault is
// logged and the level is no longer offered for resuming.
TEST_F(LevelSaver, ARecordThatWouldNotLoadOrAFailedWriteLeavesTheOldFileAndClearsTheFlag) {
    const struct {
        const char* name;
        const char* reason;
        std::function<void()> spoil;
    } cases[] = {
        {"a timer is NaN", "finite",
         [this] { Battle().timeSinceLastBugAppearance = std::numeric_limits<float>::quiet_NaN(); }},
        {"a deposit off the map", "oreSaveLoadDataArray",
         [this] { game::NthInList<game::OreScript>(Battle().GetOreList(), 0)->thisOreColumn = 500; }},
        {"a folder where the file goes", "cannot write",
         [] {
             std::filesystem::remove(BattleLevelSaver::LevelSavePath(1));
             std::filesystem::create_directory(BattleLevelSaver::LevelSavePath(1));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(BattleLevelSaver::LevelSavePath(1));
        Create(1);
        ASSERT_TRUE(Saver().SaveCurretnLevelProgress());
        const std::optional<std::string> good = Bytes(1);
        c.spoil();
        const bool folder = std::filesystem::is_directory(BattleLevelSaver::LevelSavePath(1));
        game::RecordingEventSink events;
        engine::Debug::Clear();

        EXPECT_FALSE(Saver().SaveCurretnLevelProgress());
        if (!folder) {
            EXPECT_EQ(Bytes(1), good);
        }
        EXPECT_EQ(std::filesystem::is_directory(BattleLevelSaver::LevelSavePath(1)), folder);
        EXPECT_FALSE(Flags()[1]);
        EXPECT_EQ(engine::Debug::Count("ERROR: saving level 1 progress file failed"), 1u);
        auto said = events.OfType("levelSaved");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(std::get<bool>(*said[0]->Find("ok")), false);
        const std::string reason = std::get<std::string>(*said[0]->Find("reason"));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST_F(LevelSaver, AFolderWithoutSavesGivesFiveEmptyLevelsAndLogsNothing) {
    BattleLevelSaver& saver = Saver();
    saver.loadLevelSaveWithoutErrors.fill(true);
    engine::Debug::Clear();
    saver.TryToLoadData();
    for (int i = 0; i < BattleLevelSaver::kLevelCount; ++i) {
        EXPECT_FALSE(saver.serializedLevelData[static_cast<std::size_t>(i)].has_value()) << i;
        EXPECT_FALSE(saver.loadLevelSaveWithoutErrors[static_cast<std::size_t>(i)]) << i;
        EXPECT_FALSE(saver.loadProblems[static_cast<std::size_t>(i)].empty()) << i;
    }
    EXPECT_TRUE(engine::Debug::Lines().empty());
}

// Each level's file is read on its own: a corrupt one, one of another level, or a missing one
// leaves that level empty with its reason and does not keep the others from being read.
TEST_F(LevelSaver, ABadFileOfOneLevelDoesNotKeepTheOthersFromBeingRead) {
    Create(3);
    RunSeconds(2);
    ASSERT_TRUE(Saver().SaveCurretnLevelProgress());
    const SerializedLevelData level3 = Saver().GetSerializedCopyOfGameData();
    const std::string level3Bytes = *Bytes(3);
    WriteFile(0, level3Bytes);
    WriteFile(1, level3Bytes.substr(0, level3Bytes.size() / 2));
    WriteFile(4, "not a save at all");
    // A battle saved earlier but never resumed stays in the entry of the last read until the next.
    Saver().serializedLevelData[2] = level3;

    engine::Debug::Clear();
    Saver().TryToLoadData();
    const struct {
        int level;
        bool read;
        const char* reason;
    } expected[] = {{0, false, "currentLevelID"},
                    {1, false, ""},
                    {2, false, "no save file"},
                    {3, true, ""},
                    {4, false, ""}};
    for (const auto& e : expected) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        const auto i = static_cast<std::size_t>(e.level);
        EXPECT_EQ(Saver().loadLevelSaveWithoutErrors[i], e.read);
        EXPECT_EQ(Saver().serializedLevelData[i].has_value(), e.read);
        EXPECT_EQ(Saver().loadProblems[i].empty(), e.read) << Saver().loadProblems[i];
        EXPECT_NE(Saver().loadProblems[i].find(e.reason), std::string::npos) << Saver().loadProblems[i];
    }
    ASSERT_TRUE(Saver().serializedLevelData[3].has_value());
    EXPECT_EQ(*Saver().serializedLevelData[3], level3);
    // One line for each file that is there and refused; none for the missing one.
    EXPECT_EQ(engine::Debug::Count("refused"), 3u);
    EXPECT_EQ(engine::Debug::Count("levelProgress2.dat"), 0u);
}

}  // namespace
