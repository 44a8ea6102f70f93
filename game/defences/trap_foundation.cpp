#include "game/defences/trap_foundation.h"

namespace game {

void TrapFoundation::TryToTakeDamageFromBug() {
    engine::SceneObject* trap = thisTrapObject.Get();
    if (!trap) return;
    // The trap work sets the Trap component's attackTimer to 0.1 s here (a bite restarts it).
}

}  // namespace game
