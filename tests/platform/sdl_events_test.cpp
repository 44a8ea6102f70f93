// SDL events as the engine's input model receives them: touches, the mouse as one finger, the
// wheel, keys, focus and pause, fed as hand-made SDL_Event structs through SdlEvents::Handle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "platform/sdl/sdl_events.h"

namespace {

using engine::Vector2;
using platform::sdl::SdlEvents;
using platform::sdl::SdlViewport;

// The touch area's object writes what it receives: "down@0", "tap@1", "blur", "pause", ...
class HookLog : public engine::Component {
public:
    // Borrowed from the fixture, which sets it right after adding the component. The hooks use it
    // without a null check, so it must be set before input is fed or a frame runs.
    std::vector<std::string>* log = nullptr;
    // The number written is the engine's own finger id, not SDL's: a press by SDL finger 11 is
    // logged as "down@0" when no other finger is down.
    void OnPointerDown(const engine::PointerEvent& e) override {
        log->push_back("down@" + std::to_string(e.fingerId));
    }
    void OnPointerUp(const engine::PointerEvent& e) override {
        log->push_back("up@" + std::to_string(e.fingerId));
    }
    void OnPointerTap(const engine::PointerEvent& e) override {
        log->push_back("tap@" + std::to_string(e.fingerId));
    }
    void OnApplicationFocus(bool focus) override { log->push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

// --- Hand-made SDL events -----------------------------------------------------------------
constexpr SDL_TouchID kScreen = 3;  // a touch screen's device id

// Takes x and y as fractions of the window from its top left, unlike the mouse helpers, which take
// window points. Passing SDL_MOUSE_TOUCHID as the device marks a touch that SDL made from the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = kScreen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// A 'which' of 0 stands for a real mouse, and SDL_TOUCH_MOUSEID for mouse events that SDL makes
// from a touch. The tests rely on this difference to show that one press is not counted twice.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// The button mask in motion.state stays zero, so the event by itself says that no button is held.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// The cast drops the fraction from the whole-notch field: -0.5 becomes 0 in wheel.y and survives
// in preciseY alone. A handler reading just wheel.y would miss the part-notch case.
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}
// Fills in the keycode and leaves the scancode zero, so these tests exercise a mapping by keycode.
SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
// The event's data fields stay zero, so a size change made here carries no new size and can be
// checked through the 'resized' flag alone.
SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}
SDL_Event App(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// A high-DPI window of 270 x 480 points drawing 540 x 960 pixels, over a camera of size 10 at
// the origin: 48 pixels per unit, world (0, 0) at pixel (270, 480). A 2 x 2 touch area sits
// there, pixels 222 to 318 across and 432 to 528 up.
class SdlEventsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not the order written here: input needs
    // the world and events needs input, so those three declarations must keep their order.
    SdlEventsTest() : input(world), events(input) {
        auto* c = world.CreateObject("camera")->AddComponent<engine::Camera>();
        c->transform().SetLocalPosition({0, 0, -10});
        c->orthographicSize = 10;
        engine::SceneObject* button = world.CreateObject("button");
        button->AddComponent<engine::TouchArea>()->size = {2, 2};
        button->AddComponent<HookLog>()->log = &log;
        viewport.windowWidth = 270;
        viewport.windowHeight = 480;
    }
    // The quit request belongs to the application, not to this fixture, so it outlives the test
    // that feeds SDL_QUIT. Clearing it here keeps it from reaching the next test in the same
    // process.
    ~SdlEventsTest() override { engine::Application::ClearQuitRequest(); }
    // Handles the events in order without running a frame, and merges their results by OR, so a
    // flag raised by one event is not lost to a later one. Tests that check touches, keys or hooks
    // call Frame() afterwards.
    platform::sdl::SdlEventResult Feed(const std::vector<SDL_Event>& list) {
        platform::sdl::SdlEventResult all;
        for (const SDL_Event& e : list) {
            platform::sdl::SdlEventResult r = events.Handle(e, viewport);
            all.quit |= r.quit;
            all.toggleFullscreen |= r.toggleFullscreen;
            all.resized |= r.resized;
        }
        return all;
    }
    void Frame() { world.Frame(1.0f / 60); }
    // Returns the input system's own list, which changes from frame to frame. Fetch it again after
    // Frame() rather than keeping a reference to an element.
    const std::vector<engine::Touch>& touches() const { return input.touches(); }

    engine::World world;
    engine::InputSystem input;
    SdlEvents events;
    SdlViewport viewport;
    std::vector<std::string> log;
};

// Each case feeds its whole gesture before a single frame, so a press and release within one frame
// must still give down, up and tap in that order. A finger or mouse event counted twice would show
// as extra hooks or a second touch.
TEST_F(SdlEventsTest, FingersAndTheMouseEachCountOnce) {
    // Window point (135, 240) and finger (0.5, 0.5) are both the middle of the screen.
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> hooks;
        std::size_t touches;  // seen in the frame that handled the events
    } cases[] = {
        {"tap with a finger",
         {Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f), Finger(SDL_FINGERUP, 11, 0.5f, 0.5f)},
         {"down@0", "up@0", "tap@0"},
         1},
        {"finger dragged off before it lifts",
         {Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 11, 0.9f, 0.5f),
          Finger(SDL_FINGERUP, 11, 0.9f, 0.5f)},
         {"down@0", "up@0"},
         1},
        {"finger down beside the area",
         {Finger(SDL_FINGERDOWN, 11, 0.1f, 0.5f), Finger(SDL_FINGERUP, 11, 0.5f, 0.5f)},
         {},
         1},
        {"click with the mouse",
         {Button(SDL_MOUSEBUTTONDOWN, 135, 240), Button(SDL_MOUSEBUTTONUP, 135, 240)},
         {"down@0", "up@0", "tap@0"},
         1},
        {"a touch with the mouse events SDL makes from it",
         {Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONDOWN, 135, 240, SDL_TOUCH_MOUSEID),
          Motion(136, 240, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 11, 0.5f, 0.5f),
          Button(SDL_MOUSEBUTTONUP, 135, 240, SDL_TOUCH_MOUSEID)},
         {"down@0", "up@0", "tap@0"},
         1},
        {"a click with the touches SDL makes from it",
         {Button(SDL_MOUSEBUTTONDOWN, 135, 240), Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
          Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), Button(SDL_MOUSEBUTTONUP, 135, 240)},
         {"down@0", "up@0", "tap@0"},
         1},
        {"right button",
         {Button(SDL_MOUSEBUTTONDOWN, 135, 240, 0, SDL_BUTTON_RIGHT),
          Button(SDL_MOUSEBUTTONUP, 135, 240, 0, SDL_BUTTON_RIGHT)},
         {},
         0},
        {"mouse release with no press seen", {Button(SDL_MOUSEBUTTONUP, 135, 240)}, {}, 0},
        {"hovering mouse", {Motion(135, 240)}, {}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so hooks from the case before have to be dropped first.
        log.clear();
        Feed(c.events);
        Frame();
        EXPECT_EQ(log, c.hooks) << c.what;
        // A finger that has already lifted is still listed in the frame that handled it, so a
        // complete tap counts as 1 here.
        EXPECT_EQ(touches().size(), c.touches) << c.what;
        Frame();  // ended fingers leave
        // An empty list also frees the finger id, which is why the next case can expect "@0"
        // again.
        EXPECT_TRUE(touches().empty()) << c.what;
    }
}

