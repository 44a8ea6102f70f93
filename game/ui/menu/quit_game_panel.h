#pragma once
// Asks whether to quit the game, over the main menu.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class QuitGamePanel : public engine::Component {
public:
    void OKClicked();
    void CancelClicked();
};

engine::SceneObject* BuildQuitGamePanel(engine::World& world, engine::SceneObject* holder,
                                        NamesHolder& names);

}  // namespace game
