/*
 * Turns explosion and tap requests into effect objects in the world. The three public explosion
 * methods differ only in the kind they pass to ShowExplosion, which plays the sound, places that
 * kind's template and shakes the camera. The catalogue, the names registry and a template may each
 * be absent, and then only the part that needs it is skipped. The delayed call stands apart: a
 * coroutine owns the function and its instruction until the wait ends.
 */
#include "game/effects/graphics1.h"

#include <utility>

#include "engine/animation/animation.h"
#include "engine/template_registry.h"
#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"

namespace game {

void Graphics1::ShowBaseExplosionForThisBase(engine::SceneObject* base1) {
    ShowExplosion(base1, ExplosionKind::BASE);
}

void Graphics1::ShowRocketExplosion(engine::SceneObject* rocket) {
    ShowExplosion(rocket, ExplosionKind::ROCKET);
}

void Graphics1::ShowBugExplosionForThisBase(engine::SceneObject* bug) {
    ShowExplosion(bug, ExplosionKind::BUG);
}

void Graphics1::ShowExplosion(engine::SceneObject* object, ExplosionKind kind) {
    // An object destroyed earlier in this frame is already gone for the player: no burst, no
    // sound, no shake.
    if (!object || object->IsCondemned()) return;
    SoundAndMusic::Play(&SoundAndMusic::Explosion);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Vector3 at = object->transform().position();
    const engine::Template* effect = nullptr;
    // BASE and ROCKET keep this fixed depth in front of the bases, whatever the object's own z;
    // only BUG replaces it, with a depth taken from the bug itself.
    float z = ZPositions::baseZ - kExplosionTowardViewer;
    switch (kind) {
        case ExplosionKind::BASE: effect = catalogue ? catalogue->GetbaseExplosionPrefab() : nullptr; break;
        case ExplosionKind::ROCKET:
            effect = catalogue ? catalogue->GetRocketExplosionPrefab() : nullptr;
            break;
        case ExplosionKind::BUG:
            effect = catalogue ? catalogue->GetBugExplosionPrefab() : nullptr;
            z = at.z - kExplosionTowardViewer;
            break;
    }
    // A root object: it outlives whatever exploded and removes itself when it has played.
    if (effect) world().Instantiate(*effect, {at.x, at.y, z});
    // Reached even when no template was found, so the sound and the shake do not depend on the
    // picture.
    ShowCameraExplosionEffect();
}

void Graphics1::ShowClickOnAFieldEffect(engine::Vector3 clickWorldPosV3) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* marker = catalogue ? catalogue->GetClickOnAFieldEffectPrefab() : nullptr;
    if (!marker) return;
    world().Instantiate(*marker, {clickWorldPosV3.x, clickWorldPosV3.y, ZPositions::tapMarkerZ});
}

void Graphics1::ShowCameraExplosionEffect() {
    NamesHolder* names = NamesHolder::ExistingInstance();
    engine::SceneObject* holder = names ? names->cameraHolderForAnimations.Get() : nullptr;
    engine::Animation* animation = holder ? holder->GetComponent<engine::Animation>() : nullptr;
    if (animation) animation->Play(kShakeClip);
}

void Graphics1::ExecuteFunctionAfterDelay(DelegateWithGraphicsInstructionParameter function,
                                          GraphicsInstruction instruction) {
    // Calling an empty std::function throws, so one is turned away before any wait starts.
    if (!function) return;
    StartRoutine(CallAfterDelay(std::move(function), std::move(instruction)));
}

// Both parameters are taken by value so that the coroutine's frame holds them through the wait;
// references could dangle once the caller returns.
engine::Routine Graphics1::CallAfterDelay(DelegateWithGraphicsInstructionParameter function,
                                          GraphicsInstruction instruction) {
    co_await engine::Wait(instruction.delay);
    function(std::move(instruction));
}

}  // namespace game
