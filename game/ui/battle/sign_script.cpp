/*
 * Passes a tapped sign's target to the camera input on the land object, and lists the shown signs
 * for code that picks one by number.
 */
#include "game/ui/battle/sign_script.h"

#include "game/core/names_holder.h"
#include "game/ui/battle/input_control_and_camera_movement.h"

namespace game {

void SignScript::ClickOnThisSign() {
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* land = names ? names->LandMeshObject.Get() : nullptr;
    auto* input = land ? land->GetComponent<InputControlAndCameraMovement>() : nullptr;
    if (input && targetObject) input->StartMovingToThisGameObject(targetObject.Get());
}

void SignScript::OnPointerTap(const engine::PointerEvent&) { ClickOnThisSign(); }

std::vector<SignScript*> ShownSigns() {
    std::vector<SignScript*> shown;
    NamesHolder* names = NamesHolder::ExistingInstance();
    engine::SceneObject* holder = names ? names->battleScreenItemsSignsHolder.Get() : nullptr;
    if (!holder) return shown;
    for (engine::SceneObject* child : holder->transform().children()) {
        // Skipped signs take up no number: if the first of three is hidden, the second becomes
        // number 0.
        if (!child->activeSelf() || child->IsCondemned()) continue;
        if (auto* sign = child->GetComponent<SignScript>()) shown.push_back(sign);
    }
    return shown;
}

}  // namespace game
