#include "game/defences/trap.h"

namespace game {

void Trap::Initiate() {
    engine::Vector3 at = transform().position();
    thisPositionV3 = {at.x, at.y, 0};
}

void Trap::Explode() {}

void Trap::DoOtherExplosionEffect(engine::SceneObject&) {}

void Trap::Update() {}

}  // namespace game
