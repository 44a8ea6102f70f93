#pragma once
// The panel of a built turret, opened by a tap on it with the battle stopped: the turret's name
// and four buttons. Cancel and destroy restore the battle's speed (destroy also blows the turret
// up, without refund); upgrade and info open their panels, which keep the battle stopped.
#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/defences/turret_foundation.h"

namespace game {

class NamesHolder;

class TurretPanel : public engine::Component {
public:
    // Set by the foundation when it opens the panel.
    engine::Ref<TurretFoundation> selectedTurretFoundation;
    // The buttons, set when the panel is built.
    engine::Ref<engine::TouchArea> cancelButton;
    engine::Ref<engine::TouchArea> destroyButton;
    engine::Ref<engine::TouchArea> upgradeButton;
    engine::Ref<engine::TouchArea> infoButton;

    void ClickCancel();
    void ClickDestroy();
    void ClickUpgrade();
    void InfoButtonPressed();
    // Hides this panel and shows the information panel of the turret kind, battle stopped.
    void ShowInfoPanelAboutThisTurret(int turretID);
};

// Builds the hidden panel under 'panels' and fills the registry's fields for it.
engine::SceneObject* BuildTurretPanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
