#pragma once
// Asks whether to leave the battle for the menu. The battle was saved and stopped when the quit
// button was pressed, so leaving keeps that save for a later resume. Without menus (a logic
// test's scene) leaving ends the application.
#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class QuitToMenuPanel : public engine::Component {
public:
    engine::Ref<engine::TouchArea> okButton;
    engine::Ref<engine::TouchArea> cancelButton;

    void OKClicked();
    void CancelClicked();
};

// Builds the hidden panel under 'panels', in front of every panel but the pause panel.
engine::SceneObject* BuildQuitToMenuPanel(engine::World& world, engine::SceneObject* panels,
                                          NamesHolder& names);

}  // namespace game
