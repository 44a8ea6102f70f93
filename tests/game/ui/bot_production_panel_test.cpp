/*
 * Checks the battle's production panel, where robots are bought into a base's queue and taken out
 * again. The tests act on the panel in two ways: by calling the button components directly, or by
 * pushing pointer events into an input system and running a frame. They then compare three things
 * that must agree: the queue of base 0, the battle's energy, and what the panel shows in its
 * texts, tints, touch areas, pointer and progress bar. The geometry tests read the camera afresh
 * after moving it.
 */
#include "game/ui/battle/bot_production_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "game/bases/production_fixture.h"
#include "game/core/bot_data.h"
#include "game/ui/battle/bot_production_add_bot_button.h"
#include "game/ui/battle/bot_production_cancel_button.h"

namespace {

// A kind is a number from 0 to 4 here, and the same number indexes the names holder's per-kind
// objects, the price table and the entries of the queue.
class ProductionPanel : public game_test::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        // The slide up is over.
        Frames(30);
    }
    // Calls the component itself, bypassing the touch area. A refusal seen through this helper
    // therefore comes from the purchase check and not from the disabled area of a kind that is too
    // dear.
    void Add(int kind) {
        Names()
            .battleScreenBotProductionBackgroundSprite[static_cast<std::size_t>(kind)]
            ->GetComponent<game::BotProductionAddBotButton>()
            ->AddBotToProductionQueue();
    }
    // Also a direct call, so a test can cancel a kind that is not in the queue without its cancel
    // button having to be on screen.
    void Cancel(int kind) {
        Names()
            .battleScreenBotProductionCancelProductionButton[static_cast<std::size_t>(kind)]
            ->GetComponent<game::BotProductionCancelButton>()
            ->RemoveBotFromQueue();
    }
    engine::TouchArea& AddArea(int kind) {
        return *Names()
                    .battleScreenBotProductionBackgroundSprite[static_cast<std::size_t>(kind)]
                    ->GetComponent<engine::TouchArea>();
    }
    engine::TouchArea& CancelArea(int kind) {
        return *Names()
                    .battleScreenBotProductionCancelProductionButton[static_cast<std::size_t>(kind)]
                    ->GetComponent<engine::TouchArea>();
    }
    // The area's offset is local to its object, so it goes through the transform before the camera
    // turns it into pixels. The result holds for the present camera and panel position; ask again
    // after either has moved.
    static engine::Vector2 ScreenPointOf(const engine::TouchArea& area) {
        engine::Vector3 centre = area.transform().TransformPoint({area.offset.x, area.offset.y, 0});
        return engine::Camera::MainView().WorldToScreenPoint(centre);
    }
    // A reference to the base's own list, so tests can also fill or clear it behind the panel's
    // back, without paying.
    std::vector<int>& Queue() { return Base(0).productionQueueList; }
};

