/*
 * Runs a standing trap from its arming to its blast. The fuse is kept on the foundation, as
 * timeUntilExplosion, while attackTimer here holds the burning time left from a bite. Update takes
 * that time off the fuse and calls Explode when the fuse is spent; Explode hurts the bugs in
 * reach, clears the foundation's flags and destroys the trap's object. The foundation reference
 * must be set before ArmWith runs, or the fuse is not filled.
 */
#include "game/defences/trap.h"

#include <algorithm>
#include <vector>

#include "engine/time.h"
#include "engine/world.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/defences/trap_foundation.h"
#include "game/effects/graphics1.h"

namespace game {

void Trap::Initiate() {
    engine::Vector3 at = transform().position();
    thisPositionV3 = {at.x, at.y, 0};
}

void Trap::ArmWith(float fullFuseSeconds, float damageShare) {
    if (TrapFoundation* foundation = thisTrapFoundation.Get())
        foundation->timeUntilExplosion = fullFuseSeconds;
    explosionDamagePercent = damageShare;
}

void Trap::Update() {
    const float dt = engine::Time::deltaTime();
    const float spin = attackTimer > 0 ? kBittenSpinDegreesPerSecond : kIdleSpinDegreesPerSecond;
    transform().SetLocalEulerZ(transform().localEulerZ() - spin * dt);
    TrapFoundation* foundation = thisTrapFoundation.Get();
    if (attackTimer > 0) {
        // A bite burns its tenth of a second of fuse and no more, however long the frame.
        const float burn = std::min(dt, attackTimer);
        attackTimer -= dt;
        if (foundation) foundation->timeUntilExplosion -= burn;
        // After a frame of 0.25 s with 0.1 left, burn is 0.1 and the timer stands at -0.15; it
        // goes back to 0, which means not bitten.
        if (attackTimer < 0) attackTimer = 0;
    }
    // Tested outside the bite, so a fuse already at 0 sets the trap off without another bite.
    if (foundation && foundation->timeUntilExplosion <= 0) Explode();
}

void Trap::Explode() {
    if (exploded) return;
    exploded = true;
    if (Graphics1* graphics = Graphics1::Instance()) graphics->ShowBaseExplosionForThisBase(&gameObject());
    ShowKindBurst();
    // Taken before any damage: the bugs caught are those in reach at the moment of the blast.
    std::vector<engine::SceneObject*> caught;
    if (BattleData* battle = BattleData::Instance()) {
        caught = CollectInList<MainBugScript>(
            battle->GetEnemiesList(), [this](const MainBugScript&, const engine::SceneObject& object) {
                // Strictly less: a bug at exactly 6 is spared.
                return PlanarDistance(object.transform().position(), thisPositionV3) < kExplosionRadius;
            });
    }
    for (engine::SceneObject* object : caught) {
        MainBugScript* bug = object->GetComponent<MainBugScript>();
        // A share of what the bug has left, rounded down: a trap alone never kills.
        const float share = static_cast<float>(bug->thisBugCurrentHealth) * explosionDamagePercent;
        // With 75 health and a share of 0.5 the bug takes 37; with 1 health it takes 0. The max
        // turns a negative product into no damage.
        bug->TryToTakeDamage(std::max(0, static_cast<int>(share)), nullptr);
        DoOtherExplosionEffect(*object);
    }
    TrapFoundation* foundation = thisTrapFoundation.Get();
    if (foundation) {
        foundation->trapIsBuilt = false;
        foundation->trapIsBought = false;
        foundation->buyTrapSignIsShown = false;
        foundation->thisTrapObject.Reset();
        // Back to 0, or the next healing would find the hit points at the maximum and build a new
        // trap at once.
        foundation->thisTrapCurrentHP = 0;
        BattleEvents::Emit("trapExploded", {{"column", foundation->thisTrapFoundationColumn},
                                            {"row", foundation->thisTrapFoundationRow},
                                            {"kind", foundation->selectedTrapID},
                                            {"bugs", static_cast<int>(caught.size())}});
    }
    world().Destroy(&gameObject());
}

void Trap::DoOtherExplosionEffect(engine::SceneObject&) {}

void Trap::ShowKindBurst() {
    if (kindBurstPrefabPath.empty()) return;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* burst =
        catalogue ? catalogue->GetThisPrefab(kindBurstPrefabPath, kindBurstPrefabPath) : nullptr;
    if (!burst) return;
    // The template's own depth offset places it over or under the bugs; its clip removes it.
    engine::Vector3 here = transform().position();
    // Given the battle items holder and not the trap, whose object is destroyed at the end of
    // Explode.
    world().Instantiate(*burst, here, {}, RegistryHolder(&NamesHolder::battleScreenItemsHolder));
}

}  // namespace game
