#pragma once
// The button that puts the zoom back to 1; shown whenever the zoom is not 1 (the battle's zoom
// setter shows and hides it). It sits in the top panel's third row, at the right.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class ZoomButton : public engine::Component {
public:
    void ClickOnTheButton();
};

// Builds the button under the top panel (build it after the top panel) and registers it.
engine::SceneObject* BuildZoomButton(engine::World& world, NamesHolder& names);

}  // namespace game
