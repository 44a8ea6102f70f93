// Traps in a real battle of level 0: foundations put where a test wants them, built as builders
// build them, and bugs from the templates, held still unless a test lets one walk and bite.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/render/sprite_renderer.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/trap_data.h"
#include "game/defences/fire_trap.h"
#include "game/defences/ice_trap.h"
#include "game/defences/shield_trap.h"
#include "game/defences/trap.h"
#include "game/defences/trap_foundation.h"
#include "game/level/battle_fixture.h"

namespace {

using engine::Vector3;
using game::MainBugScript;
using game::Trap;
using game::TrapFoundation;

constexpr int kIce = 0, kFire = 1, kShield = 2;
// Far from the bases and from one another.
constexpr Vector3 kHere{-30.5f, -20.5f, 0};

class TrapField : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        ClearBugs();
        Battle().coefficientForPingTime = 1;
        events.events.clear();
    }

    // A discovered trap foundation at a point, bought for the kind and built to full as builders
    // would build it.
    TrapFoundation* AddArmedTrap(int kind, Vector3 at = kHere) {
        engine::SceneObject* object =
            world->Instantiate("Prefabs/Traps/TrapFoundationPrefab", {at.x, at.y, -0.1f});
        auto* foundation = object ? object->GetComponent<TrapFoundation>() : nullptr;
        if (!foundation) return nullptr;
        Battle().trapFoundationList.emplace_back(object);
        foundation->trapFoundationIsDiscovered = true;
        foundation->trapIsBought = true;
        foundation->BuildTrapWithThisID(kind);
        foundation->TryToTakeHealingFromBot(game::TrapData::trapMaxHealth);
        return foundation;
    }
    static Trap* TrapOn(const TrapFoundation& foundation) {
        engine::SceneObject* object = foundation.thisTrapObject.Get();
        return object ? object->GetComponent<Trap>() : nullptr;
    }

    // A discovered bug from the template of bug 10, in the enemies list; still unless it may walk.
    MainBugScript* AddBug(Vector3 at, int health, bool walks = false) {
        const engine::Template* prefab = game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(10);
        engine::SceneObject* object = prefab ? world->Instantiate(*prefab, {at.x, at.y, -0.2f}) : nullptr;
        auto* bug = object ? object->GetComponent<MainBugScript>() : nullptr;
        if (!bug) return nullptr;
        bug->Initiate();
        bug->maxHealth = bug->thisBugCurrentHealth = health;
        bug->thisBugWasDiscovered = true;
        if (!walks) bug->thisBugMainMovement->SetEnabled(false);
        Battle().AddToEnemiesList(object);
        return bug;
    }

    void RunSeconds(float seconds, float frame = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) world->Frame(frame);
    }

    game::RecordingEventSink events;
};

TEST_F(TrapField, EachKindIsMadeOnItsFoundationWithItsFuseAndShare) {
    const struct {
        int kind;
        const std::type_info& type;
        float fuse, share;
    } cases[] = {
        {kIce, typeid(game::IceTrap), 7, 0.3f},
        {kFire, typeid(game::FireTrap), 7, 0.75f},
        {kShield, typeid(game::ShieldTrap), 60, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TrapFoundation* foundation =
            AddArmedTrap(c.kind, kHere + Vector3{static_cast<float>(c.kind) * 20, 0, 0});
        ASSERT_NE(foundation, nullptr);
        Trap* trap = TrapOn(*foundation);
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(typeid(*trap), c.type);
        EXPECT_FLOAT_EQ(foundation->timeUntilExplosion, c.fuse);
        EXPECT_FLOAT_EQ(trap->explosionDamagePercent, c.share);
        // Its picture, drawn under the bugs that share its depth.
        auto* picture = trap->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->sprite(), nullptr);
        EXPECT_LT(picture->sortingOrder, 0);
    }
}

TEST_F(TrapField, TurnsClockwiseAndSlowerWhileBitten) {
    TrapFoundation* foundation = AddArmedTrap(kShield);
    ASSERT_NE(foundation, nullptr);
    Trap* trap = TrapOn(*foundation);
    RunSeconds(1);
    EXPECT_NEAR(trap->transform().localEulerZ(), -10, 0.3f);
    const float before = trap->transform().localEulerZ();
    for (int frame = 0; frame < 60; ++frame) {
        foundation->TryToTakeDamageFromBug();
        world->Frame(1.0f / 60.0f);
    }
    EXPECT_NEAR(trap->transform().localEulerZ() - before, -3, 0.3f);
}

