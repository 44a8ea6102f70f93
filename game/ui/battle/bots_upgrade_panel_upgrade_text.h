#pragma once
// The upgrades button of the top panel: its label turns to the upgrade colour while the ore
// held pays for some upgrade.
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

// Builds the button under the top panel and fills the registry's fields for it.
engine::SceneObject* BuildUpgradesButton(engine::World& world, engine::SceneObject* topPanel,
                                         NamesHolder& names);

}  // namespace game
