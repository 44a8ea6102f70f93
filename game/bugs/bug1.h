#pragma once
// The standard bug: marches on the nearest live base and bites it once a second, turns on a
// robot that hurts it while it marches, and leaves its march for a built trap it passes near.
// Bug2 is the same bug that also leaves a base it is biting to fight back.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/bugs/main_bug_script.h"

namespace game {

class Bug1 : public MainBugScript {
public:
    // The trap search runs every this many times the battle's ping coefficient, seconds.
    static constexpr float kTrapPingFactor = 0.1f;
    // A built trap closer than this, world units, draws a marching bug.
    static constexpr float kTrapAttractionDistance = 14;

    Bug1() = default;

    void Initiate() override;
    // The trap search while marching, then the common step.
    void Update() override;
    void ThisMovementInsructionsWereCompleted() override;

    void PingForTrap();
    // The first trap foundation in list order (not the nearest) that is built, holds a trap and
    // lies closer than kTrapAttractionDistance; nullptr when there is none.
    engine::SceneObject* GetTrapThatIsClose() const;
    // One bite on the trap, then the next completion a second later whatever the state then, unless
    // the bug has died.
    void AttackTrapAndWait();

protected:
    explicit Bug1(BugAttackPriority startingPriority) : startingAttackPriority(startingPriority) {}

private:
    engine::Routine CompleteAfterTrapBite();
    // targetTrap exists and its foundation still holds a trap.
    bool TargetTrapHoldsATrap() const;

    BugAttackPriority startingAttackPriority = BugAttackPriority::BASE;
    float pingFortrapTimer = 0;
    // The trap foundation the bug goes for.
    engine::Ref<engine::SceneObject> targetTrap;
};

}  // namespace game
