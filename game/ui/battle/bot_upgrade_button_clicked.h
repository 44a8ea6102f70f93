#pragma once
// The upgrade button of one robot row: buys the next level of the row's robot kind.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class BotUpgradeButtonClicked : public engine::Component {
public:
    int botID = 0;

    // Nothing when the ore held does not pay for it, or at the highest level.
    void UpgradeClicked();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
