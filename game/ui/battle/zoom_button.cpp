#include "game/ui/battle/zoom_button.h"

#include "game/core/names_holder.h"

namespace game {

engine::SceneObject* BuildZoomButton(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    engine::SceneObject* zoomButton = world.CreateObject("ZoomButton", panels);
    zoomButton->SetActive(false);
    names.battleScreenZoomButton = zoomButton;
    return zoomButton;
}

}  // namespace game
