#include "game/level/stress_battle.h"

#include <cmath>

#include "engine/random.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/turret_data.h"
#include "game/core/z_positions.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"

namespace game {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

StressBattle::StressBattle(engine::World& world, int turrets, std::uint64_t seed) : world_(world) {
    engine::Random::InitState(seed);
    BuildGameScene(world_, FirstScreen::BATTLE);
    const int creation = CreateLevelAndRunUntilReady(world_, 0, 0, kFrame);
    if (creation < 0) return;
    setUpFrames_ = creation;
    battle_ = BattleData::Instance();
    // A colony this large has upgraded every kind to the top.
    battle_->levelOfThisBot = {4, 4, 4, 4, 4};
    auto* base = battle_->baseList.front()->GetComponent<BaseScript>();
    for (int i = 0; i < kStressRobots; ++i) base->PlaceRobotOfThisType(i % 5);
    // They spread out and lift the clouds before the bugs come.
    Frames(20 * 60);
    engine::Vector3 home = base->transform().position();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    for (int i = 0; i < kStressBugs; ++i) {
        int id = kStressBugKinds[static_cast<std::size_t>(i) % kStressBugKinds.size()];
        float angle = engine::Random::Range(0.0f, 6.2831853f);
        float distance = engine::Random::Range(8.0f, 30.0f);
        engine::SceneObject* bug = world_.Instantiate(
            *catalogue->GetBugPrefabWithThisID(id),
            {home.x + distance * std::cos(angle), home.y + distance * std::sin(angle), ZPositions::bugsZ});
        auto* logic = bug->GetComponent<MainBugScript>();
        logic->Initiate();
        logic->bugID = id;
        battle_->AddToEnemiesList(bug);
    }
    // A base under that many bugs would fall in seconds; this measures the fight, not the end.
    for (const auto& ref : battle_->baseList)
        if (auto* b = ref ? ref->GetComponent<BaseScript>() : nullptr)
            b->baseMaxHp = b->baseCurrentHP = 1000000;
    for (int i = 0; i < turrets; ++i) BuildTurret(i, turrets, home);
    // Long enough for every turret to have reloaded once: shells and rockets are in flight.
    Frames(turrets > 0 ? 5 * 60 : 60);
    ready_ = true;
}

std::size_t StressBattle::Count(const ObjectList& list) {
    std::size_t n = 0;
    for (const auto& ref : list) n += ref ? 1 : 0;
    return n;
}

void StressBattle::Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Frame(kFrame);
    setUpFrames_ += count;
}

// Turret i of n on a foundation of its own, as builders finish it: two rings, 10 and 20 units out.
void StressBattle::BuildTurret(int i, int n, engine::Vector3 home) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    bool inner = i % 2 == 0;
    float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    float distance = inner ? 10.0f : 20.0f;
    engine::SceneObject* object = world_.Instantiate(*catalogue->GetTurretFoundationPrefab(),
                                                     {std::round(home.x + distance * std::cos(angle)),
                                                      std::round(home.y + distance * std::sin(angle)), 0});
    auto* foundation = object->GetComponent<TurretFoundation>();
    foundation->turretFoundationIsDiscovered = true;
    foundation->turretIsBought = true;
    foundation->selectedTurretID = i % 2;
    battle_->turretFoundationList.emplace_back(object);
    foundation->TryToTakeHealingFromBot(TurretData::turretMaxHP);
}

}  // namespace game
