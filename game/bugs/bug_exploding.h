#pragma once
// The exploding bug: marches on the nearest live base like a standard bug, but on reaching it,
// or on facing a robot that hurt it on the way, it blows up instead of biting, hurting bases
// and robots within kExplosionRadius, and lies dead 0.4 s later.
#include "engine/routine.h"
#include "game/bugs/main_bug_script.h"

namespace game {

class BugExploding : public MainBugScript {
public:
    // World units; the damage falls off linearly to nothing at this distance.
    static constexpr float kExplosionRadius = 5;
    // Seconds from the start of the explosion to the damage, and to the body.
    static constexpr float kDamageDelaySeconds = 0.3f;
    static constexpr float kDeathDelaySeconds = 0.4f;

    void Initiate() override;
    void ThisMovementInsructionsWereCompleted() override;

    void Explode();
    // Every base within the radius takes trunc(attack x (radius - d) / radius), whatever its state.
    void DealExplosionDamageToBases();
    // Every live robot within the radius likewise; for a defender the strength is half its
    // current health (at least 1) instead of the attack, so one explosion never takes more
    // than half of a defender's health.
    void DealExplosionDamageToRobots();

private:
    // Dealt even if the bug is killed meanwhile: the blast has already started.
    engine::Routine DealDamageToBasesAndRobotsAfterDelay(float delay);
    engine::Routine SwitchToDeadAfterDelay(float delay);
};

}  // namespace game
