/*
 * Tests the two upgrade panels of a battle by calling the handlers behind their buttons and by
 * running written player orders, then reading back labels, levels, ore, recorded events and the
 * time scale. A battle must be created before the names holder or a panel is used, and the turret
 * rows are reached by opening the first panel and switching to the second. Opening a panel stops
 * the engine's time and leaving it brings back the speed held by the battle, so many checks depend
 * on the order of the steps before them. Levels are stored from 0 but shown from 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/level/battle_fixture.h"
#include "game/level/battle_state_json.h"
#include "game/ui/battle/bot_info_panel_close.h"
#include "game/ui/battle/bot_upgrade_button_clicked.h"
#include "game/ui/battle/bot_upgrade_info_button.h"
#include "game/ui/battle/bots_upgrade_panel_upgrade_text.h"
#include "game/ui/battle/close_base_upgrade_panel.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/battle/production_speed_upgrade_button.h"
#include "game/ui/battle/turret_panel.h"
#include "game/ui/battle/turret_upgrade_button_clicked.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/upgrade_panel2.h"

namespace {

class UpgradePanels : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The input system is built on the world, so the base set-up has to run first; TearDown
        // releases it before the base class does its own cleaning up.
        input = std::make_unique<engine::InputSystem>(*world);
    }
    void TearDown() override {
        input.reset();
        // The time scale is static and outlives the battle. Tests here end with it at 0, 2 or 3,
        // which the next test would otherwise inherit.
        engine::Time::SetTimeScale(1);
        BattleFixture::TearDown();
    }
    game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    static std::string Text(const engine::Ref<engine::TextField>& field) { return field->text(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->activeInHierarchy(); }
    // Stricter than Shown: a button can be visible and still deaf because its touch area is off.
    // The component is looked up only on an active object and must exist there.
    static bool Tappable(const engine::Ref<engine::SceneObject>& button) {
        return button->activeInHierarchy() && button->GetComponent<engine::TouchArea>()->enabled();
    }
    void OpenFromTheTopPanel() {
        world->FindObjectOfType<game::BotsUpgradePanelUpgradeText>()->UpgradeButtonClicked();
    }
    // Runs the orders, their times counted from now, for a few frames; the outcomes in order ("" done).
    std::vector<std::string> Run(const std::string& text) {
        std::string error;
        auto orders = game::ParsePlayerOrders(text, "o.txt", error);
        EXPECT_TRUE(orders) << error;
        // The failed expectation above does not end the function, so this return keeps the missing
        // orders from being dereferenced.
        if (!orders) return {};
        // Order times are written relative to the call. With the battle at 12 s, an order at 0
        // becomes due at 12 and is picked up in the first pass below.
        for (auto& order : *orders) order.seconds += Battle().timeSinceRoundStart;
        game::PlayerOrders player(std::move(*orders), *input);
        // Four frames of 1/60 s cover only about 0.07 s at normal speed, so orders passed here
        // should be timed at or very near 0.
        for (int i = 0; i < 4; ++i) {
            player.CarryOutDueOrders(Battle().timeSinceRoundStart);
            world->Frame(1.0f / 60.0f);
        }
        std::vector<std::string> outcomes;
        // This walks the whole recording, not just what this run added. A second call in the same
        // test must clear the events first or it gets the earlier outcomes again.
        for (const game::BattleEvent& e : events.events) {
            if (e.type == "orderDone") outcomes.push_back("");
            if (e.type == "orderRefused") outcomes.push_back(std::get<std::string>(*e.Find("reason")));
        }
        return outcomes;
    }
    std::unique_ptr<engine::InputSystem> input;
    game::RecordingEventSink events;
};

TEST_F(UpgradePanels, ExactlyThePriceBuysTheLoaderUpgradeAndTheRowMovesOnOneLevel) {
    Create(0);
    Battle().SetOre(10);  // the loader's first upgrade
    OpenFromTheTopPanel();
    EXPECT_TRUE(Shown(Names().upgradePanel));
    EXPECT_FALSE(Shown(Names().upgradePanel2));
    // The shown level is the stored one plus one: stored 0 reads "Level 1", and after the purchase
    // stored 1 reads "Level 2".
    EXPECT_EQ(Text(Names().upgradePanelBotName[0]), "Loader Level 1");
    EXPECT_EQ(Text(Names().upgradePanelBotSpeed[0]), "Speed: 1.44 -> 1.8");
    EXPECT_EQ(Text(Names().upgradePanelOrePriceText[0]), "10");
    EXPECT_TRUE(Tappable(Names().upgradePanelBotUpgradeButton[0]));
    EXPECT_EQ(Names().upgradePanelBotButtonSprite[0]->color(), game::UpgradePanel::kAffordableButtonColor);
    // The miner's first upgrade costs 20: grey and deaf to taps.
    EXPECT_FALSE(Tappable(Names().upgradePanelBotUpgradeButton[1]));
    EXPECT_EQ(Names().upgradePanelBotButtonSprite[1]->color(), game::UpgradePanel::kNotAffordableButtonColor);
    EXPECT_EQ(Text(Names().upgradePanelTimeToMake1BotTime), "Seconds: 3 -> 1.2");

    Names().upgradePanelBotUpgradeButton[0]->GetComponent<game::BotUpgradeButtonClicked>()->UpgradeClicked();
    EXPECT_EQ(Battle().Ore(), 0);
    EXPECT_EQ(Battle().levelOfThisBot[0], 1);
    EXPECT_EQ(Text(Names().upgradePanelBotName[0]), "Loader Level 2");
    // The value offered before, 1.8, is now the current one, and 2.07 is the next step.
    EXPECT_EQ(Text(Names().upgradePanelBotSpeed[0]), "Speed: 1.8 -> 2.07");
    // The arrow stays even when the step changes nothing; a value stands alone only at the last
    // level.
    EXPECT_EQ(Text(Names().upgradePanelBotAttack[0]), "Load: 1 -> 1");
    EXPECT_EQ(Text(Names().upgradePanelBotHealth[0]), "Health: 15 -> 20");
    EXPECT_EQ(Text(Names().upgradePanelOreCountText), "0");
    EXPECT_FALSE(Tappable(Names().upgradePanelBotUpgradeButton[0]));
    auto bought = events.OfType("upgradeBought");
    // Fatal on purpose, since the lines below index the first entry.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->IntOr("id", -1), 0);
    // The event carries the stored level, 1, not the 2 shown in the row. The default of -1 makes a
    // missing field fail the check.
    EXPECT_EQ(bought[0]->IntOr("level", -1), 1);
    EXPECT_EQ(bought[0]->IntOr("price", -1), 10);
    EXPECT_EQ(std::get<std::string>(*bought[0]->Find("kind")), "robot");

    // A press the ore does not pay for changes nothing.
    Names().upgradePanelBotUpgradeButton[0]->GetComponent<game::BotUpgradeButtonClicked>()->UpgradeClicked();
    // The handler was called directly, past the disabled touch area, so it is the purchase itself
    // that has to refuse when 0 ore is held.
    EXPECT_EQ(Battle().levelOfThisBot[0], 1);
    EXPECT_EQ(events.OfType("upgradeBought").size(), 1u);
}

TEST_F(UpgradePanels, AtTheHighestLevelARowShowsItsValueAloneAndTheMaxLevelLabel) {
    Create(1);
    // Far more ore than needed, so that a refused purchase below can only come from the level and
    // not from the price.
    Battle().SetOre(100000);
    Battle().levelOfProductionSpeed = 2;
    Battle().levelOfThisBot[4] = 4;
    Battle().turretLevel[0] = 6;
    Battle().turretLevel[3] = 3;
    Battle().turretLevel[1] = 5;  // one below the launcher's last level: still offered
    OpenFromTheTopPanel();
    game::UpgradePanel::Instance()->ClickOnUpgradePanelTwoButton();
    // The levels were written straight into the battle instead of being bought, so the rows are
    // refreshed explicitly before their texts are copied into the table below.
    game::UpgradePanel::Instance()->RefershUpgradeValues();
    auto& n = Names();
    const struct {
        const char* row;
        std::string text;
        const char* expected;
        const engine::Ref<engine::SceneObject>& group;
        const engine::Ref<engine::SceneObject>& maxLevel;
    } rows[] = {
        {"production", Text(n.upgradePanelTimeToMake1BotTime), "Seconds: 0.2",
         n.upgradePanelTimeToMake1BotUpgradeButtonGroup, n.upgradePanelTimeToMake1BotMaxLevelText},
        {"builder", Text(n.upgradePanelBotSpeed[4]), "Speed: 3.78", n.upgradePanelBotUpgradeButtonGroup[4],
         n.upgradePanelBotMaxLevelText[4]},
        {"cannon", Text(n.upgradePanelTurretAttack[0]), "Damage/s: 44",
         n.upgradePanelTurretUpgradeButtonGroup[0], n.upgradePanelTurretMaxLevelText[0]},
        {"energy generator", Text(n.upgradePanelTurretAttack[3]), "Output: 5",
         n.upgradePanelTurretUpgradeButtonGroup[3], n.upgradePanelTurretMaxLevelText[3]},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.text, r.expected) << r.row;
        // The object's own flag is checked, not its visibility: the second panel is open, so the
        // production and builder rows sit in a hidden panel and their labels would count as not
        // shown.
        EXPECT_FALSE(r.group->activeSelf()) << r.row;
        EXPECT_TRUE(r.maxLevel->activeSelf()) << r.row;
    }
    EXPECT_EQ(Text(n.upgradePanelBotName[4]), "Builder Level 5");
    EXPECT_EQ(Text(n.upgradePanelBotAttack[4]), "Repair: 3");
    EXPECT_EQ(Text(n.upgradePanelTurretName[3]), "Energy generator Level 4");
    EXPECT_EQ(Text(n.upgradePanelTurretAttack[1]), "Damage/s: 11 -> 14");
    EXPECT_TRUE(Tappable(n.upgradePanelTurretUpgradeButton[1]));

    // A press that reaches a hidden button anyway has no price to pay: nothing changes.
    n.upgradePanelTimeToMake1BotUpgradeButton->GetComponent<game::ProductionSpeedUpgradeButton>()
        ->UpgradeClicked();
    n.upgradePanelBotUpgradeButton[4]->GetComponent<game::BotUpgradeButtonClicked>()->UpgradeClicked();
    n.upgradePanelTurretUpgradeButton[3]->GetComponent<game::TurretUpgradeButtonClicked>()->UpgradeClicked();
    EXPECT_EQ(Battle().levelOfProductionSpeed, 2);
    EXPECT_EQ(Battle().levelOfThisBot[4], 4);
    EXPECT_EQ(Battle().turretLevel[3], 3);
    EXPECT_EQ(Battle().Ore(), 100000);
    EXPECT_TRUE(events.OfType("upgradeBought").empty());
}

TEST_F(UpgradePanels, TheTurretPanelIsCoveredOnLevelsWithoutTurretFoundations) {
    for (int level = 0; level <= 4; ++level) {
        Create(level);
        OpenFromTheTopPanel();
        game::UpgradePanel::Instance()->ClickOnUpgradePanelTwoButton();
        auto* second = game::UpgradePanel2::Instance();
        // The overlay is expected on levels 0, 3 and 4 and absent on 1 and 2.
        EXPECT_EQ(Shown(second->notAvailableOverlay), level != 1 && level != 2) << level;
        game::UpgradePanel2::Instance()->ClickClosePanel();
    }
    // Back on a level with turrets, the turret panel's upgrade button does not find the
    // overlay left over from the level before.
    Create(1);
    // Plants the leftover state by hand; the upgrade button must then clear it itself while
    // opening the panel.
    game::UpgradePanel2::Instance()->notAvailableOverlay->SetActive(true);
    Names().battleScreenTurretPanel->GetComponent<game::TurretPanel>()->ClickUpgrade();
    EXPECT_TRUE(Shown(Names().upgradePanel2));
    EXPECT_FALSE(Shown(game::UpgradePanel2::Instance()->notAvailableOverlay));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(UpgradePanels, TabsKeepTheBattleStoppedAndEveryWayOutRestoresTheChosenSpeed) {
    Create(1);
    // Speed 1 alone could not tell restoring the chosen speed from resetting to normal; 2 and 3
    // can.
    for (float speed : {1.0f, 2.0f, 3.0f}) {
        // Two separate values: the battle's is the speed to return to, the engine's is the one in
        // force and drops to 0 while a panel is open.
        Battle().timeScale = speed;
        engine::Time::SetTimeScale(speed);
        OpenFromTheTopPanel();
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        game::UpgradePanel::Instance()->ClickOnUpgradePanelTwoButton();
        EXPECT_TRUE(Shown(Names().upgradePanel2));
        EXPECT_FALSE(Shown(Names().upgradePanel));
        game::UpgradePanel2::Instance()->ClickOnUpgradePanelOneButton();
        EXPECT_TRUE(Shown(Names().upgradePanel));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << speed;

        // The info panel over the upgrade panel gives the speed back as it closes; the upgrade
        // panel stays open.
        Names()
            .upgradePanelBotUpgradeButtonGroup[2]
            ->transform()
            .parent()
            ->GetComponentInChildren<game::BotUpgradeInfoButton>()
            ->ShowInfoAboutThisBot();
        // The info button was found by going up from robot 2's button group to its parent and
        // searching below that, so the panel must describe robot 2, the fighter.
        EXPECT_TRUE(Shown(Names().botInfoPanel));
        EXPECT_EQ(Text(Names().botInfoPanelName), "Fighter");
        EXPECT_EQ(Text(Names().botInfoPanelDescriptionText),
                  "A fast but fragile flying robot. It\nroams far from its base to hunt\nbugs and break open "
                  "containers.");
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        Names()
            .botInfoPanel->GetComponentInChildren<game::BotInfoPanelClose>()
            ->BotInfoPanelCloseButtonPressed();
        EXPECT_FALSE(Shown(Names().botInfoPanel));
        EXPECT_TRUE(Shown(Names().upgradePanel));
        EXPECT_EQ(engine::Time::timeScale(), speed);

        // Closing the info panel has already set time running again. Stopping it here makes the
        // last check prove that closing the upgrade panel restores the speed too.
        engine::Time::SetTimeScale(0);
        Names()
            .upgradePanel->GetComponentInChildren<game::CloseBaseUpgradePanel>()
            ->ClosebaseUpgradepanelClicked();
        EXPECT_FALSE(Shown(Names().upgradePanel));
        EXPECT_EQ(engine::Time::timeScale(), speed);
    }
}

TEST_F(UpgradePanels, OrdersTapThroughThePanelsAndCloseWhatTheyOpened) {
    Create(1);
    Battle().timeScale = 2;
    engine::Time::SetTimeScale(2);
    // The sum pays for exactly three purchases: 130 - 10 = 120, - 20 = 100, - 100 = 0, which
    // leaves nothing for the fourth order.
    Battle().SetOre(10 + 20 + 100);
    // Stored level 4 is a robot's last. No ore is left when its order comes up, yet the expected
    // reason is the level, so that one takes precedence over the price.
    Battle().levelOfThisBot[3] = 4;
    EXPECT_EQ(Run("0 upgrade-robot 0\n"     // 10 ore
                  "0 upgrade-production\n"  // 20 ore
                  "0 upgrade-turret 3\n"    // 100 ore
                  "0 upgrade-turret 3\n"    // 150 wanted, 0 held
                  "0 upgrade-robot 3\n"),
              (std::vector<std::string>{"", "", "", "not enough ore", "at the highest level"}));
    EXPECT_EQ(Battle().levelOfThisBot[0], 1);
    EXPECT_EQ(Battle().levelOfProductionSpeed, 1);
    EXPECT_EQ(Battle().turretLevel[3], 1);
    EXPECT_EQ(Battle().Ore(), 0);
    EXPECT_EQ(events.OfType("upgradeBought").size(), 3u);
    EXPECT_FALSE(Shown(Names().upgradePanel));
    EXPECT_FALSE(Shown(Names().upgradePanel2));
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    // The JSON lists stored levels by id: robot 0 was bought up to 1 and robot 3 keeps the 4 set
    // above.
    EXPECT_NE(game::BattleStateJson(std::nullopt)
                  .find(R"("upgrades":{"production":1,"robots":[1,0,0,4,0],"turrets":[0,0,0,1]})"),
              std::string::npos);

    // A panel the player left open stays open.
    OpenFromTheTopPanel();
    // Without this, Run would return the five outcomes from above ahead of the new one.
    events.events.clear();
    EXPECT_EQ(Run("0 upgrade-robot 1\n"), (std::vector<std::string>{"not enough ore"}));
    EXPECT_TRUE(Shown(Names().upgradePanel));
}

TEST_F(UpgradePanels, TheTurretOrderIsRefusedUnderTheOverlay) {
    Create(0);
    // Plenty of ore, so the refusal cannot be about the price.
    Battle().SetOre(1000);
    EXPECT_EQ(Run("0 upgrade-turret 0\n"), (std::vector<std::string>{"no turrets on this level"}));
    EXPECT_EQ(Battle().turretLevel[0], 0);
    EXPECT_FALSE(Shown(Names().upgradePanel2));
    // A finger on the row's button lands on the overlay.
    game::UpgradePanel2::Instance()->ShowUpgradePanel2();
    engine::TouchArea* button = Names().upgradePanelTurretUpgradeButton[0]->GetComponent<engine::TouchArea>();
    // The button is still enabled, so if the touch misses it, that is because the overlay lies on
    // top and not because the button is off.
    ASSERT_TRUE(button->enabled());
    // The hit test works in screen coordinates, so the button's world position is converted
    // through the main camera first.
    engine::Vector2 screen = engine::Camera::MainView().WorldToScreenPoint(button->transform().position());
    engine::TouchArea* hit = input->HitTest(screen);
    ASSERT_TRUE(hit);
    // Compares addresses: the touch must land on the overlay object itself.
    EXPECT_EQ(&hit->gameObject(), game::UpgradePanel2::Instance()->notAvailableOverlay.Get());
}

}  // namespace
