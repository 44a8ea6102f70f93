#pragma once
// The info button of one turret row: stops the battle and shows what the row's turret kind
// does. The turret panel's info button shows the same panel.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class TurretUpgradeInfoButton : public engine::Component {
public:
    int turretID = 0;

    void ShowInfoAboutThisTurret();
    // Hides the turret panel, then fills and shows the turret info panel.
    static void ShowInfoPanelAboutThisTurret(int turretID);
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
