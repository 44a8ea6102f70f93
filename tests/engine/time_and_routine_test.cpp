/*
 * Checks how routines and fixed steps follow the clock of the world. Small coroutines on a
 * component leave counters and a trail that show how far they got, while the tests advance the
 * world frame by frame with chosen frame times. Parameter tables hold the expected frames and
 * steps at several time scales. The scale is a process-wide setting, and the tests that need one
 * set it after creating their World and before the frames they measure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::World;

class Waiter : public Component {
public:
    Routine WaitThenMark(float seconds) {
        co_await engine::Wait(seconds);
        ++marks;
        co_await engine::Wait(seconds);
        ++marks;
    }
    Routine EveryFrame() {
        // This loop has no end of its own; it stops only when the routine is stopped from outside
        // or goes with its object.
        for (;;) {
            co_await engine::NextFrame();
            ++frames;
        }
    }
    Routine Child() {
        co_await engine::Wait(0.1f);
        trail.push_back(2);
    }
    Routine Parent() {
        trail.push_back(1);
        // Waits for the whole of Child, so 3 can enter the trail only after 2.
        co_await Child();
        trail.push_back(3);
    }
    Routine Immediate() {
        // The co_return below is what makes this function a coroutine, although it never suspends.
        ++marks;
        co_return;
    }
    int marks = 0;
    int frames = 0;
    std::vector<int> trail;
};

constexpr float kFrame = 1.0f / 60.0f;

struct RoutineCase {
    float timeScale;
    // With scale 1 a frame adds 1/60 s, so 0.1 s takes 6 frames; with scale 3 it adds 0.05 s, so 2
    // frames are enough.
    int framesForFirstMark;  // frames of 1/60 s until a 0.1 s wait ends; -1 never
};

class RoutineUnderTimeScale : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(RoutineUnderTimeScale, WaitsCountScaledTime) {
    World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    engine::Time::SetTimeScale(GetParam().timeScale);
    w->StartRoutine(w->WaitThenMark(0.1f));
    int frame = 0;
    // The limit of 600 frames ends the loop for the stopped clock, where no mark ever comes.
    while (w->marks == 0 && frame < 600) {
        world.Frame(kFrame);
        ++frame;
    }
    if (GetParam().framesForFirstMark < 0) {
        EXPECT_EQ(w->marks, 0) << "a stopped clock never ends a wait";
        // The routine is still waiting; it was neither finished nor dropped.
        EXPECT_EQ(world.ActiveRoutineCount(), 1u);
    } else {
        EXPECT_EQ(frame, GetParam().framesForFirstMark);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineUnderTimeScale,
                         ::testing::Values(RoutineCase{1, 6}, RoutineCase{3, 2}, RoutineCase{0, -1}));

TEST(Routine, NextFrameRunsEvenWhenTimeStandsStill) {
    World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    engine::Time::SetTimeScale(0);
    w->StartRoutine(w->EveryFrame());
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_EQ(w->frames, 5);
}

TEST(Routine, EndsWithItsObjectAndOnDeactivation) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Waiter>();
    auto* b = world.CreateObject("b")->AddComponent<Waiter>();
    a->StartRoutine(a->EveryFrame());
    b->StartRoutine(b->EveryFrame());
    world.Frame(kFrame);
    EXPECT_EQ(world.ActiveRoutineCount(), 2u);
    // The two ways out are tested side by side. After the next frame the first object has been
    // freed, so only b may still be read below.
    world.Destroy(&a->gameObject());
    b->gameObject().SetActive(false);
    world.Frame(kFrame);
    EXPECT_EQ(world.ActiveRoutineCount(), 0u);
    EXPECT_EQ(b->frames, 1) << "the deactivated object's routine did not run again";
}

TEST(Routine, AwaitingAChildRunsItToItsEnd) {
    World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Parent());
    // Starting the parent already runs it into the child, up to the child's wait, before any frame
    // has passed.
    EXPECT_EQ(w->trail, (std::vector<int>{1}));
    for (int i = 0; i < 6; ++i) world.Frame(kFrame);
    EXPECT_EQ(w->trail, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(world.ActiveRoutineCount(), 0u);
}

TEST(Routine, RunsAtOnceUpToItsFirstWaitAndCanBeStopped) {
    World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    // An id of 0 means that nothing is left running, whether the routine has finished, as here, or
    // was refused, as on an inactive object.
    EXPECT_EQ(w->StartRoutine(w->Immediate()), 0u) << "finished at once";
    EXPECT_EQ(w->marks, 1);
    engine::RoutineId id = w->StartRoutine(w->WaitThenMark(0.05f));
    ASSERT_NE(id, 0u);
    w->StopRoutine(id);
    // 30 frames are half a second, far more than both waits of 0.05 s, so a routine that was still
    // alive would have raised the marks.
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    EXPECT_EQ(w->marks, 1);
}

TEST(Routine, RefusedOnAnInactiveObject) {
    World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    w->gameObject().SetActive(false);
    engine::Debug::Clear();
    EXPECT_EQ(w->StartRoutine(w->EveryFrame()), 0u);
    EXPECT_EQ(engine::Debug::Count("is inactive"), 1u);
}

struct StepCase {
    float timeScale;
    float frameSeconds;
    std::vector<int> stepsPerFrame;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, PerFrame) {
    World world;
    struct Counter : Component {
        void FixedUpdate() override {
            ++steps;
            seenDelta = engine::Time::deltaTime();
        }
        int steps = 0;
        float seenDelta = 0;
    };
    auto* c = world.CreateObject("c")->AddComponent<Counter>();
    // A frame of no length gets the start-up work done without adding time, so the measured frames
    // begin with no remainder.
    world.Frame(0);  // Start
    engine::Time::SetTimeScale(GetParam().timeScale);
    std::vector<int> got;
    for (std::size_t i = 0; i < GetParam().stepsPerFrame.size(); ++i) {
        int before = c->steps;
        // The forecast has to be asked for before the frame, because the frame uses up the time it
        // is based on.
        EXPECT_EQ(world.PendingFixedSteps(GetParam().frameSeconds), GetParam().stepsPerFrame[i]);
        world.Frame(GetParam().frameSeconds);
        got.push_back(c->steps - before);
    }
    EXPECT_EQ(got, GetParam().stepsPerFrame);
    if (c->steps > 0) {
        // A fixed step sees its own length of 0.02 s as the delta, whatever the frame time and
        // time scale. With the clock stopped no step runs and there is nothing to compare.
        EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);
    }
}

// Time short of a full 0.02 s step is carried over. At 1/60 s the first frame has only 0.0167 s
// and gives 0 steps; the second reaches 0.0333 s and gives 1. For the clamped row the running
// totals are 16.67, 33.33 and 50 steps, hence 16, 17 and 17.
INSTANTIATE_TEST_SUITE_P(FrameTimes, FixedSteps,
                         ::testing::Values(StepCase{1, 0.02f, {1, 1, 1}},
                                           StepCase{
                                               1, 1.0f / 60, {0, 1, 1, 1, 1, 1}},  // 5 steps every 6 frames
                                           StepCase{1, 0.05f, {2, 3, 2, 3}},       // 2.5 steps a frame
                                           StepCase{1, 1.0f, {16, 17, 17}},        // clamped to 1/3 s
                                           StepCase{3, 1.0f / 60, {2, 3, 2, 3}},   // speed 3
                                           StepCase{0, 0.1f, {0, 0, 0}}));         // stopped

TEST(Time, ScaledAndUnscaledClocks) {
    World world;
    engine::Time::SetTimeScale(2);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    // The long frame is cut to 1/3 s before the scale of 2 is applied, so it adds 2/3 s to the 0.2
    // s of the first frame.
    world.Frame(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_NEAR(engine::Time::time(), 0.2 + 2.0 / 3.0, 1e-6);
    // Other tests in the same process run frames too, so a count of 2 requires the clock to start
    // afresh with the World.
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

}  // namespace