TEST_F(ProductionPanel, AKindIsQueuedOnlyWithItsPriceInHandAndPaidAtOnce) {
    Battle().SetEnergy(9);
    // Kind 2 costs more than 9, so the call leaves no trace: no charge, no queue entry, no
    // analytics event.
    Add(2);
    EXPECT_EQ(Battle().Energy(), 9);
    EXPECT_TRUE(Queue().empty());
    EXPECT_TRUE(analytics->events.empty());
    Add(0);
    // Kind 0 costs 5, taken when it is queued and not when it is finished: 9 - 5 = 4.
    EXPECT_EQ(Battle().Energy(), 4);
    EXPECT_EQ(Queue(), (std::vector<int>{0}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Bot_With_Id_0_Was_Produced"}));
    // No frame has run since Add, so the purchase itself must bring the count and the cancel
    // button up to date.
    EXPECT_EQ(Names().battleScreenBotProductionQuantityInQeueTextMesh[0]->text(), "1");
    EXPECT_TRUE(Names().battleScreenBotProductionCancelProductionButton[0]->activeSelf());
}

TEST_F(ProductionPanel, CancelTakesTheLastOfItsKindAndRefundsIt) {
    Battle().SetEnergy(100);
    Add(0);
    Add(1);
    Add(0);
    // Prices 5, 20 and 5 are gone: 100 - 30 = 70.
    EXPECT_EQ(Battle().Energy(), 70);
    Cancel(0);
    // The queue was 0, 1, 0. Taking out the first 0 would leave 1, 0, so this order proves that
    // the last one went. The refund of 5 makes 75.
    EXPECT_EQ(Queue(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Battle().Energy(), 75);
    EXPECT_EQ(Names().battleScreenBotProductionQuantityInQeueTextMesh[0]->text(), "1");

    // A kind that is not queued: nothing changes but the panel, which is brought up to date.
    Queue().push_back(3);
    // Writing to the list does not tell the panel, so the button is still hidden. That makes its
    // appearance below the work of Cancel alone.
    ASSERT_FALSE(Names().battleScreenBotProductionCancelProductionButton[3]->activeSelf());
    Cancel(4);
    EXPECT_EQ(Queue(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Battle().Energy(), 75);
    EXPECT_TRUE(Names().battleScreenBotProductionCancelProductionButton[3]->activeSelf());
    EXPECT_EQ(Names().battleScreenBotProductionQuantityInQeueTextMesh[3]->text(), "1");
}

TEST_F(ProductionPanel, WithoutASelectedBuiltBaseNothingIsQueuedChargedOrRefunded) {
    Battle().SetEnergy(50);
    Add(0);
    // Destroyed this frame: still the selected base until the manager's next look.
    Base(0).baseIsBuilt = false;
    // The selection still points at the base, so Add and Cancel can't rely on it being set; they
    // have to look at whether the base is built too.
    ASSERT_EQ(Battle().selectedBaseScript.Get(), &Base(0));
    Add(1);
    Cancel(0);
    EXPECT_EQ(Battle().Energy(), 45);
    EXPECT_EQ(Queue(), (std::vector<int>{0}));
    world->Frame(1.0f / 60);
    // The frame has cleared the selection. The same two calls must now cope with having no base at
    // all.
    ASSERT_FALSE(Battle().selectedBaseScript);
    Add(0);
    Cancel(0);
    EXPECT_EQ(Battle().Energy(), 45);
    EXPECT_EQ(Queue(), (std::vector<int>{0}));
}

TEST_F(ProductionPanel, EachButtonShowsLevelPriceAndWhetherItCanBeAfforded) {
    Battle().levelOfThisBot = {0, 1, 2, 3, 4};
    // Levels are stored from 0 and shown from 1, so a stored 4 reads "Level 5".
    const struct {
        // 19 and 20 lie on either side of the price of kinds 1 and 3. Having exactly the price is
        // enough here, unlike in the turret and trap menus.
        int energy;
        bool affordable[5];
    } cases[] = {{19, {true, false, true, false, false}},
                 {20, {true, true, true, true, false}},
                 {-5, {false, false, false, false, false}}};
    for (const auto& c : cases) {
        // No frame runs before the checks, so the change of energy must itself refresh the
        // buttons.
        Battle().SetEnergy(c.energy);
        for (std::size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE("energy " + std::to_string(c.energy) + ", kind " + std::to_string(k));
            EXPECT_EQ(Names().battleScreenBotProductionLevel[k]->text(), "Level " + std::to_string(k + 1));
            EXPECT_EQ(Names().battleScreenBotProductionPrice[k]->text(),
                      std::to_string(game::BotData::botProductionPrice[k]));
            engine::SceneObject* button = Names().battleScreenBotProductionBackgroundSprite[k].Get();
            float tint = button->GetComponent<engine::SpriteRenderer>()->color().r;
            // The red channel is enough to tell the normal tint from the dimmed one.
            EXPECT_FLOAT_EQ(tint, c.affordable[k] ? 0.5803922f : 0.3254902f);
            EXPECT_EQ(button->GetComponent<engine::TouchArea>()->enabled(), c.affordable[k]);
        }
    }
    // The negative energy was stored as 0, and the panel shows what is stored.
    EXPECT_EQ(Battle().Energy(), 0);
}

TEST_F(ProductionPanel, EveryControlIsTheTopmostTouchAreaWhereItIsDrawnAndBigEnoughForAThumb) {
    Battle().SetEnergy(500);
    // One of each kind is queued because a cancel button is shown just for kinds in the queue, and
    // a hidden one could not be hit.
    for (int k = 0; k < 5; ++k) Add(k);
    engine::InputSystem input(*world);
    engine::CameraView view = engine::Camera::MainView();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        for (engine::TouchArea* area : {&AddArea(k), &CancelArea(k)}) {
            engine::Vector2 at = ScreenPointOf(*area);
            EXPECT_GE(at.x, 0);
            EXPECT_LT(at.x, static_cast<float>(view.pixelWidth));
            EXPECT_GE(at.y, 0);
            // The hit test gives the topmost area at the point, so getting this one back shows
            // that nothing covers its centre.
            EXPECT_EQ(input.HitTest(at), area);
            // The size is in local units; the accumulated scale turns it into world units, in
            // which the 1.5 minimum is meant.
            engine::Vector3 scale = area->transform().lossyScale();
            EXPECT_GE(area->size.x * scale.x, 1.5f);
            EXPECT_GE(area->size.y * scale.y, 1.5f);
        }
    }
}

TEST_F(ProductionPanel, ATapOnTheAddButtonThroughTheInputSystemQueuesARobot) {
    engine::InputSystem input(*world);
    Battle().SetEnergy(30);
    engine::Vector2 at = ScreenPointOf(AddArea(1));
    // Both events wait for the next frame, so a press and lift within one frame must still count
    // as a tap. Kind 1 costs 20: 30 falls to 10, and the cancel below brings it back to 30.
    input.Push(engine::InputEvent::PointerDown(1, at));
    input.Push(engine::InputEvent::PointerUp(1, at));
    world->Frame(1.0f / 60);
    EXPECT_EQ(Queue(), (std::vector<int>{1}));
    EXPECT_EQ(Battle().Energy(), 10);
    engine::Vector2 cancelAt = ScreenPointOf(CancelArea(1));
    input.Push(engine::InputEvent::PointerDown(2, cancelAt));
    input.Push(engine::InputEvent::PointerUp(2, cancelAt));
    world->Frame(1.0f / 60);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Battle().Energy(), 30);
}

TEST_F(ProductionPanel, ShownItSitsOnTheBottomEdgeAndHiddenItIsWhollyBelowIt) {
    engine::CameraView view = engine::Camera::MainView();
    // The orthographic size is half the height of the view, so this is the world height of the
    // screen's lower edge.
    float bottom = view.position.y - view.orthographicSize;
    engine::SceneObject* slider = Names().battleScreenBotProductionPanel->Find("Slider");
    ASSERT_TRUE(slider);
    // The art is 4.6 units high about the slider's origin.
    EXPECT_NEAR(slider->transform().position().y - 2.3f, bottom, 1e-3f);
    engine::SceneObject* pointer = Names().battleScreenBotProductionPointerToBaseTransform.Get();
    EXPECT_LT(pointer->transform().position().y, view.position.y);
    MoveCamera(40, 0);
    Frames(30);
    // The view is a copy taken before the move, so it has to be fetched again along with the edge
    // worked out from it.
    view = engine::Camera::MainView();
    bottom = view.position.y - view.orthographicSize;
    EXPECT_LT(pointer->transform().position().y + 0.5f, bottom);
    EXPECT_LT(ScreenPointOf(AddArea(0)).y, 0);
}

TEST_F(ProductionPanel, ThePointerFollowsTheSelectedBaseAsTheCameraMoves) {
    engine::SceneObject* pointer = Names().battleScreenBotProductionPointerToBaseTransform.Get();
    for (float x : {5.0f, -7.5f, 0.0f}) {
        MoveCamera(x, 3);
        // One frame after each move has to be enough for the pointer to line up with the base
        // again.
        world->Frame(1.0f / 60);
        EXPECT_NEAR(pointer->transform().position().x, Base(0).transform().position().x, 1e-4f) << x;
    }
}

TEST_F(ProductionPanel, TheProgressBarGrowsRightwardUnderTheKindInProduction) {
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        // Set directly, so no energy is needed to get a kind into production.
        Queue() = {k};
        Frames(90);  // 1.5 of the 3 seconds
        engine::SceneObject* bar = Names().productionProgressBar.Get();
        ASSERT_TRUE(bar->activeSelf());
        float fraction = Base(0).productionTimer / 3.0f;
        EXPECT_NEAR(fraction, 0.5f, 0.02f);
        engine::Vector3 p = bar->transform().localPosition(), s = bar->transform().localScale();
        engine::SceneObject* button =
            Names().battleScreenBotProductionBackgroundSprite[static_cast<std::size_t>(k)].Get();
        // The bar grows by scaling about its centre, so the centre must shift as well to hold the
        // left end still. At half done the scale is about 1.52 and the centre lies about 0.76 left
        // of the button's.
        float buttonX = button->transform().localPosition().x;
        // The full bar would be centred under the button, so its left end is fixed there.
        EXPECT_NEAR(p.x - s.x / 2, buttonX - 3.047f / 2, 1e-4f);
        EXPECT_NEAR(s.x, fraction * 3.047f, 1e-4f);
        // The top of the bar must stay below the lower edge of the button's touch area.
        EXPECT_LT(p.y + s.y / 2, button->transform().localPosition().y - AddArea(k).size.y / 2);
        // Emptying the queue hides the bar, and the next kind must start from a timer of zero or
        // its fraction would not be near 0.5.
        Queue().clear();
        Frames(2);
        EXPECT_FALSE(bar->activeSelf());
    }
}

}  // namespace
