/*
 * Steers a rocket frame by frame until it is close to a remembered point, then spreads damage over
 * the bugs around it. Launch stores that point and arms the flight; Update refreshes it while the
 * target is still a bug, moves the rocket, and calls Explode when near. Both Update and Explode do
 * nothing unless isInitiated is set, so an unlaunched rocket stays still.
 */
#include "game/defences/rocket.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/world.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/helper_methods.h"
#include "game/core/object_search.h"
#include "game/core/unit_vector.h"
#include "game/defences/rocket_launcher.h"
#include "game/effects/graphics1.h"

namespace game {

void Rocket::Launch(engine::SceneObject* target) {
    targetObject = target;
    if (target) {
        engine::Vector3 at = target->transform().position();
        lastKnownTargetPoint = engine::Vector3{at.x, at.y, 0};
    }
    isInitiated = true;
}

void Rocket::Update() {
    if (!isInitiated) return;
    engine::SceneObject* target = targetObject.Get();
    const MainBugScript* bug = target ? target->GetComponent<MainBugScript>() : nullptr;
    // Tests maxHealth rather than current health, so a dead bug is followed for as long as its
    // object exists.
    if (bug && bug->maxHealth > 0) {
        engine::Vector3 at = target->transform().position();
        lastKnownTargetPoint = engine::Vector3{at.x, at.y, 0};
    }
    // Empty when Launch was given nullptr; the rocket then bursts where it stands.
    if (!lastKnownTargetPoint) {
        Explode();
        return;
    }
    engine::Vector3 here = transform().position();
    engine::Vector2 v{lastKnownTargetPoint->x - here.x, lastKnownTargetPoint->y - here.y};
    float distance = v.Magnitude();
    if (distance < kBurstDistance) {
        Explode();
        return;
    }
    if (const HelperMethods* helpers = HelperMethods::Instance())
        transform().SetEulerZ(-helpers->TransformDirectionToDegreesClockWise(v));
    // Never past the point: a long frame at high speed would otherwise leap over the burst
    // distance and swing to and fro around the target.
    float step = std::min(engine::Time::deltaTime() * kSpeed, distance);
    engine::Vector2 u = UnitVector(v);
    // Depth is kept as launched; the steering works in the map plane alone.
    transform().SetPosition({here.x + u.x * step, here.y + u.y * step, here.z});
}

void Rocket::Explode() {
    if (!isInitiated) return;
    // Cleared before any damage is dealt, so a second call to Explode returns at once.
    isInitiated = false;
    if (Graphics1* graphics = Graphics1::Instance()) graphics->ShowRocketExplosion(&gameObject());
    engine::Vector3 here = transform().position();
    int centreDamage = ShootingTurret::ShotDamage(RocketLauncher::kKind);
    int bugsHurt = 0;
    if (BattleData* battle = BattleData::Instance()) {
        // A bug's death may change the list; the burst goes through the bugs it found.
        const ObjectList snapshot = battle->GetEnemiesList();
        ForEachInList<MainBugScript>(snapshot, [&](MainBugScript& bug, engine::SceneObject& object) {
            float d = PlanarDistance(object.transform().position(), here);
            if (!(d < kBlastRadius)) return;
            // Falls off linearly and truncates: with 8 at the centre, a bug 3 units away takes 4
            // and one 5.5 units away takes 0.
            int damage = std::max(
                0, static_cast<int>(static_cast<float>(centreDamage) * (kBlastRadius - d) / kBlastRadius));
            int before = bug.thisBugCurrentHealth;
            bug.TryToTakeDamage(damage, nullptr);
            // Counts a bug only if its health fell, so a hit truncated to 0 stays out of the
            // event.
            if (bug.thisBugCurrentHealth < before) ++bugsHurt;
        });
    }
    BattleEvents::Emit("rocketHit", {{"x", here.x}, {"y", here.y}, {"bugs", bugsHurt}});
    world().Destroy(&gameObject());
}

}  // namespace game
