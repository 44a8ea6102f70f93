/*
 * Checks that animation curves write to the object and component that a path lookup finds at that
 * moment, while the tree below the animated object keeps changing. RunRandomEdits edits the tree,
 * resets the watched values to a marker, then runs a frame in which the curves write and a Witness
 * compares the result with a fresh lookup. The reset has to sit between the edits and the frame,
 * since a leftover value could hide or fake a write. The last test covers the hierarchy stamp,
 * which must change when a lookup below an object could give another answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"

namespace {

using engine::AnimatedProperty;
using engine::Ref;
using engine::SceneObject;

// Curves whose value is the clip time, so every frame writes a new number.
constexpr float kLength = 1000;
// 400 frames of 0.1 reach a clip time of about 40, far below kLength, so the clip never gets to
// its clamped end, where the value would stop changing.
constexpr float kFrame = 0.1f;
// Clip time starts at 0 and grows, so a negative marker can't be mistaken for a value that a curve
// wrote.
constexpr float kUntouched = -1;

std::shared_ptr<engine::AnimationClip> TimeClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Time";
    clip->length = kLength;
    clip->wrapMode = engine::WrapMode::CLAMP_FOREVER;
    // Both keys have value equal to time, so at time 0.3 a curve is expected to write 0.3.
    const engine::Keyframe ramp[] = {{0, 0}, {kLength, kLength}};
    // The three curves drive different channels, so a write that lands on the wrong object shows
    // up in its own comparison. The paths overlap on purpose: moving or renaming one object can
    // change the answer for two of them.
    clip->curves.push_back({"a/b", AnimatedProperty::POSITION_X, {ramp[0], ramp[1]}, false});
    clip->curves.push_back({"b", AnimatedProperty::COLOR_A, {ramp[0], ramp[1]}, false});
    clip->curves.push_back({"a/b/c", AnimatedProperty::POSITION_Y, {ramp[0], ramp[1]}, false});
    return clip;
}

// Checks in LateUpdate, after the animations ran and before destruction, that each curve wrote
// to exactly what SceneObject::Find and GetComponent give at that moment, and nothing else did.
class Witness : public engine::Component {
public:
    Ref<SceneObject> root;
    // Borrowed from RunRandomEdits, which keeps adding to it; it has to stay alive as long as
    // frames run.
    std::vector<Ref<SceneObject>>* pool = nullptr;
    std::function<float()> clipTime;
    // Compared with the number of frames at the end, so a witness that returned early or never ran
    // can't pass unnoticed.
    int checks = 0;

    void LateUpdate() override {
        SceneObject* r = root.Get();
        if (!r) return;
        const float t = clipTime();
        SceneObject* xTarget = r->Find("a/b");
        SceneObject* yTarget = r->Find("a/b/c");
        SceneObject* colourTarget = r->Find("b");
        // GetComponent gives a single component even when the object has several of that type. A
        // second sprite or text on the same object must therefore keep the marker.
        auto* sprite = colourTarget ? colourTarget->GetComponent<engine::SpriteRenderer>() : nullptr;
        auto* text = colourTarget ? colourTarget->GetComponent<engine::TextField>() : nullptr;
        // When a path finds nothing its target is null and equals no object here, so the whole
        // pool is expected to be untouched in that channel.
        for (const Ref<SceneObject>& ref : *pool) {
            SceneObject* o = ref.Get();
            // The pool never shrinks, so references to objects destroyed in earlier frames stay in
            // it and give null.
            if (!o) continue;
            const engine::Vector3 p = o->transform().localPosition();
            EXPECT_FLOAT_EQ(p.x, o == xTarget ? t : kUntouched) << o->name();
            EXPECT_FLOAT_EQ(p.y, o == yTarget ? t : kUntouched) << o->name();
            for (auto* s : o->GetComponents<engine::SpriteRenderer>())
                EXPECT_FLOAT_EQ(s->color().a, s == sprite ? t : kUntouched) << o->name();
            for (auto* f : o->GetComponents<engine::TextField>())
                EXPECT_FLOAT_EQ(f->color().a, f == text ? t : kUntouched) << o->name();
            // Mesh holders differ from sprites and texts: all those on the target take the colour,
            // so the object is compared and not the component.
            for (auto* m : o->GetComponents<engine::MeshHolder>())
                EXPECT_FLOAT_EQ(m->color.a, o == colourTarget ? t : kUntouched) << o->name();
        }
        ++checks;
    }
};

void MarkUntouched(SceneObject& o) {
    // X and Y both get the marker because two different curves write them; z is driven by no curve
    // here.
    o.transform().SetLocalPosition({kUntouched, kUntouched, 0});
    for (auto* s : o.GetComponents<engine::SpriteRenderer>()) s->SetColor({1, 1, 1, kUntouched});
    for (auto* f : o.GetComponents<engine::TextField>()) f->SetColor({1, 1, 1, kUntouched});
    for (auto* m : o.GetComponents<engine::MeshHolder>()) m->color = {1, 1, 1, kUntouched};
}

// Random renames, reparenting (which also reorders siblings), destruction, re-creation and
// components coming and going under an animated object; after every frame each curve must have
// hit what a lookup by path at that moment finds, ties between same-named siblings included.
void RunRandomEdits(bool withAnimator) {
    engine::World world;
    SceneObject* root = world.CreateObject("root");
    auto clip = TimeClip();
    std::function<float()> clipTime;
    if (withAnimator) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"Run", clip, 1}};
        auto* animator = root->AddComponent<engine::Animator>();
        animator->controller = controller;
        // The raw pointer stays good because the edits below never destroy the root or its
        // components.
        clipTime = [animator] { return animator->stateTime(); };
    } else {
        auto* animation = root->AddComponent<engine::Animation>();
        animation->clip = clip;
        clipTime = [animation] { return animation->time(); };
    }
    std::vector<Ref<SceneObject>> pool;
    // This object is neither the root nor in the pool, so the random edits can't rename, move or
    // destroy it.
    auto* witness = world.CreateObject("witness")->AddComponent<Witness>();
    witness->root = root;
    witness->pool = &pool;
    witness->clipTime = clipTime;

    // A fixed seed, so a failing sequence can be repeated with the same build.
    std::mt19937 rng(20240611);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    // Three names for all the objects make same-named siblings common and let the clip's paths
    // resolve often, each time perhaps to another object.
    const char* names[] = {"a", "b", "c"};
    // Somewhere in the subtree (root included), or an object outside it.
    auto anyLive = [&]() -> SceneObject* {
        // Starting with the root keeps the list from being empty, which pick needs, as it takes a
        // remainder by the size. Condemned objects are left out so that they aren't edited again
        // before they go.
        std::vector<SceneObject*> live{root};
        for (const Ref<SceneObject>& r : pool)
            if (SceneObject* o = r.Get(); o && !o->IsCondemned()) live.push_back(o);
        return live[pick(live.size())];
    };
    for (int i = 0; i < 8; ++i) pool.emplace_back(world.CreateObject(names[pick(3)], anyLive()));

    for (int frame = 0; frame < 400; ++frame) {
        // Zero to two edits a frame: the quiet frames check that targets found earlier still hold,
        // the others that they are looked up again.
        for (int edit = 0, edits = static_cast<int>(pick(3)); edit < edits; ++edit) {
            SceneObject* o = anyLive();
            switch (pick(8)) {
                case 0:
                    if (o != root) o->SetName(names[pick(3)]);
                    break;
                case 1: {
                    SceneObject* to = anyLive();
                    // Without the check an object could be put below its own descendant, which
                    // would close a loop in the tree.
                    if (o != root && !to->transform().IsChildOf(o)) o->transform().SetParent(to);
                    break;
                }
                case 2:
                    // The object stays in the tree until the flush, so this frame's curves run
                    // with it still there, and the witness looks before it goes.
                    if (o != root) world.Destroy(o);
                    break;
                case 3: pool.emplace_back(world.CreateObject(names[pick(3)], o)); break;
                case 4:
                    // The same object can be picked again and then has several sprites, which is
                    // how the choice among components of one type gets tested.
                    if (o != root) o->AddComponent<engine::SpriteRenderer>();
                    break;
                case 5:
                    if (o != root) o->AddComponent<engine::MeshHolder>();
                    break;
                case 6:
                    if (o != root) o->AddComponent<engine::TextField>();
                    break;
                case 7: {
                    const auto& components = o->components();
                    // The empty check also guards pick, which must not be given zero.
                    if (o != root && !components.empty())
                        world.Destroy(components[pick(components.size())].get());
                    break;
                }
            }
        }
        // Comes after the edits so that objects and components made in this frame carry the marker
        // too, not their default values.
        for (const Ref<SceneObject>& r : pool)
            if (SceneObject* o = r.Get()) MarkUntouched(*o);
        world.Frame(kFrame);
    }
    EXPECT_EQ(witness->checks, 400);
}

TEST(CurveTargets, FollowRenamesReparentingDestructionAndNewChildrenLikeALookupEachFrame) {
    for (bool withAnimator : {false, true}) {
        SCOPED_TRACE(withAnimator ? "animator" : "animation");
        RunRandomEdits(withAnimator);
    }
}

TEST(CurveTargets, AColourCurveSetsTheSpriteTheTextAndEveryMeshHolderOfItsTarget) {
    engine::World world;
    SceneObject* root = world.CreateObject("root");
    SceneObject* b = world.CreateObject("b", root);
    auto* sprite = b->AddComponent<engine::SpriteRenderer>();
    auto* text = b->AddComponent<engine::TextField>();
    auto* first = b->AddComponent<engine::MeshHolder>();
    auto* second = b->AddComponent<engine::MeshHolder>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Fade";
    // One key holds its value at any time, so 0.25 is expected after the single frame of 0.1.
    clip->curves.push_back({"b", AnimatedProperty::COLOR_A, {{0, 0.25f}}, false});
    root->AddComponent<engine::Animation>()->clip = clip;
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
    EXPECT_FLOAT_EQ(text->color().a, 0.25f);
    EXPECT_FLOAT_EQ(first->color.a, 0.25f);
    EXPECT_FLOAT_EQ(second->color.a, 0.25f);
}

TEST(HierarchyStamp, ChangesWithTheSubtreeOnlyAndNotWithWhatMovesOrRepaints) {
    engine::World world;
    SceneObject* root = world.CreateObject("root");
    SceneObject* child = world.CreateObject("child", root);
    SceneObject* grandchild = world.CreateObject("grandchild", child);
    SceneObject* other = world.CreateObject("other");
    SceneObject* elsewhere = world.CreateObject("elsewhere", other);
    std::uint64_t before = root->hierarchyStamp();
    // Moves the baseline on with every call, so each answer covers just the steps since the
    // previous call.
    auto changed = [&] {
        bool c = root->hierarchyStamp() != before;
        before = root->hierarchyStamp();
        return c;
    };
    // What cannot change an answer by path or by type leaves the stamp alone ...
    grandchild->transform().SetLocalPosition({1, 2, 3});
    grandchild->SetActive(false);
    // Setting the name it already has counts as no change.
    grandchild->SetName("grandchild");
    elsewhere->SetName("x");
    world.CreateObject("more", elsewhere)->AddComponent<engine::SpriteRenderer>();
    // The root itself moves, but paths are looked up from the root down, so nothing below it gives
    // a new answer.
    root->transform().SetParent(other);
    EXPECT_FALSE(changed());
    // ... what can, anywhere below, changes it.
    grandchild->SetName("renamed");
    EXPECT_TRUE(changed());
    auto* sprite = grandchild->AddComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(changed());
    world.Destroy(sprite);
    // The component leaves its object at the flush, so the stamp is asked after it.
    world.FlushDestroyed();
    EXPECT_TRUE(changed());
    // Brings in a whole branch, since elsewhere has a child of its own; the move out again below
    // must count as well.
    elsewhere->transform().SetParent(child);
    EXPECT_TRUE(changed());
    elsewhere->transform().SetParent(other);
    EXPECT_TRUE(changed());
    world.Destroy(grandchild);
    EXPECT_FALSE(changed());  // still there until the flush
    world.FlushDestroyed();
    EXPECT_TRUE(changed());
}

}  // namespace
