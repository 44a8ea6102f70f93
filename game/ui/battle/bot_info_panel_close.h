#pragma once
// The close button of the information panels: the battle's speed comes back and both
// information panels (robot and turret kinds) are hidden; a panel under them stays open.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class BotInfoPanelClose : public engine::Component {
public:
    void BotInfoPanelCloseButtonPressed();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
