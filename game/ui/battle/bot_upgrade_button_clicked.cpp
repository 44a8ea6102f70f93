#include "game/ui/battle/bot_upgrade_button_clicked.h"

#include <cstddef>
#include <string>

#include "engine/log.h"
#include "game/core/battle_data.h"
#include "game/core/bot_data.h"
#include "game/ui/battle/upgrade_panel.h"

namespace game {

void BotUpgradeButtonClicked::UpgradeClicked() {
    if (botID < 0 || botID >= static_cast<int>(BotData::maxBotlevel.size())) {
        engine::Debug::LogError("ERROR! no robot kind " + std::to_string(botID) + " to upgrade");
        return;
    }
    const auto b = static_cast<std::size_t>(botID);
    int& level = BattleData::Instance()->levelOfThisBot[b];
    // The button is hidden at the highest level; a press that comes anyway has no price to pay.
    if (level < 0 || level >= BotData::maxBotlevel[b]) return;
    const int price = BotData::botUpgradePrice[b][static_cast<std::size_t>(level)];
    if (upgrade_rows::Buy("robot", botID, level, price))
        if (UpgradePanel* panel = UpgradePanel::Instance()) panel->RefershUpgradeValues();
}

void BotUpgradeButtonClicked::OnPointerTap(const engine::PointerEvent&) { UpgradeClicked(); }

}  // namespace game
