/*
 * Moves the camera over a battle's bases, runs a frame and checks which base the battle holds as
 * selected. The fixture's set-up has already run one frame, which selects base 0, and has then
 * cleared the recorded events, so tests begin with a base selected and an empty event list. A
 * camera move has no effect until the next frame, so each move here is followed by world->Frame
 * before the selection, name label, panel or events are checked.
 */
#include "game/bases/base_auto_selection_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "game/core/z_positions.h"
#include "game/ui/battle/bot_production_panel.h"
#include "production_fixture.h"

namespace {

using BaseSelection = game_test::ProductionFixture;

game::BotProductionPanel& Panel() {
    return *game::NamesHolder::Instance()
                ->battleScreenBotProductionPanel->GetComponent<game::BotProductionPanel>();
}

TEST_F(BaseSelection, TheFocusWindowIsStrictlyWithinEightAcrossAndTenUpOrDown) {
    const struct {
        float x, y;
        bool selected;
    } cases[] = {{7.99f, 0, true}, {8, 0, false},       {-8, 0, false},     {0, 9.99f, true},
                 {0, -10, false},  {-7.9f, 9.9f, true}, {8.5f, 9.5f, false}};
    // Both limits are strict: 7.99 across still selects and 8 does not, on either side. The last
    // case is inside the vertical limit at 9.5 but outside the horizontal one at 8.5, so one
    // failed axis is enough to lose the base.
    for (const auto& c : cases) {
        MoveCamera(c.x, c.y);
        world->Frame(1.0f / 60);
        EXPECT_EQ(Battle().selectedBaseScript.Get() == &Base(0), c.selected) << c.x << ", " << c.y;
        // Going back to the origin for a frame selects base 0 again, so a case that lost it does
        // not carry over into the next.
        MoveCamera(0, 0);
        world->Frame(1.0f / 60);
    }
}

TEST_F(BaseSelection, OfTwoBasesInTheWindowTheEarlierInTheListIsSelected) {
    MakeBuiltBaseAt(Base(2), {4, 0, game::ZPositions::baseZ});
    MakeBuiltBaseAt(Base(1), {-4, 0, game::ZPositions::baseZ});
    game::BaseAutoSelectionManager::Instance()->Initiate();
    MoveCamera(2, 0);
    world->Frame(1.0f / 60);
    EXPECT_EQ(Battle().selectedBaseScript.Get(), &Base(0));
    MoveCamera(9, 0);  // base 0 is out; of bases 1 and 2 only base 2 is in
    world->Frame(1.0f / 60);
    EXPECT_EQ(Battle().selectedBaseScript.Get(), &Base(2));
    // Base 2, selected until now, is 7.5 away and still in the window, so being selected already
    // gives a base no hold against an earlier one in the list.
    MoveCamera(-3.5f, 0);  // 1 and 0 in the window: 0 comes first in the list, though 1 is nearer
    world->Frame(1.0f / 60);
    EXPECT_EQ(Battle().selectedBaseScript.Get(), &Base(0));
}

TEST_F(BaseSelection, SelectingShowsNameFlashAndPanelAndPanningAwayTakesThemBack) {
    game::BaseScript& base = Base(0);
    // The set-up's first frame selected the starting base.
    EXPECT_TRUE(base.baseFullName->activeSelf());
    EXPECT_EQ(base.baseFullName->GetComponent<engine::TextField>()->text(), "Base 1");
    EXPECT_TRUE(Panel().panelIsShown);
    EXPECT_EQ(Names().battleScreenBotProductionBaseNameTextMesh->text(), "Base 1");
    EXPECT_FALSE(Base(1).baseFullName->activeSelf());

    MoveCamera(30, 0);
    world->Frame(1.0f / 60);
    EXPECT_FALSE(Battle().selectedBaseScript);
    EXPECT_FALSE(base.baseFullName->activeSelf());
    EXPECT_FALSE(Panel().panelIsShown);
    EXPECT_TRUE(Panel().botProductionSlideUpOrDownAnimation->IsPlaying("hide"));
    world->Frame(1.0f / 60);  // nothing left to deselect: no second event
    MoveCamera(0, 0);
    world->Frame(1.0f / 60);
    // The selection made in set-up is not counted, as its event was cleared there.
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].type, "baseDeselected");
    EXPECT_EQ(events.events[1].type, "baseSelected");
    EXPECT_EQ(events.events[1].IntOr("baseID", -1), 0);
    EXPECT_TRUE(Panel().botProductionSlideUpOrDownAnimation->IsPlaying("show"));

    // The flash stands 30 units toward the viewer from the base and removes itself.
    engine::Ref<engine::SceneObject> flash;
    // The loop does not stop at the first match, so the last live flash among the roots is the one
    // kept, should one from the set-up's selection still stand.
    for (engine::SceneObject* root : world->RootObjects())
        if (root->name().find("BaseSelectionFrameEffectPrefab") != std::string::npos && !root->IsCondemned())
            flash = root;
    ASSERT_TRUE(flash);
    EXPECT_NEAR(flash->transform().position().z, base.transform().position().z - 30, 1e-4f);
    Frames(40);
    EXPECT_FALSE(flash);
}

TEST_F(BaseSelection, TheSelectedBaseDestroyedClosesThePanelOnTheNextFrame) {
    Frames(30);
    Base(0).TryToTakeDamage(1000);
    // The blow itself leaves the panel open; the selection is dropped when the next frame runs.
    EXPECT_TRUE(Panel().panelIsShown);
    world->Frame(1.0f / 60);
    EXPECT_FALSE(Battle().selectedBaseScript);
    EXPECT_FALSE(Panel().panelIsShown);
    EXPECT_EQ(events.OfType("baseDeselected").size(), 1u);
}

TEST_F(BaseSelection, TurnedOffItSelectsNothingNew) {
    game::BaseAutoSelectionManager::Instance()->TurnOff();
    MoveCamera(30, 0);
    world->Frame(1.0f / 60);
    // Being turned off also stops deselection: base 0 stays selected though the camera is 30 units
    // away.
    EXPECT_EQ(Battle().selectedBaseScript.Get(), &Base(0));
}

}  // namespace
