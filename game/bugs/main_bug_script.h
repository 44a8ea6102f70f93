#pragma once
// Common part of every bug: identity, health, state. Level creation and the wave generators
// make bugs from templates and call Initiate. Targeting, damage, death and the kinds' state
// machines come with the bug work, which fills and derives from this class.
#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/bugs/main_bug_movement.h"

namespace game {

class MainBugScript : public engine::Component {
public:
    enum class BugState : int {
        SLEEPING = 0,
        MOVEMENT_TEST = 1,
        FLYING = 2,
        MOVING_TO_BASE = 3,
        MOVING_TO_ROBOT = 4,
        ROTATING_TO_ROBOT = 5,
        ROTATING_TO_TRAP = 6,
        MOVING_TO_TRAP = 7,
        ATTACKING_TRAP = 8,
        FIGHTING_ROBOTS = 9,
        ATTACKING_BASE = 10,
        EXPLODING = 11,
        BEING_DEAD = 12,
    };
    enum class BugAttackPriority : int { BASE = 0, ROBOTS = 1 };

    // Template number: "Prefabs/Bugs/Bug<bugID>Prefab".
    int bugID = 0;
    std::int64_t bugUniqueNumber = 0;
    int maxHealth = 1;
    int thisBugAttack = 1;
    int energyAfterDeath = 1;
    engine::Ref<MainBugMovement> thisBugMainMovement;
    engine::Ref<engine::SceneObject> targetBase;
    engine::Ref<engine::SceneObject> targetRobot;
    float waypointDistance = 4;
    int thisBugCurrentHealth = 0;
    engine::Color thisBugColor{0.9098039f, 0.26666668f, 0.26666668f, 1.0f};
    bool thisBugWasDiscovered = false;
    float discoveredPingTimer = 0;
    bool thisbugHasAttackedABase = false;
    BugAttackPriority thisBugAttackPriority = BugAttackPriority::BASE;
    float timeThisBugIsAlive = 0;

    BugState ThisBugState() const { return thisBugState; }
    void SetThisBugState(BugState state) { thisBugState = state; }

    // Set-up after creation; each kind runs this base part first.
    virtual void Initiate();

protected:
    BugState thisBugState = BugState::MOVING_TO_BASE;

private:
    [[maybe_unused]] float checkIfUndeadTimer = 3;  // read by the bugs' behaviour, still to come
};

}  // namespace game
