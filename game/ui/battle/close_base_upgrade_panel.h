#pragma once
// The close button of the first upgrade panel: the battle's chosen speed comes back and the
// panel is hidden.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class CloseBaseUpgradePanel : public engine::Component {
public:
    void ClosebaseUpgradepanelClicked();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
