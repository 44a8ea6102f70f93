#include <string>
#include <vector>

#include "engine/input/touch_area.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/battle/sign_script.h"

namespace game {

std::string PlayerOrders::CarryOutSignOrder(const PlayerOrder& order) {
    // The sign of that number among those shown now, as the state file lists them.
    std::vector<SignScript*> shown = ShownSigns();
    if (order.number < 0 || static_cast<std::size_t>(order.number) >= shown.size())
        return "no sign " + std::to_string(order.number) + " shown";
    SignScript* sign = shown[static_cast<std::size_t>(order.number)];
    return TapControl(sign->GetComponent<engine::TouchArea>(), "sign not shown", "sign not shown");
}

}  // namespace game
