#pragma once
// The trap menu: opened by a trap foundation's price bubble with the battle stopped, it lists
// the three trap kinds. Choosing one pays for it and leaves the foundation to the builders;
// every way out restores the battle's speed.
#include <array>

#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/defences/trap_foundation.h"

namespace game {

class NamesHolder;

class ChooseTrapPanel : public engine::Component {
public:
    // Set by the foundation just before it opens the menu.
    engine::Ref<TrapFoundation> selectedTrapFoundationScript;
    // The kinds' buttons (by trap kind) and the cancel button, set when the menu is built.
    std::array<engine::Ref<engine::TouchArea>, 3> kindButtons{};
    engine::Ref<engine::TouchArea> cancelButton;

    // Picture and name id of each trap kind: 0 ice, 1 fire, 2 shield.
    static constexpr const char* kTrapPicturePaths[3] = {"Textures/Traps/IceTrap", "Textures/Traps/FireTrap",
                                                         "Textures/Traps/ShieldTrap"};
    static constexpr const char* kTrapNameCodes[3] = {"iceTrap", "fireTrap", "shieldTrap"};

    void CancelButtonClicked();
    void ClickOnIceTrap() { TrapWasSelected(0); }
    void ClickOnFireTrap() { TrapWasSelected(1); }
    void ClickOnShieldTrap() { TrapWasSelected(2); }
    // Buys the trap kind (the argument is a trap kind) for the foundation when the energy still
    // pays for it and the foundation is still for sale; in every case the menu closes with the
    // battle's speed back.
    void TrapWasSelected(int turretID);

private:
    void Close();
};

// Builds the hidden menu under 'panels' and fills the registry's field for it.
engine::SceneObject* BuildChooseTrapPanel(engine::World& world, engine::SceneObject* panels,
                                          NamesHolder& names);

}  // namespace game
