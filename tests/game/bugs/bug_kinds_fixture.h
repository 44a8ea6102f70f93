#pragma once
// A level 0 battle laid out for the bugs' tests: the starting base built at the origin, the two
// ruins far off at (-40, 40) and (40, 40), a ping coefficient of 1 as with a few robots, and the
// battle's events recorded. Bugs are made as a wave makes them; their movement is a stand-in
// that faces its target at once and goes straight at it, so that the tests see the logic alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/unit_vector.h"
#include "game/core/z_positions.h"
#include "game/field/bug_energy_source.h"
#include "game/level/battle_fixture.h"
#include "game/robots/main_robot_script.h"

namespace bugs_test {

using engine::Vector3;

// Faces its target at once and goes straight at it at maxSpeed (twice that in flight); counts
// the bites it is asked to show.
class StraightMovement : public game::MainBugMovement {
public:
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vector2 v) override {
        currentFaceDirection = currentMoveIncrementDirection = game::UnitVector(v);
    }
    void MoveToTargetDuringUpdate(engine::Vector2) override {
        float step =
            maxSpeed * engine::Time::deltaTime() * (thisAnimationState == BugAnimationState::FLYING ? 2 : 1);
        Vector3 here = transform().position();
        transform().SetPosition({here.x + currentMoveIncrementDirection.x * step,
                                 here.y + currentMoveIncrementDirection.y * step, here.z});
    }
    void ShowAttackAnimation() override { ++bitesShown; }
    int bitesShown = 0;
};

struct BugStats {
    int health = 100;
    int attack = 10;
    int energy = 7;
    float speed = 2;
};

class BugKindsFixture : public game_test::BattleFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        MakeBuiltBaseAt(Base(0), {0, 0});
        for (int id : {1, 2}) {
            Base(id).transform().SetPosition({id == 1 ? -40.0f : 40.0f, 40, game::ZPositions::baseZ});
            ASSERT_FALSE(Base(id).baseIsBuilt);
        }
        Battle().coefficientForPingTime = 1;
        events.events.clear();
    }

    void MakeBuiltBaseAt(game::BaseScript& base, engine::Vector2 at) {
        base.transform().SetPosition({at.x, at.y, game::ZPositions::baseZ});
        base.baseIsDiscovered = base.baseIsBought = base.baseIsBuilt = true;
        base.baseCurrentHP = base.baseMaxHp;
    }

    // A bug of the class at a point, made as a wave makes one: created, initiated, numbered and
    // listed among the enemies.
    template <class Kind>
    Kind* SpawnBug(int bugID, engine::Vector2 at, BugStats stats = {}) {
        engine::SceneObject* object = world->CreateObject("Bug" + std::to_string(bugID));
        object->transform().SetPosition({at.x, at.y, game::ZPositions::bugsZ});
        auto* bug = object->AddComponent<Kind>();
        auto* movement = object->AddComponent<StraightMovement>();
        movement->bugScript = bug;
        movement->maxSpeed = stats.speed;
        bug->thisBugMainMovement = movement;
        bug->maxHealth = stats.health;
        bug->thisBugAttack = stats.attack;
        bug->energyAfterDeath = stats.energy;
        bug->Initiate();
        bug->bugID = bugID;
        Battle().AddToEnemiesList(object);
        return bug;
    }
    static StraightMovement& Movement(const game::MainBugScript& bug) {
        return static_cast<StraightMovement&>(*bug.thisBugMainMovement);
    }

    // A robot of the kind from its template, standing where it is put with the health given.
    game::MainRobotScript* PlaceRobot(int botID, engine::Vector2 at, int health) {
        engine::SceneObject* object =
            world->Instantiate(*game::PrefabsAndTextures::Instance()->GetPrefabForThisBotID(botID),
                               {at.x, at.y, game::ZPositions::truckAndWheelRobotsZ});
        auto* robot = object->GetComponent<game::MainRobotScript>();
        robot->robotID = Battle().TakeNextRobotID();
        robot->thisRobotCurrentHealth = health;
        Battle().AddThisBotToListOfAllAliveBots(object);
        return robot;
    }

    void RunSeconds(float seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames)
            world->Frame(kFrame);
    }
    // Frames until 'done' holds, at most 'limit' seconds; the seconds it took, or -1.
    float RunUntil(const std::function<bool()>& done, float limit) {
        for (int frame = 1; frame * kFrame <= limit; ++frame) {
            world->Frame(kFrame);
            if (done()) return static_cast<float>(frame) * kFrame;
        }
        return -1;
    }

    // How often the object is listed among the energy sources, and how many bodies it carries.
    int EnergyListEntries(const engine::SceneObject& object) {
        int entries = 0;
        for (const auto& ref : Battle().GetEnergySourceList()) entries += ref.Get() == &object ? 1 : 0;
        return entries;
    }
    static int Bodies(const engine::SceneObject& object) {
        return static_cast<int>(object.GetComponents<game::BugEnergySource>().size());
    }

    static float DistanceBetween(const engine::SceneObject& a, Vector3 b) {
        return game::PlanarDistance(a.transform().position(), b);
    }

    game::RecordingEventSink events;
};

}  // namespace bugs_test
