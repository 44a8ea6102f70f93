#pragma once
// Builds the one scene the game runs in: the registry and the objects it names.
#include "engine/world.h"

namespace game {

// Creates the registry (NamesHolder) and the scene objects it refers to in the given world.
void BuildGameScene(engine::World& world);

}  // namespace game
