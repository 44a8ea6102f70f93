#pragma once
// The info button of one robot row: stops the battle and shows what the row's robot kind does.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class BotUpgradeInfoButton : public engine::Component {
public:
    int botID = 0;

    void ShowInfoAboutThisBot();
    // Fills and shows the robot info panel, in front of the upgrade panel, which stays open.
    static void ShowInfoPanelAboutThisRobot(int botID);
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
