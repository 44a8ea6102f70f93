#pragma once
// A world with the game's scene, a seeded generator, a quiet log and recorded analytics.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/object_search.h"
#include "game/level/battle_level_creator.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"

namespace game_test {

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::Clear();
        auto sink = std::make_unique<engine::RecordingAnalyticsSink>();
        analytics = sink.get();
        previousSink = engine::Analytics::SetSink(std::move(sink));
        // The profile reads its files when first reached: give it empty folders of its own.
        // ctest runs tests in parallel processes: the folder is this process's own.
        profileFolder = testing::TempDir() + "/battle_fixture_profile_" + std::to_string(::getpid());
        std::filesystem::remove_all(profileFolder);
        std::filesystem::create_directories(profileFolder + "/data");
        previousPersistent = engine::Storage::PersistentDataPath();
        previousData = engine::Storage::DataPath();
        engine::Storage::SetPersistentDataPath(profileFolder);
        engine::Storage::SetDataPath(profileFolder + "/data");
        engine::Random::InitState(12345);
        world = std::make_unique<engine::World>();
        game::BuildGameScene(*world);
    }
    void TearDown() override {
        world.reset();
        engine::Storage::SetPersistentDataPath(previousPersistent);
        engine::Storage::SetDataPath(previousData);
        std::filesystem::remove_all(profileFolder);
        engine::Analytics::SetSink(std::move(previousSink));
        engine::Debug::SetEchoToStderr(true);
    }

    game::BattleData& Battle() { return *game::BattleData::Instance(); }
    // The battle's base of that number; a test failure when there is none.
    game::BaseScript& Base(int baseID) {
        game::BaseScript* base = game::FindFirstInList<game::BaseScript>(
            Battle().baseList,
            [&](const game::BaseScript& b, const engine::SceneObject&) { return b.baseID == baseID; });
        EXPECT_TRUE(base) << "no base " << baseID;
        return *base;
    }
    // A new battle of the level, ready to inspect.
    void Create(int level, int difficulty = 0) {
        ASSERT_GT(game::CreateLevelAndRunUntilReady(*world, level, difficulty), 0);
    }

    std::unique_ptr<engine::World> world;
    engine::RecordingAnalyticsSink* analytics = nullptr;
    std::unique_ptr<engine::AnalyticsSink> previousSink;
    std::string profileFolder, previousPersistent, previousData;
};

}  // namespace game_test
