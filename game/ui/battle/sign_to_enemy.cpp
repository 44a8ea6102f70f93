/*
 * Limits the shared sign steps to living, discovered bugs, finding the bug's script on first use.
 * A bug already dead at creation gets no sign object.
 */
#include "game/ui/battle/sign_to_enemy.h"

#include "game/bugs/main_bug_script.h"
#include "game/core/z_positions.h"

namespace game {

void SignToEnemy::Initiate() {
    thisBugScript = GetComponent<MainBugScript>();
    isInitiated = true;
}

void SignToEnemy::CreateSignObject() {
    if (!isInitiated) Initiate();
    const MainBugScript* bug = thisBugScript.Get();
    if (!bug || bug->IsDead() || bug->thisBugCurrentHealth <= 0) return;
    SignToObject::CreateSignObject();
}

void SignToEnemy::Update() {
    if (!isInitiated) Initiate();
    const MainBugScript* bug = thisBugScript.Get();
    // Skipping the whole shared step leaves the sign's visibility, place and opacity as they last
    // were.
    if (!bug || !bug->thisBugWasDiscovered) return;
    SignToObject::Update();
}

void SignToEnemy::PlaceSignObject(engine::Vector2 cameraPosV2, engine::Vector2 directionToTargetObjectV2) {
    PlaceSignAtDepth(cameraPosV2, directionToTargetObjectV2, ZPositions::signToBugsZ);
}

}  // namespace game
