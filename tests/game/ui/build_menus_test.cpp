/*
 * Checks the menus that open over a battle to buy, inspect, upgrade or destroy turrets and traps.
 * Opening one stops the game clock, and leaving it has to put the battle's own speed back unless
 * another stopped panel takes its place. A parameterised test walks through ways of opening and
 * leaving; the single tests then follow the foundation's state, the energy and the recorded events
 * through buying, destroying and refusal. The menus are driven by calling their click methods
 * directly, so no pointer input is involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log.h"
#include "game/ui/battle/bot_info_panel_close.h"
#include "game/ui/battle/choose_trap_panel.h"
#include "game/ui/battle/choose_turret_panel.h"
#include "game/ui/battle/turret_panel.h"
#include "game/ui/battle/upgrade_panel2.h"
#include "game/ui/build_menu_fixture.h"

namespace {

// The battle runs at speed 2 so that a menu which wrongly went back to a fixed speed of 1 would be
// noticed. The 50 energy is the figure that later checks for charges and refunds compare with.
class BuildMenus : public game_test::BuildMenuFixture {
protected:
    void SetUp() override {
        BuildMenuFixture::SetUp();
        // Follows the parent's set-up, which creates the battle. The speed is set both in the
        // battle's data and on the engine clock, because a menu stops the clock and later has to
        // restore it from the battle's value.
        RunAtSpeedTwo();
        Battle().SetEnergy(50);
    }

public:
    // A cannon standing on turret foundation 0, bought and built as builders leave it.
    game::TurretFoundation& BuiltCannon() {
        // The flags are set by hand instead of going through the menu, so no energy is spent and
        // no purchase event is recorded.
        game::TurretFoundation& foundation = Turret(0);
        foundation.turretFoundationIsDiscovered = true;
        foundation.turretIsBought = true;
        foundation.BuildTurretWithThisID(0);
        // Healing by the full maximum in one go finishes the building work at once, without any
        // builder robots or frames.
        foundation.TryToTakeHealingFromBot(foundation.thisTurretCurrentMaxHP);
        EXPECT_TRUE(foundation.turretIsBuilt);
        return foundation;
    }
    // An empty reference counts as not shown, so a panel that does not exist passes as closed.
    bool Shown(const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeSelf(); }
};

// One row of the table below. Plain function pointers suffice because the lambdas given for them
// capture nothing; what they need arrives as the fixture argument.
struct WayOut {
    const char* name;
    void (*open)(BuildMenus&);
    void (*leave)(BuildMenus&);
    // The speed after it, the battle's being 2; and which panel it leaves open.
    float speedAfter;
    bool upgradePanelOpen, infoPanelOpen;
};

// Joins the fixture to the parameter, so each row runs in a freshly set up battle and can't
// inherit an open panel or a stopped clock from the row before.
class EveryWayOut : public BuildMenus, public ::testing::WithParamInterface<WayOut> {};

TEST_P(EveryWayOut, OfAMenuRestoresTheBattleSpeedButUpgradeAndInfoKeepItStopped) {
    const WayOut& way = GetParam();
    way.open(*this);
    // Without this check a menu that never stopped the clock would pass the rows that expect speed
    // 2 afterwards.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown(Names().chooseWhatTurretToBuildtPanel) || Shown(Names().chooseWhatTrapToBuildtPanel) ||
                Shown(Names().battleScreenTurretPanel) || Shown(Names().turretInfoPanel) ||
                Shown(Names().upgradePanel2));
    way.leave(*this);
    EXPECT_EQ(engine::Time::timeScale(), way.speedAfter);
    // The two buying menus and the turret panel must be closed after any way out; the upgrade and
    // info panels are compared with the row because two of the ways lead to them.
    EXPECT_FALSE(Shown(Names().chooseWhatTurretToBuildtPanel));
    EXPECT_FALSE(Shown(Names().chooseWhatTrapToBuildtPanel));
    EXPECT_FALSE(Shown(Names().battleScreenTurretPanel));
    EXPECT_EQ(Shown(Names().upgradePanel2), way.upgradePanelOpen);
    EXPECT_EQ(Shown(Names().turretInfoPanel), way.infoPanelOpen);
}

void OpenTurretMenu(BuildMenus& t) { t.Turret(0).BuildPricePopUpWasClicked(); }
void OpenTrapMenu(BuildMenus& t) { t.Trap().BuildPricePopUpWasClicked(); }
void OpenTurretPanel(BuildMenus& t) { t.BuiltCannon().ClickOnFoundation(); }
// Goes through the turret panel, as the info panel is reached from there. The row using it thus
// tests leaving by two steps, with the speed restored at the second.
void OpenTurretInfo(BuildMenus& t) {
    OpenTurretPanel(t);
    t.Panel().InfoButtonPressed();
}
void OpenTurretUpgrades(BuildMenus& t) {
    OpenTurretPanel(t);
    t.Panel().ClickUpgrade();
}

// The last argument turns the row's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, EveryWayOut,
    ::testing::Values(WayOut{"turretMenuCancel", OpenTurretMenu,
                             [](BuildMenus& b) { b.TurretMenu().CancelButtonClicked(); }, 2, false, false},
                      WayOut{"turretMenuKind", OpenTurretMenu,
                             [](BuildMenus& b) { b.TurretMenu().ClickOnEnergyGenerator(); }, 2, false, false},
                      WayOut{"trapMenuCancel", OpenTrapMenu,
                             [](BuildMenus& b) { b.TrapMenu().CancelButtonClicked(); }, 2, false, false},
                      WayOut{"trapMenuKind", OpenTrapMenu,
                             [](BuildMenus& b) { b.TrapMenu().ClickOnShieldTrap(); }, 2, false, false},
                      WayOut{"panelCancel", OpenTurretPanel, [](BuildMenus& b) { b.Panel().ClickCancel(); },
                             2, false, false},
                      WayOut{"panelDestroy", OpenTurretPanel, [](BuildMenus& b) { b.Panel().ClickDestroy(); },
                             2, false, false},
                      WayOut{"panelUpgrade", OpenTurretPanel, [](BuildMenus& b) { b.Panel().ClickUpgrade(); },
                             0, true, false},
                      WayOut{"panelInfo", OpenTurretPanel,
                             [](BuildMenus& b) { b.Panel().InfoButtonPressed(); }, 0, false, true},
                      WayOut{"infoClose", OpenTurretInfo,
                             [](BuildMenus& b) {
                                 // The close button is a component somewhere below the panel,
                                 // hence the search through its children.
                                 b.Names()
                                     .turretInfoPanel->GetComponentInChildren<game::BotInfoPanelClose>()
                                     ->BotInfoPanelCloseButtonPressed();
                             },
                             2, false, false},
                      WayOut{"upgradesClose", OpenTurretUpgrades,
                             [](BuildMenus&) { game::UpgradePanel2::Instance()->ClickClosePanel(); }, 2,
                             false, false}),
    [](const ::testing::TestParamInfo<WayOut>& way) { return std::string(way.param.name); });

TEST_F(BuildMenus, TheTurretPanelNamesItsTurretAndTheInfoPanelDescribesTheKind) {
    game::TurretFoundation& foundation = BuiltCannon();
    // Just the id is changed; the cannon built before stays in place. The panel must therefore
    // take its name, text and picture from the id and not from the object standing there.
    foundation.selectedTurretID = 1;
    foundation.ClickOnFoundation();
    EXPECT_EQ(Panel().selectedTurretFoundation.Get(), &foundation);
    EXPECT_EQ(Names().battleScreenTurretPanelTurretName->GetComponent<engine::TextField>()->text(),
              "Rocket launcher");
    Panel().InfoButtonPressed();
    EXPECT_EQ(Names().turretInfoPanelName->text(), "Rocket launcher");
    // The line breaks are part of the stored text, so rewrapping the description for the panel
    // means changing it here as well.
    EXPECT_EQ(
        Names().turretInfoPanelDescriptionText->text(),
        "Launches homing rockets at bugs\nin range, flying bugs first. The\nblast hurts every bug nearby.");
    EXPECT_EQ(Names().turretInfoPanelSpriteRenderer->sprite(),
              game::PrefabsAndTextures::Instance()->GetTurretSpritebasedOnTurretID(1));
}

TEST_F(BuildMenus, DestroyingATurretPutsTheFoundationUpForSaleAgainWithoutRefund) {
    game::TurretFoundation& foundation = BuiltCannon();
    // Taken before the turret is destroyed, since the foundation may let go of its own reference.
    // This one turns empty when the object is gone, which the check after the next frame relies
    // on.
    engine::Ref<engine::SceneObject> turret = foundation.thisTurretObject;
    foundation.ClickOnFoundation();
    Panel().ClickDestroy();
    EXPECT_EQ(engine::Time::timeScale(), 2);
    // BuiltCannon charged nothing, so an unchanged 50 means that destroying paid nothing back.
    EXPECT_EQ(Battle().Energy(), 50);
    EXPECT_FALSE(foundation.turretIsBought);
    EXPECT_FALSE(foundation.turretIsBuilt);
    EXPECT_EQ(foundation.thisTurretCurrentHP, 0);
    // The id returns to 0, so a new purchase starts from the same state as on an untouched
    // foundation.
    EXPECT_EQ(foundation.selectedTurretID, 0);
    Frames(1);
    EXPECT_FALSE(turret);
    // For sale again: its bubble comes back at its next look.
    Frames(35);
    EXPECT_TRUE(foundation.buyTurretSignIsShown);
    EXPECT_TRUE(BubbleOver(foundation));
}

// A menu looks at the price again when a kind is tapped: the energy may have changed since the
// bubble's tap, or the kind may be tapped twice. Then nothing is bought or charged, and the menu
// closes with the battle's speed back.
TEST_F(BuildMenus, AKindThatTheEnergyNoLongerPaysForBuysNothing) {
    const struct {
        const char* menu;
        int price;
    } menus[] = {{"turret", 20}, {"trap", 5}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        const bool turret = std::string(m.menu) == "turret";
        auto open = [&] {
            turret ? Turret(0).BuildPricePopUpWasClicked() : Trap().BuildPricePopUpWasClicked();
        };
        auto choose = [&] { turret ? TurretMenu().ClickOnCannon() : TrapMenu().ClickOnIceTrap(); };
        auto bought = [&] { return turret ? Turret(0).turretIsBought : Trap().trapIsBought; };
        // One more than the price lets the menu open under a sufficient balance; the energy is
        // lowered afterwards, so the refusal has to come from the tap on the kind.
        Battle().SetEnergy(m.price + 1);
        open();
        // Exactly the price is not enough.
        Battle().SetEnergy(m.price);
        choose();
        EXPECT_FALSE(bought());
        EXPECT_EQ(Battle().Energy(), m.price);
        EXPECT_EQ(engine::Time::timeScale(), 2);
        EXPECT_FALSE(Shown(Names().chooseWhatTurretToBuildtPanel) ||
                     Shown(Names().chooseWhatTrapToBuildtPanel));
        // Bought once, a second choice in the menu charges nothing.
        Battle().SetEnergy(3 * m.price);
        open();
        choose();
        EXPECT_TRUE(bought());
        open();
        choose();
        EXPECT_EQ(Battle().Energy(), 2 * m.price);
        EXPECT_EQ(engine::Time::timeScale(), 2);
    }
    // Three choices were made in each menu, but the refused one and the repeated one must not
    // record a purchase.
    EXPECT_EQ(events.OfType("turretBought").size(), 1u);
    EXPECT_EQ(events.OfType("trapBought").size(), 1u);
}

TEST_F(BuildMenus, AMenuOpenedWithoutAFoundationReportsItAndBuysNothing) {
    // Switching the panels on directly skips the click on a foundation that would normally hand
    // them one.
    Names().chooseWhatTurretToBuildtPanel->SetActive(true);
    Names().chooseWhatTrapToBuildtPanel->SetActive(true);
    // Stops the clock as an open menu does, so that the 2 expected below proves the error path
    // restores the speed too.
    engine::Time::SetTimeScale(0);
    TurretMenu().ClickOnRocketLauncher();
    TrapMenu().ClickOnFireTrap();
    EXPECT_EQ(engine::Debug::Count("ERROR! selectedTurretFoundationScript should not be null"), 1u);
    EXPECT_EQ(engine::Debug::Count("ERROR! selectedTrapFoundationScript should not be null"), 1u);
    EXPECT_EQ(Battle().Energy(), 50);
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_FALSE(Shown(Names().chooseWhatTurretToBuildtPanel));
    EXPECT_FALSE(Shown(Names().chooseWhatTrapToBuildtPanel));
    EXPECT_TRUE(events.OfType("turretBought").empty());
    EXPECT_TRUE(events.OfType("trapBought").empty());
}

}  // namespace
