#pragma once
// The templates of the menus and the tutorial: the level button, the five level pictures and the
// six tutorial panels.
#include "engine/template_registry.h"

namespace game {

void RegisterMenuTemplates(engine::TemplateRegistry& registry);

}  // namespace game
