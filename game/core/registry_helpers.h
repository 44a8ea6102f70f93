#pragma once
// Small helpers over the registry's holder objects.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/names_holder.h"

namespace game {

using HolderField = engine::Ref<engine::SceneObject> NamesHolder::*;

// The registry holder named by the field, or nullptr when the registry or holder is missing.
inline engine::SceneObject* RegistryHolder(HolderField holder) {
    NamesHolder* names = NamesHolder::Instance();
    return names ? (names->*holder).Get() : nullptr;
}

// Reparents the object under that holder, keeping its world position; no-op without a holder.
inline void MoveUnderHolder(engine::SceneObject* object, HolderField holder) {
    if (!object) return;
    if (engine::SceneObject* parent = RegistryHolder(holder)) object->transform().SetParent(parent);
}

}  // namespace game
