#include "game/effects/explosions.h"

namespace game {

void ShowBaseExplosionForThisBase(engine::SceneObject&) {}

void ShowRocketExplosion(engine::SceneObject&) {}

}  // namespace game
