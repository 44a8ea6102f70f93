#include "game/bases/base_auto_selection_manager.h"

#include "game/core/registry_helpers.h"

namespace game {

void BaseAutoSelectionManager::Initiate() {
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
}

}  // namespace game
