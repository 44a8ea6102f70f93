#include "game/ui/battle/bot_production_add_bot_button.h"

#include <string>

#include "engine/analytics.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/bot_data.h"

namespace game {

void BotProductionAddBotButton::AddBotToProductionQueue() {
    BattleData* battle = BattleData::Instance();
    if (!battle || botID < 0 || botID >= static_cast<int>(BotData::botProductionPrice.size())) return;
    // Only a built base takes orders; without one nothing is queued, so nothing is charged. The
    // selected base can be a ruin for the one frame between its destruction and its deselection.
    BaseScript* base = battle->selectedBaseScript.Get();
    if (!base || !base->baseIsBuilt) return;
    int price = BotData::botProductionPrice[static_cast<std::size_t>(botID)];
    if (battle->Energy() < price) return;
    battle->SetEnergy(battle->Energy() - price);
    base->productionQueueList.push_back(botID);
    base->RefreshBotProductionPanel();
    ReportProducingThisRobot(botID);
}

void BotProductionAddBotButton::ReportProducingThisRobot(int botID) {
    if (botID < 0 || botID > 4) return;
    engine::Analytics::CustomEvent("Bot_With_Id_" + std::to_string(botID) + "_Was_Produced");
}

void BotProductionAddBotButton::OnPointerTap(const engine::PointerEvent&) { AddBotToProductionQueue(); }

}  // namespace game
