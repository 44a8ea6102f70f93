#pragma once
// The robot production panel at the bottom of the battle screen: it slides up for the selected
// base with one button per robot kind. Level creation places it below the view.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class BotProductionPanel : public engine::Component {
public:
    bool panelIsShown = false;
};

// Builds the panel under 'panels' and fills the registry's fields for it.
engine::SceneObject* BuildBotProductionPanel(engine::World& world, engine::SceneObject* panels,
                                             NamesHolder& names);

}  // namespace game
