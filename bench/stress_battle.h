#pragma once
// The heaviest battle we plan for, shared by the benchmarks: 400 robots of every kind and 300
// bugs of mixed kinds fighting around the starting base of a level-0 map, optionally with 25
// turrets among the bugs firing shells and rockets. Built into a world the caller owns (a
// benchmark's own, or a window's).
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/core/z_positions.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kRobots = 400;
inline constexpr int kBugs = 300;
// Turrets of the armed case: cannons and rocket launchers in turn, on rings among the bugs.
inline constexpr int kTurrets = 25;
// Every ground kind of the waves and the wasps.
inline constexpr std::array<int, 16> kMixedBugs{10, 11, 12, 13, 20, 21, 22, 23,
                                                40, 41, 42, 60, 61, 62, 63, 50};

// Sets the stress battle up in 'world' (which must be the current world) and runs it to the
// moment the fight is on; ready() is false when the level could not be made.
class StressBattle {
public:
    explicit StressBattle(engine::World& world, int turrets = 0) : world_(world) {
        engine::Debug::SetEchoToStderr(false);
        engine::Random::InitState(1);
        game::BuildGameScene(world_, game::FirstScreen::BATTLE);
        if (game::CreateLevelAndRunUntilReady(world_, 0, 0) < 0) return;
        battle_ = game::BattleData::Instance();
        // A colony this large has upgraded every kind to the top.
        battle_->levelOfThisBot = {4, 4, 4, 4, 4};
        auto* base = battle_->baseList.front()->GetComponent<game::BaseScript>();
        for (int i = 0; i < kRobots; ++i) base->PlaceRobotOfThisType(i % 5);
        // They spread out and lift the clouds before the bugs come.
        for (int i = 0; i < 20 * 60; ++i) world_.Frame(kFrame);
        engine::Vector3 home = base->transform().position();
        game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
        for (int i = 0; i < kBugs; ++i) {
            int id = kMixedBugs[static_cast<std::size_t>(i) % kMixedBugs.size()];
            float angle = engine::Random::Range(0.0f, 6.2831853f);
            float distance = engine::Random::Range(8.0f, 30.0f);
            engine::SceneObject* bug =
                world_.Instantiate(*catalogue->GetBugPrefabWithThisID(id),
                                   {home.x + distance * std::cos(angle), home.y + distance * std::sin(angle),
                                    game::ZPositions::bugsZ});
            auto* logic = bug->GetComponent<game::MainBugScript>();
            logic->Initiate();
            logic->bugID = id;
            battle_->AddToEnemiesList(bug);
        }
        // A base under that many bugs would fall in seconds; this measures the fight, not the end.
        for (const auto& ref : battle_->baseList)
            if (auto* b = ref ? ref->GetComponent<game::BaseScript>() : nullptr)
                b->baseMaxHp = b->baseCurrentHP = 1000000;
        for (int i = 0; i < turrets; ++i) BuildTurret(i, turrets, home);
        // Long enough for every turret to have reloaded once: shells and rockets are in flight.
        int warmUp = turrets > 0 ? 5 * 60 : 60;
        for (int i = 0; i < warmUp; ++i) world_.Frame(kFrame);
        ready_ = true;
    }

    bool ready() const { return ready_; }
    game::BattleData& battle() const { return *battle_; }

    static std::size_t Count(const game::ObjectList& list) {
        std::size_t n = 0;
        for (const auto& ref : list) n += ref ? 1 : 0;
        return n;
    }

private:
    // Turret i of n on a foundation of its own, as builders finish it: two rings, 10 and 20 units out.
    void BuildTurret(int i, int n, engine::Vector3 home) {
        game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
        bool inner = i % 2 == 0;
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        float distance = inner ? 10.0f : 20.0f;
        engine::SceneObject* object = world_.Instantiate(
            *catalogue->GetTurretFoundationPrefab(), {std::round(home.x + distance * std::cos(angle)),
                                                      std::round(home.y + distance * std::sin(angle)), 0});
        auto* foundation = object->GetComponent<game::TurretFoundation>();
        foundation->turretFoundationIsDiscovered = true;
        foundation->turretIsBought = true;
        foundation->selectedTurretID = i % 2;
        battle_->turretFoundationList.emplace_back(object);
        foundation->TryToTakeHealingFromBot(game::TurretData::turretMaxHP);
    }

    engine::World& world_;
    game::BattleData* battle_ = nullptr;
    bool ready_ = false;
};

}  // namespace bench
