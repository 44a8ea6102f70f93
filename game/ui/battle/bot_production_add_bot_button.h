#pragma once
// The button of one robot kind on the production panel: a tap on its touch area queues a robot
// of that kind at the selected base and pays for it at once.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class BotProductionAddBotButton : public engine::Component {
public:
    // Robot kind, 0 to 4; set when the panel is built.
    int botID = 0;

    // Nothing without a selected, built base or without the energy for the kind.
    void AddBotToProductionQueue();
    static void ReportProducingThisRobot(int botID);
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
