#pragma once
// The game-over screen over the frozen battlefield: the difficulty, the score, the best score or
// "New high score!", and two ways out: a fresh battle on the same level, or the menus (the
// battlefield is cleared a moment later).
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class GameOverScript : public engine::Component {
public:
    void YesButtonClicked();
    void NoButtonClicked();
};

// Builds the hidden screen under 'panels', in front of every other panel, and fills the
// registry's game-over fields.
engine::SceneObject* BuildGameOverScreen(engine::World& world, engine::SceneObject* panels,
                                         NamesHolder& names);

}  // namespace game
