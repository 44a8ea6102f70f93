#pragma once
// A running battle of level 0 emptied of plants and ore, where tests put sources, deposits, bases
// and gatherers where they want them. Robots stand where they are put: arrivals are played by
// Arrive, which moves the robot onto its order's point and reports completion as the movement
// component would.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <vector>

#include "../level/battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "game/bases/base_script.h"
#include "game/core/battle_events.h"
#include "game/field/bug_energy_source.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/level/battle_level_creator.h"
#include "game/robots/loader_script.h"
#include "game/robots/main_robot_movement.h"
#include "game/robots/miner_script.h"

namespace game_test {

// Keeps the orders it is given and never moves.
class StillMovement : public game::MainRobotMovement {
public:
    void FixedUpdate() override {}
};

class GatherFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        game::BattleData& battle = Battle();
        for (auto* list : {&battle.GetEnergySourceList(), &battle.GetOreList()}) {
            for (const auto& object : *list) world->Destroy(object);
            list->clear();
        }
        battle.oreArray =
            game::Grid<engine::Ref<engine::SceneObject>>(battle.numberOfColumns, battle.numberOfRows);
        world->FlushDestroyed();
        battle.coefficientForPingTime = 1;
        events.events.clear();
    }

    engine::SceneObject* StartingBase() { return Battle().baseList[0].Get(); }
    // A bought and built base at a world point (a tile corner).
    engine::SceneObject* AddBuiltBase(engine::Vector3 at, int baseID) {
        engine::SceneObject* base =
            game::BattleLevelCreator::Instance()->CreatebaseAtThisExactCoordinate(at, baseID, true, true);
        return base;
    }

    game::PlantScript* AddPlant(engine::Vector3 at, int energy, bool discovered = true) {
        engine::SceneObject* object = world->Instantiate("Prefabs/Plants/Plant1Prefab", at);
        auto* plant = object->GetComponent<game::PlantScript>();
        plant->energy = energy;
        plant->energySourceIsDiscovered = discovered;
        Battle().AddToEnergySourceList(object);
        return plant;
    }
    game::BugEnergySource* AddDeadBug(engine::Vector3 at, int energy, bool discovered = true) {
        engine::SceneObject* object = world->CreateObject("DeadBug");
        object->transform().SetPosition(at);
        auto* bug = object->AddComponent<game::BugEnergySource>();
        bug->energy = energy;
        bug->energySourceIsDiscovered = discovered;
        Battle().AddToEnergySourceList(object);
        return bug;
    }
    game::OreScript* AddOre(engine::Vector3 at, int ore, bool discovered = true) {
        engine::SceneObject* object = world->Instantiate("Prefabs/Ore/OrePrefab", at);
        auto* deposit = object->GetComponent<game::OreScript>();
        deposit->currentOre = ore;
        deposit->oreIsDiscovered = discovered;
        Battle().AddToOreList(object);
        return deposit;
    }

    // A gatherer of its kind at a point, initiated and listed as the battle's robots are.
    template <class Kind>
    Kind* AddRobot(engine::Vector3 at, engine::SceneObject* motherBase = nullptr) {
        engine::SceneObject* object = world->CreateObject("Robot");
        object->transform().SetPosition(at);
        object->AddComponent<engine::SpriteRenderer>();
        auto* movement = object->AddComponent<StillMovement>();
        auto* robot = object->AddComponent<Kind>();
        robot->robotTypeID = std::is_same_v<Kind, game::LoaderScript> ? 0 : 1;
        robot->thisRobotMainMovement = movement;
        movement->thisMainRobotScript = robot;
        robot->motherBase = motherBase ? motherBase : StartingBase();
        robot->robotID = Battle().TakeNextRobotID();
        Battle().AddThisBotToListOfAllAliveBots(object);
        Battle().coefficientForPingTime = 1;
        robot->Initiate();
        return robot;
    }
    game::LoaderScript* AddLoader(engine::Vector3 at, engine::SceneObject* motherBase = nullptr) {
        return AddRobot<game::LoaderScript>(at, motherBase);
    }
    game::MinerScript* AddMiner(engine::Vector3 at, engine::SceneObject* motherBase = nullptr) {
        return AddRobot<game::MinerScript>(at, motherBase);
    }

    static const std::optional<game::MovementInstructions>& Order(const game::MainRobotScript& robot) {
        return robot.thisRobotMainMovement->movementInstructions;
    }
    // The robot reaches the point of its order, which ends as a completed order does.
    static void Arrive(game::MainRobotScript& robot) {
        game::MainRobotMovement& movement = *robot.thisRobotMainMovement;
        ASSERT_TRUE(movement.movementInstructions.has_value());
        engine::Vector3 to = movement.movementInstructions->targetPosition;
        robot.transform().SetPosition({to.x, to.y, robot.transform().position().z});
        movement.movementInstructions.reset();
        robot.MovementInstructionsWereCompleted();
    }

    // Runs frames of 1/60 s of game time.
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) world->Frame(1.0f / 60.0f);
    }
    // Runs whole seconds of game time one frame each, for the long waits of growth and refill.
    void RunLongSeconds(int seconds) {
        engine::Time::SetTimeScale(3);
        for (int i = 0; i < seconds; ++i) world->Frame(1.0f / 3.0f);
        engine::Time::SetTimeScale(1);
    }

    game::RecordingEventSink events;
};

}  // namespace game_test
