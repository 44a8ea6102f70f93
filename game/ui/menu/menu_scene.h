#pragma once
// Builds the menus of the one scene: the screens and panels under a holder that hangs under the
// camera, the black fade, the dust, and last the screen manager, whose start-up shows the last
// menu screen.
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/ui/menu/link_targets.h"

namespace game {

class NamesHolder;

void BuildMenuScreens(engine::World& world, engine::SceneObject* camera, NamesHolder& names,
                      const LinkTargets& links);

}  // namespace game
