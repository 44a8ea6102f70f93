// The map's input in a real battle, fed through the engine's input system as a backend would:
// drags, taps and their dead zone, pinches and the wheel about their points, glides, the zoom
// button, and the camera's orders.
#include "game/ui/battle/input_control_and_camera_movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/level/battle_fixture.h"
#include "game/level/land_touch_area.h"
#include "game/robots/fighter_script.h"
#include "game/ui/battle/player_orders.h"

namespace {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

// At 540 x 960 the view is 16 units across: world units per pixel at zoom 1.
constexpr float kUnitsPerPixel = 16.0f / 540.0f;
// A part of the level-0 and level-4 maps with nothing on it near the start.
constexpr Vector2 kEmptyLand{-40, 40};
// Halfway across the 540 pixels but 80 pixels off the centre of the 960 high screen. A zoom about
// this point therefore has to move the camera as well.
constexpr Vector2 kMiddle{270, 560};

// Gives the tests fingers, a wheel and written orders. Input is pushed as events and takes effect
// in the frame that follows, so the helpers pair their pushes with calls to Frame.
class CameraInput : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The input system is built on the world, so the parent's set-up has to come first, and
        // TearDown releases it before the world goes.
        input = std::make_unique<engine::InputSystem>(*world);
    }
    void TearDown() override {
        input.reset();
        BattleFixture::TearDown();
    }
    // Ends with a frame so that the camera's view has caught up with the new position before a
    // test converts pixels to world points.
    void Start(int level) {
        Create(level);
        LookAt(kEmptyLand);
        Frame();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
    }
    static game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
    static engine::SceneObject& Holder() { return *Names().cameraHolder; }
    static Vector2 Camera() { return Holder().transform().position().XY(); }
    // Moves the holder and keeps its depth, as a changed z could put the map out of the camera's
    // range.
    static void LookAt(Vector2 p) {
        Holder().transform().SetPosition({p.x, p.y, Holder().transform().position().z});
    }
    game::InputControlAndCameraMovement& Control() {
        return *Names().LandMeshObject->GetComponent<game::InputControlAndCameraMovement>();
    }
    // The world point shown at a pixel, as the camera converts it.
    static Vector2 WorldAt(Vector2 pixel) {
        // The point is taken at depth 0 and its z dropped, since the tests compare positions on
        // the map's plane.
        return engine::Camera::MainView().ScreenToWorldPoint(pixel, 0).XY();
    }
    // True when the map itself is the topmost touch area at the pixel, with no panel or button in
    // the way.
    bool OnLand(Vector2 pixel) const {
        return input->HitTest(pixel) == Names().LandMeshObject->GetComponent<engine::TouchArea>();
    }
    // Pinching is off in the tutorial battle, which this flag marks, so the value is stored
    // inverted.
    static void AllowPinching(bool allowed) {
        game::GameData::Instance()->tutorialWasNotShownBefore = !allowed;
    }
    // A finger down at 'from', moved there in 'steps' frames, and lifted in the frame after.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        // The press gets a frame of its own, so the movement is measured from 'from'. With 10
        // steps a drag of 100 pixels then advances 10 pixels a frame, and the lift comes at the
        // place already reached.
        input->Push(InputEvent::PointerDown(7, from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input->Push(InputEvent::PointerMove(7, from + (to - from) * (static_cast<float>(i) / steps)));
            Frame();
        }
        input->Push(InputEvent::PointerUp(7, to));
        Frame();
    }
    // Two fingers about 'mid', from 'fromApart' to 'toApart' pixels apart, then lifted.
    void Pinch(Vector2 mid, float fromApart, float toApart) {
        // The side is -1 or 1 and puts a finger half the distance from the middle: 100 apart about
        // x 270 gives 220 and 320. Both fingers move evenly, so the midpoint stays where it is.
        auto at = [&](float apart, float side) { return mid + Vector2{side * apart * 0.5f, 0}; };
        input->Push(InputEvent::PointerDown(1, at(fromApart, -1)));
        input->Push(InputEvent::PointerDown(2, at(fromApart, 1)));
        Frame();
        for (int i = 1; i <= 10; ++i) {
            const float apart = fromApart + (toApart - fromApart) * static_cast<float>(i) / 10;
            input->Push(InputEvent::PointerMove(1, at(apart, -1)));
            input->Push(InputEvent::PointerMove(2, at(apart, 1)));
            Frame();
        }
        input->Push(InputEvent::PointerUp(1, at(toApart, -1)));
        input->Push(InputEvent::PointerUp(2, at(toApart, 1)));
        Frame(2);
    }
    // Returns the reason of the last refused order, or an empty text if none was refused. Recorded
    // events are not cleared here, so a refusal from an earlier run would be returned again; clear
    // them first when running orders twice in a test.
    std::string RunOrders(const std::string& text, int frames) {
        std::string error;
        auto orders = game::ParsePlayerOrders(text, "o.txt", error);
        EXPECT_TRUE(orders) << error;
        game::PlayerOrders player(std::move(*orders), *input);
        for (int i = 0; i < frames; ++i) {
            // Due orders go in before the frame, so the input they push is handled by that same
            // frame.
            player.CarryOutDueOrders(Battle().timeSinceRoundStart);
            Frame();
        }
        auto refused = events.OfType("orderRefused");
        return refused.empty() ? "" : std::get<std::string>(*refused.back()->Find("reason"));
    }

    std::unique_ptr<engine::InputSystem> input;
    game::RecordingEventSink events;
};

