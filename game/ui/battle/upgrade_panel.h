#pragma once
// The two upgrade panels (robot kinds and production speed; turret kinds), hidden until opened.
// For now each carries its title, the ore count the battle state keeps in step, and a close
// button that gives the battle its speed back; their rows come with the upgrades work.
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

void BuildUpgradePanels(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
