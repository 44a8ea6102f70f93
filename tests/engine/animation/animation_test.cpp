/*
 * Drives clip playback and a small state machine frame by frame and checks what reaches the scene
 * objects. Each playback test builds its own World, hangs an Animation or Animator on an object,
 * hands it clips put together in memory, and then calls world.Frame with a fixed step, so expected
 * values follow from counting frames. Curves are checked through the transform, colour and active
 * flag they drive, events through listener components on the same object. Two of the tests change
 * the playing setup from inside an event handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::WrapMode;

// Records the events it hears, with the clip time of the frame they came in.
class EventLog : public engine::Component, public engine::AnimationEventListener {
public:
    std::vector<std::string> heard;
    bool destroyOnEvent = false;
    void OnAnimationEvent(const engine::AnimationEvent& e) override {
        // The number after the @ is the world's frame count when the event arrived, so
        // "Middle(x)@3" means the third frame.
        heard.push_back(e.functionName + "(" + e.stringParameter + ")@" +
                        std::to_string(world().time().frameCount));
        // Destroys the object that carries both this listener and the Animation while the event is
        // still being delivered.
        if (destroyOnEvent) world().Destroy(&gameObject());
    }
};

// Gives a clip with no curves or events; each test adds its own. The name matters where a clip is
// started by it, as in Play("Grow").
std::shared_ptr<AnimationClip> Clip(const char* name, float length, WrapMode wrap) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->wrapMode = wrap;
    return c;
}

// Frames of 0.1 s make the times easy to follow.
constexpr float kFrame = 0.1f;

TEST(AnimationCurve, InterpolatesHoldsStepsAndClampsAtTheEnds) {
    // Keys are time and value pairs. Halfway between {1, 10} and {2, 4} the curve gives 7, while
    // stepped it holds the 10 of the last key passed until time 2.
    engine::AnimationCurve curve{"", AnimatedProperty::POSITION_X, {{0, 0}, {1, 10}, {2, 4}}, false};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 4);
    curve.stepped = true;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.9f), 10);
    engine::AnimationCurve active{"", AnimatedProperty::ACTIVE, {{0, 1}, {1, 0}}, false};
    EXPECT_FLOAT_EQ(active.Evaluate(0.9f), 1);  // active flags never blend
}

TEST(Animation, PlaysByNameOnTheObjectAndItsChildrenThenStopsAtTheEnd) {
    engine::World world;
    engine::SceneObject* root = world.CreateObject("root");
    engine::SceneObject* child = world.CreateObject("child", root);
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    auto clip = Clip("Grow", 1, WrapMode::ONCE);
    clip->curves.push_back({"", AnimatedProperty::SCALE_X, {{0, 1}, {1, 3}}, false});
    // A curve's path picks its target: the empty path is the object holding the Animation, "child"
    // the object below it.
    clip->curves.push_back({"child", AnimatedProperty::COLOR_A, {{0, 1}, {1, 0}}, false});
    clip->curves.push_back({"child", AnimatedProperty::ACTIVE, {{0, 1}, {0.5f, 0}}, false});
    clip->curves.push_back(
        {"nobody", AnimatedProperty::POSITION_X, {{0, 5}}, false});  // missing path: ignored
    auto* anim = root->AddComponent<engine::Animation>();
    // Leaves the explicit Play calls below as the only way the clip starts.
    anim->playAutomatically = false;
    anim->AddClip(clip);
    EXPECT_FALSE(anim->Play("Nothing"));
    ASSERT_TRUE(anim->Play("Grow"));
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    // Three frames reach 0.3 s: the scale is 1 + 2 * 0.3 = 1.6 and the alpha 1 - 0.3 = 0.7, while
    // the active key at 0.5 s is still ahead.
    EXPECT_NEAR(root->transform().localScale().x, 1.6f, 1e-4);
    EXPECT_NEAR(sprite->color().a, 0.7f, 1e-4);
    EXPECT_TRUE(child->activeSelf());
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(anim->IsPlaying("Grow"));
    // Eleven frames in all go past the 1 s length, so the ONCE clip has ended whatever the
    // rounding of the summed steps.
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 3);  // ends on its last key
    // Stop leaves the values where they stand.
    anim->Play("Grow");
    world.Frame(kFrame);
    anim->Stop();
    world.Frame(kFrame);
    // One frame after the restart gives 1 + 2 * 0.1 = 1.2; the frame run after Stop must not move
    // it on.
    EXPECT_NEAR(root->transform().localScale().x, 1.2f, 1e-4);
}

TEST(Animation, EventsFireOnceInTheirFrameAlsoAcrossLoopsAndAtTimeZero) {
    engine::World world;
    engine::SceneObject* o = world.CreateObject("o");
    auto* log = o->AddComponent<EventLog>();
    auto clip = Clip("Loop", 0.5f, WrapMode::LOOP);
    clip->events.push_back({0.0f, "Begin", "", 0});
    clip->events.push_back({0.25f, "Middle", "x", 0});
    auto* anim = o->AddComponent<engine::Animation>();
    anim->clip = clip;  // plays at once: playAutomatically
    for (int i = 0; i < 7; ++i) world.Frame(kFrame);
    // Frames end at 0.1, 0.2, ... : 0 in frame 1, 0.25 in frame 3, 0.5 (= 0 again) in frame 5,
    // 0.75 in frame 8 (not yet run).
    const std::vector<std::string> expected = {"Begin()@1", "Middle(x)@3", "Begin()@5"};
    EXPECT_EQ(log->heard, expected);
}

TEST(Animation, AHandlerThatDestroysTheObjectEndsThePlaybackSafely) {
    engine::World world;
    engine::SceneObject* o = world.CreateObject("o");
    auto* log = o->AddComponent<EventLog>();
    log->destroyOnEvent = true;
    auto clip = Clip("Die", 1, WrapMode::ONCE);
    clip->events.push_back({0.1f, "Die", "", 0});
    clip->events.push_back({0.15f, "AfterDeath", "", 0});
    // Taken before any frame runs, since the raw pointers can't tell whether the object is gone; o
    // and log must not be used after the frames below.
    engine::Ref<engine::SceneObject> ref(o);
    o->AddComponent<engine::Animation>()->clip = clip;
    // Four frames reach 0.4 s, past both event times, so the loop also runs on after the object
    // was destroyed.
    for (int i = 0; i < 4; ++i) world.Frame(kFrame);
    EXPECT_FALSE(ref);
}

TEST(Animation, DeactivationStopsAndReactivationRestartsTheDefaultClip) {
    engine::World world;
    engine::SceneObject* o = world.CreateObject("o");
    auto clip = Clip("Slide", 1, WrapMode::CLAMP_FOREVER);
    clip->curves.push_back({"", AnimatedProperty::POSITION_Y, {{0, 0}, {1, 10}}, false});
    auto* anim = o->AddComponent<engine::Animation>();
    anim->clip = clip;
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_NEAR(o->transform().localPosition().y, 5, 1e-3);
    o->SetActive(false);
    EXPECT_FALSE(anim->isPlaying());
    o->SetActive(true);
    // No frame runs between SetActive and this check: reactivation itself must apply the first
    // key, or y would still be 5.
    EXPECT_NEAR(o->transform().localPosition().y, 0, 1e-3);  // back to the first key
    // Two seconds is twice the clip's length, enough to tell clamping from ending.
    for (int i = 0; i < 20; ++i) world.Frame(kFrame);
    EXPECT_TRUE(anim->isPlaying());  // clamps forever
    EXPECT_NEAR(o->transform().localPosition().y, 10, 1e-3);
}

TEST(Animator, TriggersMoveBetweenStatesAndEndedClipsFollowTheirExit) {
    engine::World world;
    engine::SceneObject* o = world.CreateObject("o");
    auto idle = Clip("Idle", 1, WrapMode::LOOP);
    idle->curves.push_back({"", AnimatedProperty::ROTATION_Z, {{0, 0}, {1, 90}}, false});
    auto hit = Clip("Hit", 0.3f, WrapMode::ONCE);
    hit->curves.push_back({"", AnimatedProperty::SCALE_X, {{0, 2}, {0.3f, 2}}, false});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Idle", idle, 1}, {"Hit", hit, 1}, {"Dead", nullptr, 1}};
    // Each transition is from, to, trigger. An empty trigger is taken when the clip ends, and an
    // empty source matches the current state, which is how "die" leads from Idle to Dead.
    controller->transitions = {{"Idle", "Hit", "hit"}, {"Hit", "Idle", ""}, {"", "Dead", "die"}};
    auto* animator = o->AddComponent<engine::Animator>();
    animator->controller = controller;
    world.Frame(kFrame);  // the controller came after the component: Start enters the default state
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("hit");
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Hit");
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2);
    // Enough frames for the 0.3 s Hit clip to run out; the return to Idle needs no trigger.
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Idle");
    // No transition names this trigger; it must not keep "die", set before the same frame, from
    // being taken.
    animator->SetTrigger("unused");
    animator->SetTrigger("die");
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "Dead");
    EXPECT_FALSE(animator->Play("Nowhere"));
}

TEST(Animator, AnEventHandlerMayReplaceTheControllerWhileItsClipPlays) {
    // Swaps the controller on the first event it hears; nothing else keeps the old one alive.
    struct Swapper : engine::Component, engine::AnimationEventListener {
        engine::Animator* animator = nullptr;
        std::shared_ptr<engine::AnimatorController> next;
        std::vector<std::string> heard;
        void OnAnimationEvent(const engine::AnimationEvent& e) override {
            heard.push_back(e.functionName);
            // The move empties next, so the swap happens once and the second event only gets
            // recorded. The assignment drops the old controller while its clip is still delivering
            // events.
            if (next) animator->controller = std::move(next);
        }
    };
    engine::World world;
    engine::SceneObject* o = world.CreateObject("o");
    auto* swapper = o->AddComponent<Swapper>();
    swapper->animator = o->AddComponent<engine::Animator>();
    {
        // The inner scope and the moves leave the animator's controller member as the only owner
        // of the first controller and its clip, so the swap really releases them.
        auto talk = Clip("Talk", 1, WrapMode::ONCE);
        talk->events = {{0.02f, "First", "", 0}, {0.05f, "Second", "", 0}};
        auto first = std::make_shared<engine::AnimatorController>();
        first->states = {{"Talk", std::move(talk), 1}};
        swapper->animator->controller = std::move(first);
    }
    auto next = std::make_shared<engine::AnimatorController>();
    // The state has the same name as the old one but a clip without events, so playing on in
    // "Talk" adds nothing to heard.
    next->states = {{"Talk", Clip("Quiet", 1, WrapMode::ONCE), 1}};
    // Copied rather than moved, so that the local pointer is still there to compare with the
    // animator's controller.
    swapper->next = next;
    world.Frame(kFrame);  // both events are due in this frame
    // "Second" is still heard after "First" replaced the controller: events already due in the
    // frame are delivered to the end.
    EXPECT_EQ(swapper->heard, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(swapper->animator->controller, next);
    world.Frame(kFrame);
    EXPECT_EQ(swapper->animator->currentState(), "Talk");
    EXPECT_EQ(swapper->heard.size(), 2u);
}

}  // namespace
