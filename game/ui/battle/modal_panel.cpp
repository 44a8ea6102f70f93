/*
 * Finds the modal panels that are active now by searching the current world on each call, so there
 * is no list to keep up to date.
 */
#include "game/ui/battle/modal_panel.h"

#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

std::vector<const ModalPanel*> ModalPanel::Shown() {
    std::vector<const ModalPanel*> shown;
    engine::World* world = engine::World::Current();
    if (!world) return shown;
    world->FindObjectOfType<ModalPanel>([&](const ModalPanel& panel) {
        if (!panel.IsCondemned() && panel.isActiveAndEnabled()) shown.push_back(&panel);
        // Refusing every match makes the search visit all panels; the results are gathered in the
        // vector.
        return false;
    });
    return shown;
}

bool ModalPanel::AnyShownBesides(const engine::SceneObject* except) {
    for (const ModalPanel* panel : Shown())
        if (&panel->gameObject() != except) return true;
    return false;
}

}  // namespace game
