#include "game/field/container_manager.h"

#include "game/core/registry_helpers.h"

namespace game {

void ContainerManager::Initiate(float timer) {
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    timeSinceLastContainerWasPlaced = timer;
}

void ContainerManager::Update() {}

bool ContainerManager::ReturnTrueIfSufficientTimeasPassedToPlaceAnotherContainer() const { return false; }

void ContainerManager::PlaceContainerHere(int, int) {}

bool ContainerManager::TrueIfCanPlaceContainerHere(int, int) const { return false; }

void ContainerManager::CreateContainerExactlyHere(int, int) {}

}  // namespace game
