#pragma once
// The close button of the upgrade panels: the battle's speed comes back and both upgrade panels
// are hidden.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class UpgradePanelClose : public engine::Component {
public:
    void UpgradePanelCloseButtonPressed();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
