#include <cstddef>

#include "engine/input/touch_area.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/bots_upgrade_panel_upgrade_text.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/upgrade_panel2.h"

namespace game {
namespace {

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

engine::TouchArea* AreaOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::TouchArea>() : nullptr;
}

}  // namespace

// The taps a player makes: the upgrades button when no upgrade panel is open, the tab when the
// row is on the other panel, the row's button, and the close button when the order opened the
// panel (also after a refusal, as a player would back out).
std::string PlayerOrders::CarryOutUpgradeOrder(const PlayerOrder& order) {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* battle = BattleData::Instance();
    UpgradePanel* first = UpgradePanel::ExistingInstance();
    UpgradePanel2* second = UpgradePanel2::ExistingInstance();
    if (!names || !first || !second) return "control not shown";
    const bool turret = order.verb == PlayerOrder::Verb::UPGRADE_TURRET;

    bool opened = false;
    if (!Shown(names->upgradePanel) && !Shown(names->upgradePanel2)) {
        engine::World* world = engine::World::Current();
        auto* upgrades = world ? world->FindObjectOfType<BotsUpgradePanelUpgradeText>() : nullptr;
        std::string refusal = TapControl(upgrades ? upgrades->GetComponent<engine::TouchArea>() : nullptr,
                                         "control not shown", "control disabled");
        if (!refusal.empty()) return refusal;
        if (!Shown(names->upgradePanel)) return "the tap was not taken";
        opened = true;
    }
    auto closeAndSay = [&](std::string outcome) {
        if (!opened) return outcome;
        engine::TouchArea* close =
            Shown(names->upgradePanel2) ? second->closeButton.Get() : first->closeButton.Get();
        std::string refusal = TapControl(close, "control not shown", "control disabled");
        return outcome.empty() ? refusal : outcome;
    };

    const bool onSecond = Shown(names->upgradePanel2);
    if (turret != onSecond) {
        std::string refusal = TapControl(onSecond ? second->tabButton.Get() : first->tabButton.Get(),
                                         "control not shown", "control disabled");
        if (!refusal.empty()) return closeAndSay(refusal);
    }

    const auto k = static_cast<std::size_t>(order.number);
    int* level = nullptr;
    engine::TouchArea* button = nullptr;
    switch (order.verb) {
        case PlayerOrder::Verb::UPGRADE_PRODUCTION:
            level = &battle->levelOfProductionSpeed;
            button = AreaOf(names->upgradePanelTimeToMake1BotUpgradeButton);
            break;
        case PlayerOrder::Verb::UPGRADE_ROBOT:
            level = &battle->levelOfThisBot[k];
            button = AreaOf(names->upgradePanelBotUpgradeButton[k]);
            break;
        default:
            if (Shown(second->notAvailableOverlay)) return closeAndSay("no turrets on this level");
            level = &battle->turretLevel[k];
            button = AreaOf(names->upgradePanelTurretUpgradeButton[k]);
            break;
    }
    // What the row shows: its button group is hidden at the highest level, its button disabled
    // while the ore held does not pay.
    const int before = *level;
    std::string refusal = TapControl(button, "at the highest level", "not enough ore");
    if (!refusal.empty()) return closeAndSay(refusal);
    return closeAndSay(*level == before + 1 ? "" : "the tap was not taken");
}

}  // namespace game