TEST_F(SdlEventsTest, PositionsArePixelsFromTheBottomLeft) {
    // Window points are half the drawable pixels: point (100, 120) is pixels 201 across and
    // 960 - 241 up (points are sampled at their centres).
    Feed({Motion(100, 120)});
    Frame();
    EXPECT_NEAR(engine::Input::mousePosition().x, 201, 0.01);
    EXPECT_NEAR(engine::Input::mousePosition().y, 719, 0.01);
    // A finger's fraction scales directly, with no half-point shift: 0.25 * 540 = 135 across, and
    // (1 - 0.75) * 960 = 240 up, because SDL counts y downwards.
    Feed({Finger(SDL_FINGERDOWN, 5, 0.25f, 0.75f)});
    Frame();
    // An assertion rather than an expectation: the lines below index the list, which must not be
    // empty.
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_NEAR(touches()[0].position.x, 135, 0.01);
    EXPECT_NEAR(touches()[0].position.y, 240, 0.01);
}

// The delta is the net move since the last frame. The first motion of each step goes back to y
// 0.5, so in step 2 y runs from 0.4 to 0.5 and then to 0.3: 96 pixels down, 192 up, 96 up in
// total. Across, two moves of 13.5 pixels make 27.
TEST_F(SdlEventsTest, DragMovesOneTouchFrameByFrame) {
    Feed({Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f)});
    Frame();
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_EQ(touches()[0].phase, engine::TouchPhase::BEGAN);
    for (int step = 1; step <= 3; ++step) {
        // Two motions within one frame add up.
        Feed({Finger(SDL_FINGERMOTION, 42, 0.5f + 0.05f * static_cast<float>(step) - 0.025f, 0.5f),
              Finger(SDL_FINGERMOTION, 42, 0.5f + 0.05f * static_cast<float>(step),
                     0.5f - 0.1f * static_cast<float>(step))});
        Frame();
        ASSERT_EQ(touches().size(), 1u) << step;
        EXPECT_EQ(touches()[0].phase, engine::TouchPhase::MOVED) << step;
        EXPECT_NEAR(touches()[0].deltaPosition.x, 27, 0.01) << step;  // 0.05 of 540
        EXPECT_NEAR(touches()[0].deltaPosition.y, 96, 0.01) << step;  // 0.1 of 960, upwards
    }
    // With no event fed, a held finger stays listed and turns stationary. It now rests at pixel
    // (351, 768), outside the area, and the log still holds just the press.
    Frame();
    EXPECT_EQ(touches()[0].phase, engine::TouchPhase::STATIONARY);
    EXPECT_EQ(log, (std::vector<std::string>{"down@0"}));
}

