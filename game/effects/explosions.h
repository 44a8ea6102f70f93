#pragma once
// The explosions of the battle: one function per kind, each making its effect at the object.
#include "engine/scene_object.h"

namespace game {

// A base, a turret destroyed from its panel, a trap going off.
void ShowBaseExplosionForThisBase(engine::SceneObject& object);
// A rocket reaching its target.
void ShowRocketExplosion(engine::SceneObject& rocket);

}  // namespace game
