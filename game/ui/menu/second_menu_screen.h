#pragma once
// The second menu screen: the buttons of levels 4 and 5 and the way back to the first three.
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

engine::SceneObject* BuildSecondMenuScreen(engine::World& world, engine::SceneObject* holder,
                                           NamesHolder& names);

}  // namespace game