// The camera moves against the finger so that the map goes with it. At zoom 1, 100 pixels to the
// right are 100 * 16 / 540, about 2.96 units to the left, and at zoom 2 twice that. The full
// distance is expected, so the pixels spent crossing the dead zone must not be lost.
TEST_F(CameraInput, ADragMovesTheMapWithTheFingerAtEveryZoomAndStopsAtTheMapEdge) {
    Start(0);
    const struct {
        float zoom;
        Vector2 delta;     // pixels the finger moves
        Vector2 expected;  // the camera's move, world units; NAN: to the map's edge
    } cases[] = {
        {1, {100, 0}, {-100 * kUnitsPerPixel, 0}},
        {1, {-54, 81}, {54 * kUnitsPerPixel, -81 * kUnitsPerPixel}},
        {2, {100, -40}, {-200 * kUnitsPerPixel, 80 * kUnitsPerPixel}},
        {0.5f, {0, 200}, {0, -100 * kUnitsPerPixel}},
        // In the dead zone (1 % of 540 px): the camera stays.
        {1, {3, 3}, {0, 0}},
        // Far beyond the edge: the middle of the screen stops at +-56 on the 112-tile map.
        {4, {-5000, 5000}, {NAN, NAN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        // The case before has moved the camera, so each one starts from the same spot; the frame
        // below lets the camera take on the new zoom.
        LookAt(kEmptyLand);
        Battle().SetZoom(c.zoom);
        Frame();
        // If something covered the starting point the drag would never reach the map, and the dead
        // zone case would pass for the wrong reason.
        ASSERT_TRUE(OnLand(kMiddle));
        const Vector2 before = Camera();
        Drag(kMiddle, kMiddle + c.delta);
        const Vector2 moved = Camera() - before;
        // NAN compares unequal even to itself, so the marker has to be tested with isnan.
        if (std::isnan(c.expected.x)) {
            // Without the limit this drag would carry the camera some 590 units. The finger goes
            // left and up, so the camera ends right and down, at 56 and -56.
            EXPECT_FLOAT_EQ(Camera().x, 56);
            EXPECT_FLOAT_EQ(Camera().y, -56);
        } else {
            EXPECT_NEAR(moved.x, c.expected.x, 1e-3f);
            EXPECT_NEAR(moved.y, c.expected.y, 1e-3f);
        }
        EXPECT_FALSE(Control().IsPanning());
    }
}

TEST_F(CameraInput, APressThatStaysInTheDeadZoneIsATapForTheFightersOfTheLastLevel) {
    Start(4);
    Base(0).PlaceRobotOfThisType(2);
    engine::SceneObject& fighter = *Battle().GetListOfRobotObjects().back();
    ASSERT_TRUE(fighter.GetComponent<game::FighterScript>());
    Frame();
    // The dead zone is 5.4 pixels. A stray of 2 and -3 is about 3.6 long and still a tap, while 6
    // pixels is already a drag.
    const struct {
        Vector2 jitter;  // how far the finger strays before it lifts, pixels
        bool tap;
    } cases[] = {{{0, 0}, true}, {{3, 0}, true}, {{2, -3}, true}, {{30, 0}, false}, {{0, -6}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.jitter.x) + "," + std::to_string(c.jitter.y));
        LookAt(kEmptyLand);
        Frame();
        const Vector2 point = WorldAt(kMiddle);
        // An earlier tap may have sent the fighter off, so it is put back 5 units beside the
        // tapped point for every case.
        fighter.transform().SetPosition({point.x + 5, point.y, fighter.transform().position().z});
        // Events pile up over the cases, so the check looks at how many were added.
        const std::size_t before = events.OfType("tapCommand").size();
        Drag(kMiddle, kMiddle + c.jitter, 2);
        auto taps = events.OfType("tapCommand");
        ASSERT_EQ(taps.size() - before, c.tap ? 1u : 0u);
        if (c.tap) {
            EXPECT_EQ(taps.back()->IntOr("robots", -1), 1);
            // The command goes to where the finger lifted, not to where it came down. At 3 pixels
            // the two are about 0.09 units apart, far more than the tolerance.
            EXPECT_NEAR(std::get<double>(*taps.back()->Find("x")), WorldAt(kMiddle + c.jitter).x, 1e-3);
            EXPECT_EQ(Camera(), kEmptyLand) << "a tap does not move the camera";
        } else {
            EXPECT_NE(Camera(), kEmptyLand);
        }
    }
}

// The same robot and the same tap as in the test above, but on level 0, where no command may come
// of it.
TEST_F(CameraInput, ATapOnOtherLevelsCommandsNothing) {
    Start(0);
    Base(0).PlaceRobotOfThisType(2);
    Frame();
    Drag(kMiddle, kMiddle, 1);
    EXPECT_TRUE(events.OfType("tapCommand").empty());
}

// A larger zoom shows more of the map, so the new zoom is the old one times the starting distance
// over the final one: 2 * 150 / 300 = 1. The result is held between 0.5 and 4.
TEST_F(CameraInput, APinchZoomsAboutItsMidpointWithinTheLimits) {
    Start(0);
    AllowPinching(true);
    const struct {
        float zoom;  // before
        float fromApart, toApart;
        Vector2 mid;
        float expected;
    } cases[] = {
        {1, 100, 200, {200, 500}, 0.5f},  // spread: the map grows
        {1, 200, 100, {330, 600}, 2},        {2, 150, 300, {270, 400}, 1},
        {1, 100, 30, {300, 450}, 3.333333f}, {1, 300, 30, {270, 560}, 4},  // would be 10
        {1, 100, 333.3f, {250, 520}, 0.5f},                                // would be 0.3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        LookAt(kEmptyLand);
        Battle().SetZoom(c.zoom);
        Frame();
        // Taken after the frame, when the camera already has this case's zoom. The point must also
        // hold still in the cases where the zoom runs into a limit.
        const Vector2 under = WorldAt(c.mid);
        Pinch(c.mid, c.fromApart, c.toApart);
        EXPECT_NEAR(Battle().Zoom(), c.expected, 1e-4f);
        // The map point under the fingers' midpoint stayed under it.
        EXPECT_NEAR(WorldAt(c.mid).x, under.x, 1e-3f);
        EXPECT_NEAR(WorldAt(c.mid).y, under.y, 1e-3f);
        EXPECT_FALSE(Control().IsPinching());
    }
}

// The fingers stay 140 pixels apart, so the zoom keeps its value, and the 100 pixels they move up
// together take the camera about 2.96 units down.
TEST_F(CameraInput, TwoFingersMovedTogetherPanTheMap) {
    Start(0);
    AllowPinching(true);
    const Vector2 before = Camera();
    input->Push(InputEvent::PointerDown(1, {200, 500}));
    input->Push(InputEvent::PointerDown(2, {340, 500}));
    Frame();
    input->Push(InputEvent::PointerMove(1, {200, 600}));
    input->Push(InputEvent::PointerMove(2, {340, 600}));
    Frame();
    EXPECT_FLOAT_EQ(Battle().Zoom(), 1);
    EXPECT_NEAR((Camera() - before).y, -100 * kUnitsPerPixel, 1e-3f);
}

TEST_F(CameraInput, NoPinchDuringTheTutorialBattleNorFromFingersThatStartedOnOneSpot) {
    Start(0);
    AllowPinching(false);
    // Were it allowed, this spread would bring the zoom down to the limit of 0.5, so an unchanged
    // 1 is a real refusal.
    Pinch(kMiddle, 100, 300);
    EXPECT_FLOAT_EQ(Battle().Zoom(), 1) << "two fingers do not zoom in the tutorial battle";

    AllowPinching(true);
    LookAt(kEmptyLand);
    // A starting distance of 0 gives no usable ratio, so the gesture has to be ignored altogether,
    // camera included.
    Pinch(kMiddle, 0, 300);
    EXPECT_FLOAT_EQ(Battle().Zoom(), 1);
    EXPECT_EQ(Camera(), kEmptyLand) << "a pinch from a distance of 0 changes nothing";
}

// A notch forward divides the zoom by 1.15 and a notch back multiplies by it. From 1 the first
// notch gives about 0.87, and two back give 0.87 * 1.15 * 1.15 = 1.15. Forty notches at once end
// at the lower limit.
TEST_F(CameraInput, EachWheelNotchZoomsByAFixedFactorAboutThePointerOverTheMapOnly) {
    Start(0);
    AllowPinching(true);
    const Vector2 pointer{400, 650};
    auto wheel = [&](float notches) {
        // The pointer is moved to the place first, so the wheel event arrives with the pointer
        // already there.
        input->Push(InputEvent::PointerMove(0, pointer, true));
        input->Push(InputEvent::Wheel(notches, pointer));
        Frame();
    };
    const Vector2 under = WorldAt(pointer);
    wheel(1);
    EXPECT_NEAR(Battle().Zoom(), 1 / 1.15f, 1e-5f);
    wheel(-2);
    EXPECT_NEAR(Battle().Zoom(), 1.15f, 1e-5f);
    EXPECT_NEAR(WorldAt(pointer).x, under.x, 1e-3f);
    EXPECT_NEAR(WorldAt(pointer).y, under.y, 1e-3f);
    wheel(40);
    EXPECT_FLOAT_EQ(Battle().Zoom(), 0.5f);

    // Not over a panel, nor in the tutorial battle.
    Battle().SetZoom(1);
    // The open panel now lies under the pointer in place of the map, so the notch must not reach
    // the zoom.
    Names().chooseWhatTurretToBuildtPanel->SetActive(true);
    wheel(1);
    EXPECT_FLOAT_EQ(Battle().Zoom(), 1);
    Names().chooseWhatTurretToBuildtPanel->SetActive(false);
    AllowPinching(false);
    wheel(1);
    EXPECT_FLOAT_EQ(Battle().Zoom(), 1);
}

TEST_F(CameraInput, AGlideReachesItsTargetWaitsUnderAPanelAndEndsWhenItsTargetIsGone) {
    Start(0);
    engine::SceneObject* target = world->CreateObject("target");
    // The target has the same y as the camera, so any change in y during the glide could come from
    // nothing but the drag.
    target->transform().SetPosition({kEmptyLand.x + 30, kEmptyLand.y, 0});
    Control().StartMovingToThisGameObject(target);
    ASSERT_TRUE(Control().IsMovingToTarget());

    // A press during a glide drags nothing.
    input->Push(InputEvent::PointerDown(3, kMiddle));
    Frame();
    input->Push(InputEvent::PointerMove(3, kMiddle + Vector2{0, 200}));
    Frame();
    EXPECT_NEAR(Camera().y, kEmptyLand.y, 1e-4f);
    input->Push(InputEvent::PointerUp(3, kMiddle + Vector2{0, 200}));
    Frame();

    // The pause panel holds it.
    engine::SceneObject* pausePanel = world->CreateObject("PausePanel");
    // The new object is active from the start and takes the pause panel's place in the names
    // holder, where the glide looks for it.
    Names().battleScreenPausePanel = pausePanel;
    const Vector2 held = Camera();
    Frame(30);
    // Compared exactly, since a held glide may not creep even a little over the 30 frames.
    EXPECT_EQ(Camera(), held);
    pausePanel->SetActive(false);

    // Two seconds are given to cover the remaining distance, now that the panel is hidden.
    Frame(120);
    EXPECT_FALSE(Control().IsMovingToTarget());
    // The camera moves in whole steps per frame and halts after passing the target, so it may end
    // somewhat beyond it.
    EXPECT_NEAR(Camera().x, kEmptyLand.x + 30, 1.5f) << "it stops once past the target";

    // A target destroyed mid-glide ends it at once, and the next glide may start.
    engine::SceneObject* doomed = world->CreateObject("doomed");
    doomed->transform().SetPosition({0, 0, 0});
    Control().StartMovingToThisGameObject(doomed);
    Frame();
    world->Destroy(doomed);
    Frame();
    EXPECT_FALSE(Control().IsMovingToTarget());
    Control().StartMovingToThisGameObject(target);
    EXPECT_TRUE(Control().IsMovingToTarget());
}

TEST_F(CameraInput, AGlideToATargetThatIsNeverReachedEndsAfterThirtySeconds) {
    Start(0);
    engine::SceneObject* runner = world->CreateObject("runner");
    Control().StartMovingToThisGameObject(runner);
    float seconds = 0;
    // The bound of 40 seconds makes a glide that never ends fail the check below instead of
    // hanging the test.
    while (Control().IsMovingToTarget() && seconds < 40) {
        // Always ahead of the camera.
        runner->transform().SetPosition({Camera().x + 500, Camera().y, 0});
        Frame();
        seconds += 1.0f / 60.0f;
    }
    // The tolerance of 0.05 is three frames at 60 a second.
    EXPECT_NEAR(seconds, game::InputControlAndCameraMovement::kLongestGlide, 0.05f);
}

TEST_F(CameraInput, TheZoomButtonShowsAwayFromZoomOneAndPutsItBack) {
    Start(0);
    // At zoom 1 there is nothing to put back, so the order is refused with this reason.
    EXPECT_EQ(RunOrders("0 zoom-button\n", 2), "the zoom is 1");
    Battle().SetZoom(2.5f);
    Frame();
    ASSERT_TRUE(Names().battleScreenZoomButton->activeInHierarchy());
    const auto* area = Names().battleScreenZoomButton->GetComponent<engine::TouchArea>();
    EXPECT_GE(area->size.x, 1.6f);
    EXPECT_GE(area->size.y, 1.6f);
    // Removes the refusal recorded above, which RunOrders would otherwise report for the next
    // order as well.
    events.events.clear();
    EXPECT_EQ(RunOrders("0 zoom-button\n", 2), "");
    EXPECT_FLOAT_EQ(Battle().Zoom(), 1);
    EXPECT_FALSE(Names().battleScreenZoomButton->activeSelf());
}

TEST_F(CameraInput, DragAndPinchOrdersAreFingersOverTheFramesThatFollow) {
    Start(0);
    const Vector2 before = Camera();
    // 14 frames leave room for the press, the moves and the lift, which the order spreads over
    // several frames.
    EXPECT_EQ(RunOrders("0 drag 270 400 370 500\n", 14), "");
    EXPECT_NEAR((Camera() - before).x, -100 * kUnitsPerPixel, 1e-3f);
    EXPECT_NEAR((Camera() - before).y, -100 * kUnitsPerPixel, 1e-3f);

    // The number in a pinch order is how far the fingers spread, so 2 halves the zoom and 0.5
    // doubles it. 0.01 would ask for 100 and is held at 4. A refused order leaves the zoom at 1.
    const struct {
        const char* order;
        bool allowPinching;
        float zoom;
        const char* refusal;
    } cases[] = {
        {"0 drag 270 400 270 2000\n", true, 1, "off screen"},
        {"0 pinch 2\n", false, 1, "pinch is off in the tutorial battle"},
        {"0 pinch 2\n", true, 0.5f, ""},
        {"0 pinch 0.5\n", true, 2, ""},
        {"0 pinch 0.01\n", true, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Battle().SetZoom(1);
        AllowPinching(c.allowPinching);
        // Keeps the refusals of earlier cases from being returned for this one.
        events.events.clear();
        EXPECT_EQ(RunOrders(c.order, 14), c.refusal);
        EXPECT_NEAR(Battle().Zoom(), c.zoom, 1e-4f);
    }
}

}  // namespace
