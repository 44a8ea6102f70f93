#include "game/effects/explosions.h"

#include "engine/template_registry.h"
#include "engine/world.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"

namespace game {
namespace {

// The effect at the object's place, just in front of the bases; it removes itself when its clip
// ends. An object already condemned this frame shows nothing.
void ShowExplosionAt(engine::SceneObject& object, const engine::Template* effect) {
    if (object.IsCondemned() || !effect) return;
    // The explosion sound and the camera's shake come with the sound and effects work.
    engine::Vector3 at = object.transform().position();
    object.world().Instantiate(*effect, {at.x, at.y, ZPositions::baseZ - 0.1f});
}

}  // namespace

void ShowBaseExplosionForThisBase(engine::SceneObject& object) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    ShowExplosionAt(object, catalogue ? catalogue->GetbaseExplosionPrefab() : nullptr);
}

void ShowRocketExplosion(engine::SceneObject& rocket) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    ShowExplosionAt(rocket, catalogue ? catalogue->GetRocketExplosionPrefab() : nullptr);
}

}  // namespace game
