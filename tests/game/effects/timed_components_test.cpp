// The timed components that effect templates carry: each acts once its wait of scaled time is
// over, never while the battle is stopped, and a wait cut short by hiding the object is lost.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/effects/animate_after_delay.h"
#include "game/effects/disable_after_timer.h"
#include "game/effects/disable_animator_after_timer.h"
#include "game/effects/kill_after_timer.h"

namespace {

using engine::SceneObject;

constexpr float kFrame = 1.0f / 60.0f;

// An animator that idles in place until its trigger "play" sends it to a state that slides its
// object along x at one unit a second.
std::shared_ptr<engine::AnimatorController> SlidingController() {
    auto slide = std::make_shared<engine::AnimationClip>();
    slide->name = "slide";
    slide->length = 10;
    slide->curves.push_back({"", engine::AnimatedProperty::POSITION_X, {{0, 0}, {10, 10}}, false});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"idle", nullptr, 1}, {"sliding", slide, 1}};
    controller->transitions = {{"idle", "sliding", game::AnimateAfterDelay::kTrigger}};
    return controller;
}

class TimedComponents : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }
    engine::World world;
};

// What each component does to its object after 0.5 s, as seen from outside.
struct Case {
    const char* name;
    std::function<void(SceneObject&)> attach;
    // True once the component has acted; the object's handle is read as empty once destroyed.
    std::function<bool(const engine::Ref<SceneObject>&)> acted;
};

std::vector<Case> Cases() {
    auto animator = [](SceneObject& o) {
        o.AddComponent<engine::Animator>()->controller = SlidingController();
    };
    return {
        {"DisableAfterTimer", [](SceneObject& o) { o.AddComponent<game::DisableAfterTimer>()->timer = 0.5f; },
         [](const engine::Ref<SceneObject>& o) { return !o->activeSelf(); }},
        {"KillAfterTimer", [](SceneObject& o) { o.AddComponent<game::KillAfterTimer>()->seconds = 0.5f; },
         [](const engine::Ref<SceneObject>& o) { return !o.Get(); }},
        {"AnimateAfterDelay",
         [animator](SceneObject& o) {
             animator(o);
             o.AddComponent<game::AnimateAfterDelay>()->delay = 0.5f;
         },
         [](const engine::Ref<SceneObject>& o) {
             return o->GetComponent<engine::Animator>()->currentState() == "sliding";
         }},
        {"DisableAnimatorAfterTimer",
         [animator](SceneObject& o) {
             animator(o);
             o.AddComponent<game::DisableAnimatorAfterTimer>()->timer = 0.5f;
         },
         [](const engine::Ref<SceneObject>& o) { return !o->GetComponent<engine::Animator>()->enabled(); }},
    };
}

// Made hidden and shown once its fields are set, as a template's object is: the enabling comes
// after the fields.
SceneObject* Made(engine::World& world, const Case& c) {
    SceneObject* object = world.CreateObject(c.name);
    object->SetActive(false);
    c.attach(*object);
    object->SetActive(true);
    return object;
}

TEST_F(TimedComponents, EachActsAfterItsWaitAndNeverWhileStopped) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        SceneObject* object = Made(world, c);
        engine::Ref<SceneObject> ref = object;
        RunFrames(20);
        engine::Time::SetTimeScale(0);
        RunFrames(120);
        EXPECT_FALSE(c.acted(ref)) << "acted while stopped";
        engine::Time::SetTimeScale(1);
        RunFrames(8);
        EXPECT_FALSE(c.acted(ref)) << "acted early";
        RunFrames(4);
        EXPECT_TRUE(c.acted(ref)) << "did not act";
        if (SceneObject* left = ref.Get()) world.Destroy(left);
        world.FlushDestroyed();
    }
}

TEST_F(TimedComponents, HidingLosesTheWaitAndTheNextEnablingStartsAFreshOne) {
    // KillAfterTimer counts once per object, from its start: hidden, it never fires.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        SceneObject* object = Made(world, c);
        engine::Ref<SceneObject> ref = object;
        RunFrames(20);
        object->SetActive(false);
        object->SetActive(true);
        const bool perEnabling = std::string(c.name) != "KillAfterTimer";
        RunFrames(20);
        EXPECT_FALSE(c.acted(ref)) << "the first wait went on";
        RunFrames(12);
        EXPECT_EQ(c.acted(ref), perEnabling);
        if (SceneObject* left = ref.Get()) world.Destroy(left);
        world.FlushDestroyed();
    }
}

TEST_F(TimedComponents, AnimateAfterDelayWithoutAnAnimatorDoesNothing) {
    engine::Debug::Clear();
    SceneObject* object = world.CreateObject("Plain");
    object->SetActive(false);
    object->AddComponent<game::AnimateAfterDelay>()->delay = 0.2f;
    object->SetActive(true);
    RunFrames(30);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(engine::Debug::Lines().empty());
    // Its one wait is over: an animator that comes later is not started by it.
    auto* animator = object->AddComponent<engine::Animator>();
    animator->controller = SlidingController();
    RunFrames(30);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(TimedComponents, AStoppedAnimatorLeavesItsObjectInItsLastPose) {
    SceneObject* object = world.CreateObject("Sliding");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->controller = SlidingController();
    object->SetActive(false);
    object->AddComponent<game::DisableAnimatorAfterTimer>()->timer = 0.5f;
    object->SetActive(true);
    animator->Play("sliding");
    RunFrames(40);
    const float stopped = object->transform().localPosition().x;
    EXPECT_GT(stopped, 0.4f);
    RunFrames(60);
    EXPECT_EQ(object->transform().localPosition().x, stopped);
}

}  // namespace
