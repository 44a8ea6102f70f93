#pragma once
// A level-0 battle cleared of its sleeping bugs, where tests build turrets on foundations of their
// own, the way builders finish them, and put held-still bugs around them. Events are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/turret.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_fixture.h"

namespace game_test {

class TurretField : public BattleFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Far from the starting base (at the origin) and from anything the level placed that shoots.
    static constexpr engine::Vector3 kSite{-30, -30, 0};
    static constexpr int kColumn = 26, kRow = 26;

protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        ClearBugs();
        events = std::make_unique<game::RecordingEventSink>();
    }
    void TearDown() override {
        events.reset();
        engine::Time::SetTimeScale(1);
        BattleFixture::TearDown();
    }

    // A foundation at 'at' on which builders have just finished a turret of the kind.
    game::TurretFoundation& BuildTurret(int kind, engine::Vector3 at = kSite) {
        const engine::Template* prefab = game::PrefabsAndTextures::Instance()->GetTurretFoundationPrefab();
        engine::SceneObject* object = world->Instantiate(*prefab, at);
        auto* foundation = object->GetComponent<game::TurretFoundation>();
        foundation->thisTurretFoundationColumn = kColumn;
        foundation->thisTurretFoundationRow = kRow;
        foundation->turretFoundationIsDiscovered = true;
        foundation->turretIsBought = true;
        foundation->selectedTurretID = kind;
        Battle().turretFoundationList.emplace_back(object);
        foundation->TryToTakeHealingFromBot(100);
        return *foundation;
    }
    // Every foundation of the battle goes, with its turret; shells and rockets fly on.
    void RemoveTurrets() {
        for (const auto& foundation : Battle().turretFoundationList) world->Destroy(foundation);
        Battle().turretFoundationList.clear();
        world->FlushDestroyed();
    }
    template <class T>
    static T* TurretOn(const game::TurretFoundation& foundation) {
        engine::SceneObject* turret = foundation.thisTurretObject.Get();
        return turret ? turret->GetComponent<T>() : nullptr;
    }

    // A held-still bug of the kind at 'at', at the bugs' depth.
    game::MainBugScript* AddBug(int bugID, engine::Vector3 at, int health = 1000, bool discovered = true) {
        return AddHeldBug(bugID, {at.x, at.y, -0.2f}, health, discovered);
    }
    static void PutAt(game::MainBugScript& bug, engine::Vector3 at) {
        bug.transform().SetPosition({at.x, at.y, bug.transform().position().z});
    }

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world->Frame(kFrame);
    }
    // Runs frame by frame until an event of the type shows, at most 'seconds'; the frames run.
    int RunUntilEvent(const char* type, float seconds) {
        std::size_t before = events->OfType(type).size();
        int frames = 0;
        while (events->OfType(type).size() == before && frames * kFrame < seconds) {
            world->Frame(kFrame);
            ++frames;
        }
        return events->OfType(type).size() > before ? frames : -1;
    }

    // Angle in degrees between two directions of the map plane.
    static float DegreesBetween(engine::Vector2 a, engine::Vector2 b) {
        float cosine = (a.x * b.x + a.y * b.y) / (a.Magnitude() * b.Magnitude());
        return std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * 57.29578f;
    }
    static bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    std::unique_ptr<game::RecordingEventSink> events;
};

}  // namespace game_test
