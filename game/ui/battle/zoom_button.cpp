/*
 * Creates the zoom button's object, hidden and empty, and registers it.
 */
#include "game/ui/battle/zoom_button.h"

#include "game/core/names_holder.h"
#include "game/core/z_positions.h"

namespace game {

engine::SceneObject* BuildZoomButton(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    engine::SceneObject* zoomButton = world.CreateObject("ZoomButton", panels);
    zoomButton->transform().SetLocalPosition({0, 0, ZPositions::battleInterface});
    // It starts hidden, so whoever shows it must do so through the registry's reference.
    zoomButton->SetActive(false);
    names.battleScreenZoomButton = zoomButton;
    return zoomButton;
}

}  // namespace game
