#include "game/defences/turret.h"

#include "game/core/object_search.h"

namespace game {

void Turret::Initiate() {
    engine::Vector3 at = transform().position();
    thisPositionV3 = {at.x, at.y, 0};
}

bool Turret::TrueIfEnemyIsClose(float distance, const engine::SceneObject& enemy) const {
    return PlanarDistance(enemy.transform().position(), thisPositionV3) < distance;
}

}  // namespace game
