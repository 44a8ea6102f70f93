#pragma once
// The off-screen signs' templates, and the sign component that bases, bugs and containers carry
// on their own templates.
#include "engine/scene_object.h"
#include "engine/template_registry.h"

namespace game {

inline constexpr const char* kSignToBasePrefab = "Prefabs/UI/SignToBasePrefab";
inline constexpr const char* kSignToBugPrefab = "Prefabs/UI/SignToBugPrefab";
inline constexpr const char* kSignToContainerPrefab = "Prefabs/UI/SignToContainerPrefab";
inline constexpr const char* kSignToContainer2Prefab = "Prefabs/UI/SignToContainer2Prefab";

void RegisterSignTemplates(engine::TemplateRegistry& registry);

// The sign component of each kind, pointing at its sign's template.
void AddSignToBase(engine::SceneObject& root);
void AddSignToEnemy(engine::SceneObject& root);
void AddSignToContainer(engine::SceneObject& root);
void AddSignToContainer2(engine::SceneObject& root);

}  // namespace game
