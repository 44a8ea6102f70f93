#pragma once
// A level 0 battle with its starting base selected, robot templates whose robots only count
// their set-up, and the battle's events recorded.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/level/battle_fixture.h"
#include "game/robots/main_robot_movement.h"
#include "game/robots/main_robot_script.h"

namespace game_test {

class TestRobot : public game::MainRobotScript {
public:
    void Initiate() override {
        ++timesInitiated;
        levelAtInitiate = thisRobotLevel;
    }
    int timesInitiated = 0;
    int levelAtInitiate = -1;
};

class ProductionFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        for (int kind = 0; kind < 5; ++kind)
            world->templates().Register(
                "Prefabs/Robots/" + game::PrefabsAndTextures::GetRobotString(kind) + "Prefab",
                [kind](engine::SceneObject& root) {
                    root.AddComponent<TestRobot>()->robotTypeID = kind;
                    root.AddComponent<game::MainRobotMovement>();
                });
        Create(0);
        // The selection manager takes the base in focus on its first frame.
        world->Frame(1.0f / 60);
        ASSERT_EQ(Battle().selectedBaseScript.Get(), &Base(0));
        events.events.clear();
        analytics->events.clear();
    }

    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world->Frame(seconds);
    }
    // A live robot of the kind made by 'mother', as a finished production leaves it.
    TestRobot* AddRobot(int kind, game::BaseScript& mother) {
        const engine::Template* prefab = game::PrefabsAndTextures::Instance()->GetPrefabForThisBotID(kind);
        engine::SceneObject* object = world->Instantiate(*prefab, {0, 0, 0});
        auto* robot = object->GetComponent<TestRobot>();
        robot->motherBase = &mother.gameObject();
        Battle().AddThisBotToListOfAllAliveBots(object);
        return robot;
    }
    // Makes a base bought and built at full health, at the given place.
    void MakeBuiltBaseAt(game::BaseScript& base, engine::Vector3 at) {
        base.transform().SetPosition(at);
        base.baseIsDiscovered = base.baseIsBought = base.baseIsBuilt = true;
        base.baseCurrentHP = base.baseMaxHp;
    }
    game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    void MoveCamera(float x, float y) {
        engine::SceneObject* holder = Names().cameraHolder.Get();
        holder->transform().SetPosition({x, y, holder->transform().position().z});
    }

    game::RecordingEventSink events;
};

}  // namespace game_test
