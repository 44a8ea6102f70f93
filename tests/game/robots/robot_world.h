#pragma once
// A bare world with the game's templates and a 112 x 112 battle (no scene, no level), a seeded
// generator, a quiet log and recorded battle events; for the robots' own tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/robots/main_robot_script.h"
#include "game/scene/game_templates.h"

namespace robots_test {

class RobotWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::Clear();
        engine::Random::InitState(20240611);
        world = std::make_unique<engine::World>();
        game::RegisterGameTemplates(world->templates());
        game::BattleData& battle = Battle();
        battle.InitiateAndNullifyData();
        battle.numberOfColumns = 112;
        battle.numberOfRows = 112;
        events.events.clear();
    }
    void TearDown() override {
        world.reset();
        engine::Debug::SetEchoToStderr(true);
    }

    game::BattleData& Battle() { return *game::BattleData::Instance(); }

    // A robot of the kind from its template at a point, in the colony, initiated.
    game::MainRobotScript* PlaceRobot(int botID, engine::Vector3 at) {
        const std::string path =
            "Prefabs/Robots/" + game::PrefabsAndTextures::GetRobotString(botID) + "Prefab";
        engine::SceneObject* object = world->Instantiate(path, at);
        auto* robot = object ? object->GetComponent<game::MainRobotScript>() : nullptr;
        if (!robot) return nullptr;
        Battle().AddThisBotToListOfAllAliveBots(object);
        robot->Initiate();
        return robot;
    }

    void RunSeconds(float seconds, float frame = 1.0f / 60.0f) {
        for (float t = 0; t < seconds; t += frame) world->Frame(frame);
    }

    std::unique_ptr<engine::World> world;
    game::RecordingEventSink events;
};

inline bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace robots_test
