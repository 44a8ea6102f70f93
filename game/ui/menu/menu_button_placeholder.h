#pragma once
// Where a level's button stands on a menu screen: at start-up it makes the button from its
// template, fills the registry's slot of its level and hides its own picture of the place.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class MenuButtonPlaceholder : public engine::Component {
public:
    int levelID = 0;
    engine::Ref<engine::SceneObject> spriteObject;

    void CreateButton();
};

}  // namespace game