// SDL's ids 100 and 200 become 0 and 1 in the order of the presses. The fingers start at pixels
// 216 and 324, 108 apart, and move to 108 and 432, 324 apart.
TEST_F(SdlEventsTest, TwoFingersPinchApart) {
    Feed({Finger(SDL_FINGERDOWN, 100, 0.4f, 0.5f), Finger(SDL_FINGERDOWN, 200, 0.6f, 0.5f)});
    Frame();
    ASSERT_EQ(touches().size(), 2u);
    // Reads the list anew on each call, so the same lambda measures the gap both before and after
    // the motion. It needs two touches to be present.
    auto spread = [this] { return std::fabs(touches()[1].position.x - touches()[0].position.x); };
    EXPECT_EQ(touches()[0].fingerId, 0);
    EXPECT_EQ(touches()[1].fingerId, 1);
    EXPECT_NEAR(spread(), 108, 0.01);
    Feed({Finger(SDL_FINGERMOTION, 100, 0.2f, 0.5f), Finger(SDL_FINGERMOTION, 200, 0.8f, 0.5f)});
    Frame();
    ASSERT_EQ(touches().size(), 2u);
    EXPECT_NEAR(spread(), 324, 0.01);
    EXPECT_NEAR(touches()[0].deltaPosition.x, -108, 0.01);
    EXPECT_NEAR(touches()[1].deltaPosition.x, 108, 0.01);
    // The first finger lifts; the second keeps its id.
    Feed({Finger(SDL_FINGERUP, 100, 0.2f, 0.5f)});
    Frame();
    // The first frame still lists the lifted finger as it ends, and the second one drops it.
    Frame();
    ASSERT_EQ(touches().size(), 1u);
    // The remaining finger moves to index 0 but keeps id 1, so an index in the list must not be
    // taken for a finger id.
    EXPECT_EQ(touches()[0].fingerId, 1);
}

// A flipped direction reverses the sign, so 2 reads as -2, and a wheel event made from a touch is
// ignored. The second frame gets no event and must read 0, or scrolling would go on after the
// wheel stops.
TEST_F(SdlEventsTest, WheelNotchesReadAsScrollForOneFrame) {
    struct Case {
        const char* what;
        SDL_Event event;
        float scroll;
    } cases[] = {
        {"away from the user", Wheel(1), 1},
        {"towards the user, in part of a notch", Wheel(-0.5f), -0.5f},
        {"flipped by the system", Wheel(2, SDL_MOUSEWHEEL_FLIPPED), -2},
        {"made from a touch", Wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), 0},
    };
    for (const Case& c : cases) {
        Feed({c.event});
        Frame();
        EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, c.scroll) << c.what;
        Frame();
        EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, 0) << c.what;
    }
}