// A bite sets the burn to a tenth of a second; it does not add to a burn still running, and it
// burns no more than that however long the frame.
TEST_F(TrapField, EachBiteBurnsATenthOfASecondOfFuse) {
    const struct {
        const char* what;
        int bitesAtOnce;
        int rounds;  // of bites, half a second apart
        float frame;
        float burnt;
    } cases[] = {
        {"three bugs in one frame", 3, 1, 1.0f / 60.0f, 0.1f},
        {"three bites apart", 1, 3, 1.0f / 60.0f, 0.3f},
        {"one long frame", 1, 1, 1.0f / 3.0f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrapFoundation* foundation = AddArmedTrap(kShield);
        ASSERT_NE(foundation, nullptr);
        for (int round = 0; round < c.rounds; ++round) {
            for (int bite = 0; bite < c.bitesAtOnce; ++bite) foundation->TryToTakeDamageFromBug();
            RunSeconds(0.5f, c.frame);
        }
        EXPECT_NEAR(60 - foundation->timeUntilExplosion, c.burnt, 0.02f);
        EXPECT_EQ(TrapOn(*foundation)->attackTimer, 0);
        world->Destroy(&foundation->gameObject());
        world->FlushDestroyed();
    }
}

TEST_F(TrapField, AShieldTrapBittenByOneBugHoldsForAboutSixHundredBites) {
    TrapFoundation* foundation = AddArmedTrap(kShield);
    ASSERT_NE(foundation, nullptr);
    int bites = 0;
    while (foundation->trapIsBuilt && bites < 1000) {
        foundation->TryToTakeDamageFromBug();
        ++bites;
        world->Frame(0.1f);
    }
    EXPECT_NEAR(bites, 600, 2);
}

// The share is of the health the bug has left, rounded down: no trap kills by itself.
TEST_F(TrapField, TheExplosionTakesTheKindsShareOfWhatEachBugNearItHasLeft) {
    const struct {
        int kind;
        int healthyBugLeft;  // of 40
    } cases[] = {{kIce, 28}, {kFire, 10}, {kShield, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Vector3 at = kHere + Vector3{static_cast<float>(c.kind) * 25, 0, 0};
        TrapFoundation* foundation = AddArmedTrap(c.kind, at);
        ASSERT_NE(foundation, nullptr);
        MainBugScript* healthy = AddBug(at + Vector3{2, 0, 0}, 40);
        MainBugScript* weak = AddBug(at + Vector3{0, -5.9f, 0}, 1);
        MainBugScript* outOfReach = AddBug(at + Vector3{0, 6, 0}, 40);
        ASSERT_TRUE(healthy && weak && outOfReach);
        events.events.clear();
        TrapOn(*foundation)->Explode();
        EXPECT_EQ(healthy->thisBugCurrentHealth, c.healthyBugLeft);
        EXPECT_EQ(weak->thisBugCurrentHealth, 1);
        EXPECT_FALSE(weak->IsDead());
        EXPECT_EQ(outOfReach->thisBugCurrentHealth, 40);
        const auto exploded = events.OfType("trapExploded");
        ASSERT_EQ(exploded.size(), 1u);
        EXPECT_EQ(exploded[0]->IntOr("kind", -1), c.kind);
        EXPECT_EQ(exploded[0]->IntOr("bugs", -1), 2);
        for (MainBugScript* bug : {healthy, weak, outOfReach}) world->Destroy(&bug->gameObject());
        Battle().GetEnemiesList().clear();
        world->FlushDestroyed();
    }
}

TEST_F(TrapField, AnIceTrapLeavesEveryBugItCaughtSlowedAndFrosted) {
    TrapFoundation* foundation = AddArmedTrap(kIce);
    ASSERT_NE(foundation, nullptr);
    MainBugScript* caught = AddBug(kHere + Vector3{3, 0, 0}, 40, true);
    MainBugScript* weak = AddBug(kHere + Vector3{-3, 0, 0}, 1, true);
    MainBugScript* missed = AddBug(kHere + Vector3{0, 7, 0}, 40, true);
    ASSERT_TRUE(caught && weak && missed);
    const float usualSpeed = missed->thisBugMainMovement->maxSpeed;
    ASSERT_NE(usualSpeed, game::IceTrap::kSlowedBugSpeed);
    TrapOn(*foundation)->Explode();
    RunSeconds(5);
    // A bug that took nothing is slowed all the same.
    for (MainBugScript* bug : {caught, weak}) {
        EXPECT_FLOAT_EQ(bug->thisBugMainMovement->maxSpeed, 0.4f);
        EXPECT_EQ(bug->thisBugMainMovement->thisBugSpriteRenderer->color(), game::IceTrap::kFrostTint);
        EXPECT_FLOAT_EQ(bug->GetThisBugSaveLoad().maxSpeed, 0.4f);
    }
    EXPECT_FLOAT_EQ(missed->thisBugMainMovement->maxSpeed, usualSpeed);
    EXPECT_EQ(missed->thisBugMainMovement->thisBugSpriteRenderer->color(), engine::Color{});
}

// A real bug: it finds the armed trap on its march, bites it once a second until the fuse is
// burnt, then marches on a base; the foundation is for sale again, and the kind's burst shows
// and goes.
TEST_F(TrapField, ABugBitesAFireTrapUntilItGoesOffAndTheFoundationIsForSaleAgain) {
    TrapFoundation* foundation = AddArmedTrap(kFire);
    ASSERT_NE(foundation, nullptr);
    foundation->thisTrapFoundationColumn = 25;
    foundation->thisTrapFoundationRow = 35;
    const engine::Ref<engine::SceneObject> trapObject = foundation->thisTrapObject;
    MainBugScript* bug = AddBug(kHere + Vector3{3, 3, 0}, 40, true);
    ASSERT_NE(bug, nullptr);
    float seconds = 0;
    while (foundation->trapIsBuilt && seconds < 120) {
        world->Frame(1.0f / 30.0f);
        seconds += 1.0f / 30.0f;
    }
    ASSERT_FALSE(foundation->trapIsBuilt);
    // About 70 bites of a tenth of a second, a second apart, after the walk there.
    EXPECT_GT(seconds, 69);
    EXPECT_LT(seconds, 80);
    EXPECT_EQ(bug->thisBugCurrentHealth, 10);

    EXPECT_TRUE(foundation->trapFoundationIsDiscovered);
    EXPECT_FALSE(foundation->trapIsBought);
    EXPECT_FALSE(foundation->buyTrapSignIsShown);
    EXPECT_EQ(foundation->thisTrapCurrentHP, 0);
    EXPECT_FALSE(foundation->thisTrapObject);
    world->FlushDestroyed();
    EXPECT_FALSE(trapObject) << "the trap's object is destroyed";
    const auto exploded = events.OfType("trapExploded");
    ASSERT_EQ(exploded.size(), 1u);
    EXPECT_EQ(exploded[0]->IntOr("bugs", -1), 1);
    EXPECT_EQ(exploded[0]->IntOr("column", -1), 25);
    EXPECT_EQ(exploded[0]->IntOr("row", -1), 35);

    auto burstsShown = [] {
        int count = 0;
        engine::SceneObject* holder = game::RegistryHolder(&game::NamesHolder::battleScreenItemsHolder);
        for (engine::SceneObject* child : holder->transform().children())
            if (child->name() == "FireTrapBurst(Clone)") ++count;
        return count;
    };
    EXPECT_EQ(burstsShown(), 1);
    // A second after its last bite the bug finds no trap there any more.
    RunSeconds(1.1f);
    EXPECT_EQ(burstsShown(), 0);
    EXPECT_EQ(bug->ThisBugState(), MainBugScript::BugState::MOVING_TO_BASE);

    // Built again, it is a fresh trap with a full fuse.
    foundation->trapIsBought = true;
    foundation->TryToTakeHealingFromBot(game::TrapData::trapMaxHealth);
    ASSERT_NE(TrapOn(*foundation), nullptr);
    EXPECT_FLOAT_EQ(foundation->timeUntilExplosion, 7);
}

}  // namespace
