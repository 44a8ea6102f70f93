#pragma once
// The upgrades button of the top panel: a tap stops the battle and opens the first upgrade
// panel. Its label turns amber while the ore held pays for some upgrade (the battle state
// colours it).
#include "engine/component.h"
#include "engine/input/pointer_event.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class BotsUpgradePanelUpgradeText : public engine::Component {
public:
    void UpgradeButtonClicked();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

// Builds the button under the top panel and fills the registry's fields for it.
engine::SceneObject* BuildUpgradesButton(engine::World& world, engine::SceneObject* topPanel,
                                         NamesHolder& names);

}  // namespace game
