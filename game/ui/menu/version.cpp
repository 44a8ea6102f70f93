/*
 * Fills a version label on Awake, doing nothing when its object has no text field.
 */
#include "game/ui/menu/version.h"

#include "engine/application.h"
#include "engine/render/text_field.h"

namespace game {

void Version::Awake() {
    if (auto* field = GetComponent<engine::TextField>())
        field->SetText("v." + engine::Application::Version());
}

}  // namespace game
