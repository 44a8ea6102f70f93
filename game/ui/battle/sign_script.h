#pragma once
// The off-screen sign itself: a separate object among the signs that points at a base, bug or
// container lying outside the view. Its object's touch area takes the tap that glides the camera
// to what it points at. The pointed-at object's SignToObject moves, turns and fades it.
#include <vector>

#include "engine/component.h"
#include "engine/input/pointer_event.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class SignScript : public engine::Component {
public:
    // Set in the template: the arrow (turned toward the target), an optional second picture that
    // stays upright, and the text field's object.
    engine::Ref<engine::SceneObject> spriteObject;
    engine::Ref<engine::SceneObject> spriteObject2;
    engine::Ref<engine::SceneObject> textObject;
    // Set when the sign is made.
    engine::Ref<engine::SceneObject> targetObject;

    // Asks the map's camera input to glide to the target; it ignores the ask during a glide.
    void ClickOnThisSign();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

// The signs shown now, in the order of the signs' holder: how the state file and the orders
// number them.
std::vector<SignScript*> ShownSigns();

}  // namespace game
