#pragma once
// Registers every template the asset catalogue names, by its asset path.
#include <string>
#include <vector>

#include "engine/template_registry.h"

namespace game {

void RegisterGameTemplates(engine::TemplateRegistry& registry);

// Every template path the catalogue can ask for.
std::vector<std::string> AllCatalogueTemplatePaths();

}  // namespace game
