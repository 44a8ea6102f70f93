#pragma once
// Asked when an open level has a saved battle: resume it, start a new one (the saved one stays
// on file until the new battle is saved over it), or go back. Works on the screen manager's
// chosen level; holds nothing itself.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class LoadGameOrStartNewScreen : public engine::Component {
public:
    void BackButtonPressed();
    void LoadButtonPressed();
    void NewButtonPressed();
};

engine::SceneObject* BuildLoadGameOrStartNewScreen(engine::World& world, engine::SceneObject* holder,
                                                   NamesHolder& names);

}  // namespace game
