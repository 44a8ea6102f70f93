/*
 * Pins down the order in which a World calls the hooks of its components and the moment at which
 * destroyed things really go. Recorder components write tag and hook name into a journal, reached
 * through a global pointer that the fixture sets, and the tests compare it with the exact sequence
 * expected. Clearing the journal between steps limits a comparison to one step. Further tests
 * cover handles, frame hooks, templates, activation, quitting and the composition of transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::SceneObject;
using engine::World;

// Points at the journal of the running test and is null otherwise, in which case Recorder drops
// its entries.
std::vector<std::string>* g_journal = nullptr;

// Writes every hook it receives into the journal, tagged with its name.
class Recorder : public Component {
public:
    // The default tag lets a Recorder, and Derived with it, be added without arguments.
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Log(focus ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Log("Quit"); }
    int value = 0;

private:
    void Log(const char* hook) {
        if (g_journal) g_journal->push_back(tag_ + ":" + hook);
    }
    std::string tag_;
};

// Adds nothing of its own; it exists to be found by a lookup for its base class.
class Derived : public Recorder {};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    // The world member is destroyed only after TearDown, so hooks called during its destruction
    // find a null pointer and write nothing.
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
    World world;
};

TEST_F(WorldTest, HooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    SceneObject* o = world.CreateObject("o");
    o->AddComponent<Recorder>();
    // On an active object both hooks run inside AddComponent, without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    // 0.02 s is exactly one fixed step.
    world.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
    journal.clear();
    world.Destroy(o);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the flush";
    // A frame of no length still updates but leads to no fixed step, which is why FixedUpdate is
    // absent from the list below.
    world.Frame(0.0f);
    // The condemned object lives out its frame, then goes at the flush.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(WorldTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    struct Spawner : Component {
        void Update() override {
            // Added in the middle of the update pass. The frames last 0.005 s, and two of them
            // stay below the 0.02 s of a fixed step, so no FixedUpdate disturbs the journal.
            if (!spawned) gameObject().AddComponent<Recorder>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    world.CreateObject("o")->AddComponent<Spawner>();
    world.Frame(0.005f);
    // The newcomer is awake and enabled at once but gets neither Update nor LateUpdate in this
    // frame, because Start has not run for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    journal.clear();
    world.Frame(0.005f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(WorldTest, HandlesEmptyAtTheFlushAndNotBefore) {
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    Ref<SceneObject> parentRef = parent;
    Ref<SceneObject> childRef = child;
    Ref<Recorder> compRef = child->AddComponent<Recorder>();
    // Destroy only condemns. Until the flush the handles still resolve and the objects may be
    // used, so code that must know the difference has to ask IsCondemned().
    world.Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(compRef);
    EXPECT_TRUE(parentRef->IsCondemned());
    world.FlushDestroyed();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
    // Destroying the parent alone also took the child and the component on it, leaving nothing
    // behind.
    EXPECT_EQ(world.LiveComponentCount(), 0u);
}

TEST_F(WorldTest, OnDestroyReachesAParentBeforeItsChildren) {
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    SceneObject* grandchild = world.CreateObject("grandchild", child);
    // Added deepest first, so neither creation nor component order puts the parent first.
    grandchild->AddComponent<Recorder>("grandchild");
    child->AddComponent<Recorder>("child");
    parent->AddComponent<Recorder>("parent");
    journal.clear();
    world.Destroy(parent);
    world.FlushDestroyed();
    std::vector<std::string> destroyed;
    // The journal also holds the OnDisable entries; they are filtered out because only the order
    // of OnDestroy is fixed here.
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(destroyed),
                 [](const std::string& entry) { return entry.ends_with(":OnDestroy"); });
    EXPECT_EQ(destroyed,
              (std::vector<std::string>{"parent:OnDestroy", "child:OnDestroy", "grandchild:OnDestroy"}));
}

TEST_F(WorldTest, SlotReuseGivesANewGeneration) {
    SceneObject* first = world.CreateObject("first");
    // Copied now, because the object is freed by the flush and must not be read through the plain
    // pointer afterwards.
    engine::ObjectId oldId = first->Id();
    Ref<SceneObject> stale = first;
    world.Destroy(first);
    world.FlushDestroyed();
    SceneObject* second = world.CreateObject("second");
    EXPECT_EQ(second->Id().index, oldId.index) << "the freed slot is reused";
    // Index and generation make up the identity together: the index finds the slot, and the
    // generation tells its present occupant from the former one.
    EXPECT_NE(second->Id().generation, oldId.generation);
    EXPECT_FALSE(stale) << "an old handle never resolves to the new occupant";
    EXPECT_FALSE(stale == Ref<SceneObject>(second));
}

TEST_F(WorldTest, DestroyingTwiceOrThroughStaleHandleIsHarmless) {
    SceneObject* o = world.CreateObject("o");
    Ref<SceneObject> ref = o;
    o->AddComponent<Recorder>();
    world.Destroy(o);
    world.Destroy(o);
    // The third request for the same object, this time through a handle, is also made before the
    // flush and must not add a second OnDestroy.
    world.Destroy(ref);
    world.FlushDestroyed();
    // The handle is empty by now, so this request has to be ignored.
    world.Destroy(ref);  // stale now
    world.FlushDestroyed();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:OnDestroy"), 1);
}

TEST_F(WorldTest, DestroyingAChildThenItsParentInOneFrameFreesBothOnce) {
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>("child");
    parent->AddComponent<Recorder>("parent");
    // The child is condemned once by itself and again as part of its parent, yet may be torn down
    // only once.
    world.Destroy(child);
    world.Destroy(parent);
    world.FlushDestroyed();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent:OnDestroy"), 1);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST_F(WorldTest, AnOnDestroyThatCondemnsAComponentOfItsDyingObjectIsHarmless) {
    // The component goes with its object in the same flush, before its own turn comes.
    struct Killer : Component {
        Ref<Component> target;
        // Runs in the middle of a flush and asks for the destruction of something the same flush
        // is already removing.
        void OnDestroy() override { world().Destroy(target); }
    };
    SceneObject* o = world.CreateObject("o");
    Ref<Recorder> victim = o->AddComponent<Recorder>("victim");
    o->AddComponent<Killer>()->target = victim;
    world.Destroy(o);
    // The late request must neither bring a second OnDestroy nor leave anything waiting that
    // refers to a freed component; the counts of 0 below confirm that all is gone.
    world.FlushDestroyed();
    EXPECT_FALSE(victim);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "victim:OnDestroy"), 1);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
    EXPECT_EQ(world.LiveComponentCount(), 0u);
}

TEST_F(WorldTest, AFlushCalledFromAnUpdateFreesAtOnceAndThePassGoesOnOverTheRest) {
    struct Flusher : Component {
        Ref<Component> victim;
        void Update() override {
            // After the first frame the handle is empty, so the flush from within the pass happens
            // only once.
            if (!victim) return;
            world().Destroy(victim);
            world().FlushDestroyed();
        }
    };
    SceneObject* o = world.CreateObject("o");
    auto* flusher = o->AddComponent<Flusher>();
    // Added after the flusher, so its turn in the update pass is still to come when it is freed.
    // The pass has to skip the gap and carry on with the next object.
    Ref<Recorder> victim = o->AddComponent<Recorder>("victim");
    world.CreateObject("later")->AddComponent<Recorder>("later");
    flusher->victim = victim;
    journal.clear();
    world.Frame(0.005f);
    EXPECT_FALSE(victim);
    // Start runs for all before the first Update, so the victim was started but is gone before it
    // could update. Its OnDisable and OnDestroy come between the updates, at the moment of the
    // flush, not at the end of the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"victim:Start", "later:Start", "victim:OnDisable",
                                                 "victim:OnDestroy", "later:Update", "later:LateUpdate"}));
    journal.clear();
    world.Frame(0.005f);
    EXPECT_EQ(journal, (std::vector<std::string>{"later:Update", "later:LateUpdate"}));
    // The flusher itself and the recorder on the other object remain.
    EXPECT_EQ(world.LiveComponentCount(), 2u);
}

TEST_F(WorldTest, FrameHooksRemovedDuringTheirPhaseStopAndHooksAddedWaitForTheNextRun) {
    std::vector<std::string> ran;
    // The hooks capture these ids by reference, because an id is known only once its hook has been
    // added. By the time a hook runs, the real value is there.
    std::uint64_t second = 0, self = 0;
    bool added = false;
    world.AddFrameHook(engine::FramePhase::EVENTS, [&](World& w) {
        ran.push_back("first");
        w.RemoveFrameHook(second);
    });
    second = world.AddFrameHook(engine::FramePhase::EVENTS, [&](World&) { ran.push_back("second"); });
    // The name lives inside the hook's own closure. If removal destroyed the closure at once,
    // reading the name on the next line would touch freed memory.
    self = world.AddFrameHook(engine::FramePhase::EVENTS, [&, name = std::string("self")](World& w) {
        w.RemoveFrameHook(self);
        ran.push_back(name);  // still alive to the end of its call
    });
    world.AddFrameHook(engine::FramePhase::EVENTS, [&](World& w) {
        ran.push_back("adder");
        // Adds its hook only once; otherwise the list would grow by one with each frame.
        if (added) return;
        added = true;
        w.AddFrameHook(engine::FramePhase::EVENTS, [&](World&) { ran.push_back("added"); });
    });
    world.Frame(0.01f);
    // The second hook was removed before its turn and does not run. The added one belongs to the
    // same phase but has to wait, so the pass works on the hooks present at its start.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self", "adder"}));
    ran.clear();
    world.Frame(0.01f);
    // In this frame the first hook again removes an id that is already gone, which must have no
    // effect.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "adder", "added"}));
}

TEST_F(WorldTest, DestroyingOneComponentKeepsItsObject) {
    SceneObject* o = world.CreateObject("o");
    Ref<Recorder> a = o->AddComponent<Recorder>("a");
    Ref<Recorder> b = o->AddComponent<Recorder>("b");
    world.Destroy(a);
    // A condemned component is still found by a lookup, and it still hides the second one of its
    // type.
    EXPECT_EQ(o->GetComponent<Recorder>(), a.Get()) << "still there until the flush";
    world.FlushDestroyed();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(o->GetComponent<Recorder>(), b.Get());
}

TEST_F(WorldTest, GetComponentFindsDerivedClasses) {
    SceneObject* o = world.CreateObject("o");
    Derived* d = o->AddComponent<Derived>();
    // A lookup by base class accepts a derived component, both on the object and across the whole
    // world.
    EXPECT_EQ(o->GetComponent<Recorder>(), d);
    EXPECT_EQ(o->GetComponent<Derived>(), d);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), d);
}

TEST_F(WorldTest, InactiveObjectsWaitForActivationBeforeAwakeAndGetNoUpdates) {
    SceneObject* parent = world.CreateObject("parent");
    parent->SetActive(false);
    // The child is not switched off itself; it is inactive only through its parent, and that alone
    // holds back Awake.
    SceneObject* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>();
    world.Frame(0.01f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The search over the world passes over components on inactive objects.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    parent->SetActive(true);
    // Switching the parent on reaches down to the child and runs both hooks inside SetActive.
    // Start is not among them, since it waits for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable"}));
}

TEST_F(WorldTest, InstantiateAwakensOnlyAfterTheTemplateIsBuilt) {
    // The builder sets a field after AddComponent; Awake must already see it.
    struct Reader : Component {
        void Awake() override { seen = value; }
        int value = 0;
        // The value of -1 stands for an Awake that has not run, so it cannot be mistaken for the 7
        // or 8 set by the builder.
        int seen = -1;
    };
    // The builder fills the root it is given and may create children under it. The three numbers
    // after it become the local scale of the copy, as checked below.
    world.templates().Register("Prefabs/Test/Thing",
                               [](SceneObject& root) {
                                   root.AddComponent<Reader>()->value = 7;
                                   SceneObject* child = root.world().CreateObject("part", &root);
                                   child->AddComponent<Reader>()->value = 8;
                               },
                               {2, 2, 1});
    // Awake is held back until the builder has returned. If it ran inside AddComponent, as it does
    // elsewhere, the readers would see 0 instead of 7 and 8.
    SceneObject* copy = world.Instantiate("Prefabs/Test/Thing", {3, 4, 0});
    ASSERT_NE(copy, nullptr);
    // The name is the last part of the template's path with "(Clone)" added.
    EXPECT_EQ(copy->name(), "Thing(Clone)");
    EXPECT_EQ(copy->GetComponent<Reader>()->seen, 7);
    EXPECT_EQ(copy->transform().GetChild(0)->GetComponent<Reader>()->seen, 8);
    EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{3, 4, 0}));
    // An unknown path gives null and no object, so callers have to check the result.
    EXPECT_EQ(world.Instantiate("Prefabs/Test/Missing", {}), nullptr);
}

TEST_F(WorldTest, QuitNotifiesThenStopsFrameAndFocusCallsThenTearsDown) {
    world.CreateObject("o")->AddComponent<Recorder>();
    world.Frame(0.01f);
    journal.clear();
    // Quit is announced while the component is still enabled, and the teardown follows within the
    // same call, without a frame or a flush.
    world.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Quit", "r:OnDisable", "r:OnDestroy"}));
    journal.clear();
    // After quitting, a frame and a change of focus have to pass without calling any hook.
    world.Frame(0.01f);
    world.SendApplicationFocus(false);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WorldTest, FocusReachesActiveComponentsOnly) {
    world.CreateObject("on")->AddComponent<Recorder>("on");
    SceneObject* off = world.CreateObject("off");
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    // Drops the entries from adding and from switching off, so that only the focus call is judged.
    journal.clear();
    world.SendApplicationFocus(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"on:Blur"}));
}

TEST_F(WorldTest, TransformsComposeThroughParents) {
    SceneObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalEulerZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    SceneObject* child = world.CreateObject("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // The parent's scale makes (1, 0) into (2, 0), its turn by 90 degrees makes that (0, 2), and
    // its position adds (10, 0), which gives (10, 2). Another order of these steps would give
    // another point.
    engine::Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // Reparenting keeps the world position.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().y, 2, 1e-5);
    // The child was never turned itself; the 90 degrees came from the parent and are carried over
    // into its own rotation when it is detached.
    EXPECT_NEAR(child->transform().eulerZ(), 90, 1e-4);
    EXPECT_NEAR(child->transform().rotation().EulerZ(), 90, 1e-3);
}

}  // namespace
