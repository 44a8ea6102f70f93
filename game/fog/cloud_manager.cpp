#include "game/fog/cloud_manager.h"

#include "game/core/registry_helpers.h"

namespace game {

void CloudManager::Initiate() { MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder); }

}  // namespace game
