#pragma once
// The game's scene as a launch shows it: on the menus, with a scratch profile, a quiet log and
// recorded analytics and events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/scene/game_scene.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/menu/menu_manager.h"
#include "tests/scratch_profile.h"

namespace menu_test {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::Clear();
        auto sink = std::make_unique<engine::RecordingAnalyticsSink>();
        analytics = sink.get();
        previousSink = engine::Analytics::SetSink(std::move(sink));
        profile = std::make_unique<test_support::ScratchProfile>("menu_fixture_profile");
        engine::Random::InitState(7);
        Launch();
    }
    void TearDown() override {
        world.reset();
        profile.reset();
        engine::Time::SetTimeScale(1);
        engine::Analytics::SetSink(std::move(previousSink));
        engine::Debug::SetEchoToStderr(true);
    }
    // A fresh start of the game on the same folders, as the next launch would be.
    void Launch() {
        world.reset();
        world = std::make_unique<engine::World>();
        game::BuildGameScene(*world);
    }

    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world->Frame(seconds);
    }
    // Frames until the fade in progress has shown its next screen (at most two seconds).
    void ThroughTheFade() {
        for (int i = 0; i < 120 && Manager().TransitionIsRunning(); ++i) Frames(1);
    }
    game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    game::MenuManager& Manager() { return *game::MenuManager::Instance(); }
    game::GameData& Profile() { return *game::GameData::Instance(); }
    game::BattleData& Battle() { return *game::BattleData::Instance(); }
    std::string Shown() { return Manager().ActiveScreenName(); }
    static bool On(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeInHierarchy();
    }

    // Presses the button of that name under the object, as a tap on it would.
    void Press(engine::SceneObject* under, const std::string& name) {
        engine::SceneObject* found = Find(under, name);
        ASSERT_TRUE(found) << "no " << name << " under " << (under ? under->name() : "nothing");
        auto* button = found->GetComponent<game::BattleButton>();
        ASSERT_TRUE(button) << name << " is no button";
        button->Press();
    }
    static engine::SceneObject* Find(engine::SceneObject* under, const std::string& name) {
        if (!under) return nullptr;
        if (under->name() == name) return under;
        for (engine::SceneObject* child : under->transform().children())
            if (engine::SceneObject* found = Find(child, name)) return found;
        return nullptr;
    }

    std::unique_ptr<test_support::ScratchProfile> profile;
    std::unique_ptr<engine::World> world;
    engine::RecordingAnalyticsSink* analytics = nullptr;
    std::unique_ptr<engine::AnalyticsSink> previousSink;
    game::RecordingEventSink events;
};

}  // namespace menu_test
