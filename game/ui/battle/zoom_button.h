#pragma once
// The button that resets the zoom; shown whenever the zoom is not 1. Its tap comes with the
// camera controls.
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

engine::SceneObject* BuildZoomButton(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
