#include "game/field/container_manager.h"

#include "game/core/registry_helpers.h"

namespace game {

void ContainerManager::Initiate(int containersPlaced) {
    numberOfContainersPlaced = containersPlaced;
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
}

}  // namespace game
