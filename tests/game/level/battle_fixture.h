#pragma once
// A world with the game's scene, a seeded generator, a quiet log and recorded analytics.
#include <gtest/gtest.h>

#include <memory>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/level/battle_level_creator.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "tests/scratch_profile.h"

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
        profile = std::make_unique<test_support::ScratchProfile>("battle_fixture_profile");
        engine::Random::InitState(12345);
        world = std::make_unique<engine::World>();
        game::BuildGameScene(*world, game::FirstScreen::BATTLE);
    }
    void TearDown() override {
        world.reset();
        profile.reset();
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
    // Takes the level's bugs off the map, so that only those a test puts there are about.
    void ClearBugs() {
        for (const auto& bug : Battle().GetEnemiesList()) world->Destroy(bug);
        Battle().GetEnemiesList().clear();
        world->FlushDestroyed();
    }
    // A bug of the kind at 'at', in the enemies list, held still (its movement is switched off);
    // nullptr when the kind has no template.
    game::MainBugScript* AddHeldBug(int bugID, engine::Vector3 at, int health = 1000,
                                    bool discovered = true) {
        const engine::Template* prefab = game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(bugID);
        engine::SceneObject* object = prefab ? world->Instantiate(*prefab, at) : nullptr;
        auto* bug = object ? object->GetComponent<game::MainBugScript>() : nullptr;
        if (!bug) return nullptr;
        bug->Initiate();
        bug->maxHealth = bug->thisBugCurrentHealth = health;
        bug->thisBugWasDiscovered = discovered;
        if (game::MainBugMovement* movement = bug->thisBugMainMovement.Get()) movement->SetEnabled(false);
        Battle().AddToEnemiesList(object);
        return bug;
    }

    std::unique_ptr<engine::World> world;
    engine::RecordingAnalyticsSink* analytics = nullptr;
    std::unique_ptr<engine::AnalyticsSink> previousSink;
    std::unique_ptr<test_support::ScratchProfile> profile;
};

}  // namespace game_test
