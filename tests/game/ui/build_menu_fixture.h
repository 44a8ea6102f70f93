#pragma once
// A level 1 battle (three bases, four turret foundations) with one trap foundation added beside
// them, its events recorded, and helpers to put a base or foundation up for sale and to find
// the bubbles, menus and bars of buying.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/level/battle_fixture.h"
#include "game/ui/battle/choose_trap_panel.h"
#include "game/ui/battle/choose_turret_panel.h"
#include "game/ui/battle/hit_points_progress_bar.h"
#include "game/ui/battle/price_bubble.h"
#include "game/ui/battle/turret_panel.h"

namespace game_test {

class BuildMenuFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(1);
        // Level 1 has no trap foundations: one of the template's own, as level creation makes them.
        engine::SceneObject* trap = world->Instantiate(
            *game::PrefabsAndTextures::Instance()->GetTrapFoundationPrefab(), {6.5f, 3.5f, -0.1f});
        Battle().trapFoundationList.push_back(trap);
        events.events.clear();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        BattleFixture::TearDown();
    }

public:
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world->Frame(seconds);
    }
    game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    game::TurretFoundation& Turret(int n) {
        auto* f = game::NthInList<game::TurretFoundation>(Battle().turretFoundationList, n);
        EXPECT_TRUE(f) << "no turret foundation " << n;
        return *f;
    }
    game::TrapFoundation& Trap() {
        return *game::NthInList<game::TrapFoundation>(Battle().trapFoundationList, 0);
    }
    game::ChooseTurretPanel& TurretMenu() {
        return *Names().chooseWhatTurretToBuildtPanel->GetComponent<game::ChooseTurretPanel>();
    }
    game::ChooseTrapPanel& TrapMenu() {
        return *Names().chooseWhatTrapToBuildtPanel->GetComponent<game::ChooseTrapPanel>();
    }
    game::TurretPanel& Panel() { return *Names().battleScreenTurretPanel->GetComponent<game::TurretPanel>(); }

    // The bubble over the object, once shown; nullptr before (or after it went).
    game::PriceBubble* BubbleOver(const engine::Component& owner) {
        engine::Vector3 at = owner.transform().position();
        for (engine::SceneObject* sign : Names().battleScreenItemsSignsHolder->transform().children()) {
            auto* bubble = sign->GetComponent<game::PriceBubble>();
            engine::Vector3 p = sign->transform().position();
            if (bubble && std::fabs(p.x - at.x) < 1e-3f && std::fabs(p.y - at.y - 2) < 1e-3f) return bubble;
        }
        return nullptr;
    }
    // Discovered with no bug near, the owner shows its bubble at its first look (within a second).
    game::PriceBubble& ForSale(engine::Component& owner) {
        if (auto* base = dynamic_cast<game::BaseScript*>(&owner)) base->baseIsDiscovered = true;
        if (auto* turret = dynamic_cast<game::TurretFoundation*>(&owner))
            turret->turretFoundationIsDiscovered = true;
        if (auto* trap = dynamic_cast<game::TrapFoundation*>(&owner)) trap->trapFoundationIsDiscovered = true;
        for (int i = 0; i < 80 && !BubbleOver(owner); ++i) world->Frame(1.0f / 60);
        game::PriceBubble* bubble = BubbleOver(owner);
        EXPECT_TRUE(bubble) << "no bubble";
        return *bubble;
    }
    // The build-or-repair bar hung under the object, or nullptr.
    game::HitPointsProgressBar* BarUnder(const engine::Component& owner) {
        for (engine::SceneObject* child : owner.transform().children())
            if (auto* bar = child->GetComponent<game::HitPointsProgressBar>()) return bar;
        return nullptr;
    }
    // A battle running at speed 2, as the player chose it.
    void RunAtSpeedTwo() {
        Battle().timeScale = 2;
        engine::Time::SetTimeScale(2);
    }

    game::RecordingEventSink events;
};

}  // namespace game_test
