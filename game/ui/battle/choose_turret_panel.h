#pragma once
// The turret menu: opened by a turret foundation's price bubble with the battle stopped, it
// lists the four turret kinds. Choosing one pays for it and leaves the foundation to the
// builders; every way out restores the battle's speed.
#include <array>

#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/defences/turret_foundation.h"

namespace game {

class NamesHolder;

class ChooseTurretPanel : public engine::Component {
public:
    // Set by the foundation just before it opens the menu.
    engine::Ref<TurretFoundation> selectedTurretFoundationScript;
    // The kinds' buttons (by turret kind) and the cancel button, set when the menu is built.
    std::array<engine::Ref<engine::TouchArea>, 4> kindButtons{};
    engine::Ref<engine::TouchArea> cancelButton;

    void CancelButtonClicked();
    void ClickOnCannon() { TurretWasSelected(0); }
    void ClickOnRocketLauncher() { TurretWasSelected(1); }
    void ClickOnOreGenerator() { TurretWasSelected(2); }
    void ClickOnEnergyGenerator() { TurretWasSelected(3); }
    // Buys the kind for the foundation when the energy still pays for it and the foundation is
    // still for sale; in every case the menu closes with the battle's speed back.
    void TurretWasSelected(int turretID);

private:
    void Close();
};

// Builds the hidden menu under 'panels' and fills the registry's field for it.
engine::SceneObject* BuildChooseTurretPanel(engine::World& world, engine::SceneObject* panels,
                                            NamesHolder& names);

}  // namespace game
