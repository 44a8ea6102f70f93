/*
 * Pushes raw pointer, wheel, key and focus events into an InputSystem and checks what a frame
 * makes of them. Push hands over the events, world.Frame delivers them, and the results are seen
 * in two ways: as hook calls that PointerLog components write to the fixture's log, and as the
 * state that the static Input functions report until the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/world.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

// Writes the pointer hooks it receives as "name:down@finger".
class PointerLog : public engine::Component {
public:
    // Points to the fixture's log; Area sets it, and it must be set before a frame runs because
    // the hooks write without a check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const engine::PointerEvent& e) override { Write("down", e); }
    void OnPointerUp(const engine::PointerEvent& e) override { Write("up", e); }
    void OnPointerTap(const engine::PointerEvent& e) override { Write("tap", e); }
    // Carries no object name, and each PointerLog in the world would add its own line.
    void OnApplicationFocus(bool focus) override { log->push_back(focus ? "focus" : "blur"); }
    engine::Vector3 lastWorld{};

private:
    void Write(const char* what, const engine::PointerEvent& e) {
        lastWorld = e.worldPosition;
        log->push_back(gameObject().name() + ":" + what + "@" + std::to_string(e.fingerId));
    }
};

// A 540 x 960 screen over a camera of size 10 at the origin: 48 pixels per unit, world (0, 0)
// at pixel (270, 480).
class InputTest : public ::testing::Test {
protected:
    InputTest() : input(world) {
        auto* c = world.CreateObject("camera")->AddComponent<engine::Camera>();
        c->transform().SetLocalPosition({0, 0, -10});
        // The size is half the visible height: 960 pixels at 48 per unit show 20 units.
        c->orthographicSize = 10;
    }
    PointerLog* Area(const char* name, engine::Vector3 at, Vector2 size) {
        engine::SceneObject* o = world.CreateObject(name);
        o->transform().SetLocalPosition(at);
        o->AddComponent<engine::TouchArea>()->size = size;
        auto* l = o->AddComponent<PointerLog>();
        l->log = &log;
        return l;
    }
    // World (0.5, 0.5) becomes pixel (294, 504); y grows upwards in both spaces.
    static Vector2 Pixel(float worldX, float worldY) { return {270 + worldX * 48, 480 + worldY * 48}; }
    void Frame() { world.Frame(1.0f / 60); }

    // Declared before input, which is built from it and so has to be destroyed first.
    engine::World world;
    engine::InputSystem input;
    std::vector<std::string> log;
};

TEST_F(InputTest, TheTopmostAreaTakesTheTouchAndATapNeedsTheReleaseOverIt) {
    Area("back", {0, 0, 1}, {4, 4});
    // The smaller z is nearer the camera, so this area covers the middle of the back one, from -1
    // to 1 on both axes.
    auto* front = Area("front", {0, 0, -1}, {2, 2});
    Area("later", {3, 0, 0}, {2, 2});
    // Same place and depth as the one before; the tie goes to the area made later.
    Area("laterOnTop", {3, 0, 0}, {2, 2});
    input.Push(InputEvent::PointerDown(7, Pixel(0.5f, 0.5f)));
    input.Push(InputEvent::PointerUp(7, Pixel(0.5f, 0.5f)));
    input.Push(InputEvent::PointerDown(8, Pixel(1.5f, 1.5f)));  // only the back one reaches here
    // World x 9 is pixel 702, to the right of the 540 pixel screen. The up still goes to the area
    // that took the down.
    input.Push(InputEvent::PointerUp(8, Pixel(9, 9)));          // released off it: no tap
    input.Push(InputEvent::PointerDown(9, Pixel(3, 0)));
    input.Push(InputEvent::PointerUp(9, Pixel(3, 0)));
    Frame();
    // A finger that ended keeps its id to the end of the frame, so the next ones count on.
    const std::vector<std::string> expected = {"front:down@0",    "front:up@0",      "front:tap@0",
                                               "back:down@1",     "back:up@1",       "laterOnTop:down@2",
                                               "laterOnTop:up@2", "laterOnTop:tap@2"};
    EXPECT_EQ(log, expected);
    EXPECT_NEAR(front->lastWorld.x, 0.5f, 1e-4);
    EXPECT_NEAR(front->lastWorld.y, 0.5f, 1e-4);
}

TEST_F(InputTest, DisabledAreasAndInactiveObjectsAreNotHit) {
    Area("back", {0, 0, 1}, {4, 4});
    auto* front = Area("front", {0, 0, -1}, {4, 4});
    // One area is switched off through its component, the next through its object; both lie in
    // front of the back one, which must get the touch.
    front->GetComponent<engine::TouchArea>()->SetEnabled(false);
    auto* hidden = Area("hidden", {0, 0, -2}, {4, 4});
    hidden->gameObject().SetActive(false);
    input.Push(InputEvent::PointerDown(1, Pixel(0, 0)));
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"back:down@0"});
}

TEST_F(InputTest, FingersGetSmallIdsPhasesAndPositionsTwoMakeAPinch) {
    // The platform's ids may be large; fingers are numbered from 0 in the order they come down.
    input.Push(InputEvent::PointerDown(1001, {100, 100}));
    input.Push(InputEvent::PointerDown(2002, {300, 500}));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::BEGAN);
    input.Push(InputEvent::PointerMove(2002, {340, 530}));
    Frame();
    engine::Touch moved = engine::Input::GetTouch(1);
    EXPECT_EQ(moved.phase, engine::TouchPhase::MOVED);
    // From (300, 500) to (340, 530), so the delta is (40, 30).
    EXPECT_EQ(moved.deltaPosition, (Vector2{40, 30}));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::STATIONARY);
    input.Push(InputEvent::PointerUp(1001, {100, 100}));
    Frame();
    // A lifted finger is still reported for the frame in which it ended, so that code asking once
    // a frame can see the end.
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::ENDED);
    // A new finger takes the freed id only once the ended one is gone.
    input.Push(InputEvent::PointerDown(3003, {10, 10}));
    Frame();
    // Finger 2002 is still down, and the new one takes id 0 and the first place again.
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{10, 10}));
    EXPECT_EQ(engine::Input::mousePosition().x, 10);
}

TEST_F(InputTest, WheelAndKeysLastOneFrameHeldKeysStay) {
    input.Push(InputEvent::Wheel(1.5f, {0, 0}));
    input.Push(InputEvent::Wheel(0.5f, {0, 0}));
    input.Push(InputEvent::Key(engine::KeyCode::ALPHA2, true));
    Frame();
    // Wheel events within one frame add up: 1.5 and 0.5 give 2.
    EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, 2);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::ALPHA2));
    Frame();
    EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, 0);
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::ALPHA2));
    // GetKeyDown is true just in the frame of the press, GetKey until the release arrives.
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::ALPHA2));
    input.Push(InputEvent::Key(engine::KeyCode::ALPHA2, false));
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::ALPHA2));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::ALPHA2));
}

TEST_F(InputTest, LosingFocusEndsFingersWithoutATapAndTellsTheComponents) {
    Area("button", {0, 0, 0}, {2, 2});
    input.Push(InputEvent::PointerDown(5, Pixel(0, 0)));
    Frame();
    input.Push(InputEvent::Focus(false));
    input.Push(InputEvent::PointerUp(5, Pixel(0, 0)));  // never arrives in real life; ignored
    Frame();
    // The finger was still over the button, so a normal release would have given a tap; losing
    // focus gives the up alone, and the late release adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"button:down@0", "button:up@0", "blur"}));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::ENDED);
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

}  // namespace
