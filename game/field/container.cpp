/*
 * Supplies the plain container's open picture from the catalogue, or none without a catalogue.
 */
#include "game/field/container.h"

#include "game/core/prefabs_and_textures.h"

namespace game {

engine::SpritePtr Container::OpenSprite() const {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetContainerSpriteOpen() : nullptr;
}

}  // namespace game
