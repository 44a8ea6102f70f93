#include "game/ui/battle/bot_production_cancel_button.h"

#include <algorithm>

#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/bot_data.h"

namespace game {

void BotProductionCancelButton::RemoveBotFromQueue() {
    BattleData* battle = BattleData::Instance();
    if (!battle || botID < 0 || botID >= static_cast<int>(BotData::botProductionPrice.size())) return;
    BaseScript* base = battle->selectedBaseScript.Get();
    if (!base || !base->baseIsBuilt) return;
    std::vector<int>& queue = base->productionQueueList;
    // The last one of the kind: the robot in production is the first, and it goes last.
    auto last = std::find(queue.rbegin(), queue.rend(), botID);
    if (last != queue.rend()) {
        battle->AddEnergy(BotData::botProductionPrice[static_cast<std::size_t>(botID)]);
        queue.erase(std::next(last).base());
    }
    base->RefreshBotProductionPanel();
}

void BotProductionCancelButton::OnPointerTap(const engine::PointerEvent&) { RemoveBotFromQueue(); }

}  // namespace game
