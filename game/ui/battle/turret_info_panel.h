#pragma once
// The information panel of a turret kind: its name, picture and description, and a close
// button. Whoever opens it fills it and stops the battle; closing it restores the speed.
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

// Builds the hidden panel under 'panels' and fills the registry's fields for it.
engine::SceneObject* BuildTurretInfoPanel(engine::World& world, engine::SceneObject* panels,
                                          NamesHolder& names);

}  // namespace game
