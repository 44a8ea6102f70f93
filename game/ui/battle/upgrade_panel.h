#pragma once
// The two upgrade panels (robot kinds and production speed; turret kinds), hidden until opened.
// For now they carry the ore count the battle state keeps in step; their rows and buttons come
// with the upgrades work.
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

void BuildUpgradePanels(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
