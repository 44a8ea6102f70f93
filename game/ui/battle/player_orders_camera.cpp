#include "game/ui/battle/player_orders.h"

namespace game {

std::string PlayerOrders::CarryOutCameraOrder(const PlayerOrder& order) {
    (void)order;
    return "not built yet";
}

}  // namespace game
