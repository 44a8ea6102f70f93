#include "game/ui/battle/player_orders.h"

namespace game {

std::string PlayerOrders::CarryOutTopPanelOrder(const PlayerOrder& order) {
    (void)order;
    return "not built yet";
}

}  // namespace game
