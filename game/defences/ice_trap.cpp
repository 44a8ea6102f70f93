/*
 * Arms the shared trap with the ice fuse and blast share, and adds a lasting slow-down and a tint
 * to a bug it is given.
 */
#include "game/defences/ice_trap.h"

#include "engine/render/sprite_renderer.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/trap_data.h"

namespace game {

void IceTrap::Initiate() {
    Trap::Initiate();
    ArmWith(TrapData::iceTrapStartingTimeUntilExplosionInSeconds, TrapData::explosionDamagepercentIce);
}

void IceTrap::DoOtherExplosionEffect(engine::SceneObject& bug) {
    const MainBugScript* script = bug.GetComponent<MainBugScript>();
    MainBugMovement* movement = script ? script->thisBugMainMovement.Get() : nullptr;
    if (!movement) return;
    // Assigned rather than scaled, so a second ice blast leaves the speed at 0.4.
    movement->maxSpeed = kSlowedBugSpeed;
    ShowThatThisBugIsSlowed(bug);
}

// Changes only the colour, not the speed, so repeating it has no further effect.
void IceTrap::ShowThatThisBugIsSlowed(engine::SceneObject& bug) {
    const MainBugScript* script = bug.GetComponent<MainBugScript>();
    const MainBugMovement* movement = script ? script->thisBugMainMovement.Get() : nullptr;
    engine::SpriteRenderer* renderer = movement ? movement->thisBugSpriteRenderer.Get() : nullptr;
    if (renderer) renderer->SetColor(kFrostTint);
}

}  // namespace game