// GetKeyDown and GetKeyUp hold for the one frame of the change, while GetKey holds from press to
// release.
TEST_F(SdlEventsTest, KeysTheGameReads) {
    using engine::KeyCode;
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_ESCAPE, KeyCode::ESCAPE}, {SDLK_AC_BACK, KeyCode::BACK}, {SDLK_1, KeyCode::ALPHA1},
                 {SDLK_2, KeyCode::ALPHA2},      {SDLK_3, KeyCode::ALPHA3},     {SDLK_KP_1, KeyCode::ALPHA1},
                 {SDLK_KP_3, KeyCode::ALPHA3}};
    for (const Case& c : cases) {
        Feed({Key(c.sdl, true)});
        Frame();
        EXPECT_TRUE(engine::Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        EXPECT_TRUE(engine::Input::GetKey(c.key)) << SDL_GetKeyName(c.sdl);
        // Held down, the system repeats the key: no second press.
        Feed({Key(c.sdl, true, true)});
        Frame();
        EXPECT_FALSE(engine::Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        EXPECT_TRUE(engine::Input::GetKey(c.key)) << SDL_GetKeyName(c.sdl);
        // The release also prepares later cases: the keypad's 1 maps to the same ALPHA1 as the
        // main key, and its press is new only if the earlier one has ended.
        Feed({Key(c.sdl, false)});
        Frame();
        EXPECT_TRUE(engine::Input::GetKeyUp(c.key)) << SDL_GetKeyName(c.sdl);
        EXPECT_FALSE(engine::Input::GetKey(c.key)) << SDL_GetKeyName(c.sdl);
    }
    // F11 asks the window to toggle full screen; closing it asks to quit.
    EXPECT_TRUE(Feed({Key(SDLK_F11, true)}).toggleFullscreen);
    // The release must not toggle as well, or one stroke of F11 would switch full screen on and
    // straight off again.
    EXPECT_FALSE(Feed({Key(SDLK_F11, false)}).toggleFullscreen);
    EXPECT_FALSE(Feed({Key(SDLK_a, true)}).toggleFullscreen);
    // Checked before SDL_QUIT is fed, so that the request seen afterwards must come from that
    // event. Quitting is reported twice, in the result for the window's loop and in the
    // application's own flag.
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_TRUE(Feed({App(SDL_QUIT)}).quit);
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_TRUE(Feed({Window(SDL_WINDOWEVENT_SIZE_CHANGED)}).resized);
}

// The cases run in order on one fixture, and each starts from the focus and pause state the last
// one left. "Restored" gives no hook while nothing is paused, but gives "resume" after the
// minimise, so reordering the rows would break them. Of the four events of a phone going to the
// background, those that repeat a state already reached add no hook.
TEST_F(SdlEventsTest, FocusAndPauseReachComponentsOncePerChange) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> hooks;
    } cases[] = {
        {"window loses the focus", {Window(SDL_WINDOWEVENT_FOCUS_LOST)}, {"blur"}},
        {"and gets it back", {Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {"focus"}},
        {"restored from maximised", {Window(SDL_WINDOWEVENT_RESTORED)}, {}},
        {"minimised", {Window(SDL_WINDOWEVENT_MINIMIZED)}, {"pause"}},
        {"restored", {Window(SDL_WINDOWEVENT_RESTORED)}, {"resume"}},
        // A phone going to the background reports it with window and application events.
        {"phone to the background",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERBACKGROUND)},
         {"blur", "pause"}},
        {"phone back to the foreground",
         {App(SDL_APP_WILLENTERFOREGROUND), App(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"resume", "focus"}},
        {"application events alone",
         {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
         {"blur", "pause", "resume", "focus"}},
    };
    for (const Case& c : cases) {
        // Clears the record alone; the focus and pause state inside the event handler carries over
        // to the next case on purpose.
        log.clear();
        Feed(c.events);
        Frame();
        EXPECT_EQ(log, c.hooks) << c.what;
    }
}

// These cases also build on each other: the page must be hidden before showing it can give
// "resume", and its focus must return before the desktop case starts.
TEST_F(SdlEventsTest, AHiddenWindowGoesToTheBackgroundOnlyWhereThatIsAsked) {
    struct Case {
        const char* what;
        bool hiddenMeansBackground;
        std::vector<SDL_Event> events;
        std::vector<std::string> hooks;
    } cases[] = {
        {"window shown at its start", true, {Window(SDL_WINDOWEVENT_SHOWN)}, {}},
        // A browser page put away is hidden with no focus event of its own; shown again, it
        // waits for the focus to come back.
        {"page hidden", true, {Window(SDL_WINDOWEVENT_HIDDEN)}, {"blur", "pause"}},
        {"page shown", true, {Window(SDL_WINDOWEVENT_SHOWN)}, {"resume"}},
        {"and its focus back", true, {Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {"focus"}},
        // Desktops hide and show a window in passing (SDL's dummy driver at every start).
        {"desktop window hidden and shown",
         false,
         {Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_HIDDEN)},
         {}},
    };
    // Starts from a focused window, so that hiding the page has a focus to lose. Any hook this
    // causes is cleared by the loop.
    Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    Frame();
    for (const Case& c : cases) {
        log.clear();
        // Set before the events are fed, since the last case turns it off and expects the same
        // hidden and shown events to do nothing.
        events.SetHiddenMeansBackground(c.hiddenMeansBackground);
        Feed(c.events);
        Frame();
        EXPECT_EQ(log, c.hooks) << c.what;
    }
}

// The finger rests in the middle of the area, where lifting it would normally be a tap. Losing the
// focus first ends the touch, so "up" comes without "tap" and before "blur", and the real release
// that follows adds no second "up".
TEST_F(SdlEventsTest, LosingTheFocusEndsAHeldFingerWithoutATapAndReleasesKeys) {
    Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Key(SDLK_ESCAPE, true)});
    Frame();
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down@0", "up@0", "blur"}));
    // No key-up event was fed: the focus loss itself releases the key. Otherwise it would stay
    // held if its release went to another window.
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::ESCAPE));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::ESCAPE));
    // The touch that was ended stays listed for its last frame, so it takes one more for the list
    // to empty.
    Frame();
    EXPECT_TRUE(touches().empty());
}

}  // namespace
