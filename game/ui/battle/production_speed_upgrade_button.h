#pragma once
// The upgrade button of the production-speed row: buys the next level for every base.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class ProductionSpeedUpgradeButton : public engine::Component {
public:
    // Nothing when the ore held does not pay for it, or at the highest level.
    void UpgradeClicked();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
