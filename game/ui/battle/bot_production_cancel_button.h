#pragma once
// The cancel button of one robot kind on the production panel: a tap takes the last queued robot
// of that kind off the selected base's queue and gives its price back.
#include "engine/component.h"
#include "engine/input/pointer_event.h"

namespace game {

class BotProductionCancelButton : public engine::Component {
public:
    // Robot kind, 0 to 4; set when the panel is built.
    int botID = 0;

    // Nothing without a selected, built base.
    void RemoveBotFromQueue();
    void OnPointerTap(const engine::PointerEvent& event) override;
};

}  // namespace game
