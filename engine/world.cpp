/*
 * Keeps scene objects and components in a slot table, drives their life-cycle hooks and runs the
 * frame. An ObjectId pairs a slot index with a generation, so lists can hold ids that are checked
 * with IsLive before the pointer behind them is used. Hooks may create, destroy, reparent or stop
 * things, so the loops that call them go by index, by id or over a copy, and freeing is put off to
 * FlushDestroyed. A component passes through Awaken, Enable, RunStartPass and the update walks,
 * and ends in the flush; routines are resumed between Update and LateUpdate.
 */
#include "engine/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>

#include "engine/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Process-wide, so an id can never be mistaken for a later object or an object of another world.
std::atomic<std::uint32_t> g_nextGeneration{1};
std::atomic<std::uint64_t> g_nextWorldSerial{1};

// Generation 0 marks a free slot and IsLive rejects it, so when the 32-bit counter wraps round to
// 0 the next number is taken instead.
std::uint32_t NextGeneration() {
    std::uint32_t g = g_nextGeneration.fetch_add(1, std::memory_order_relaxed);
    return g == 0 ? g_nextGeneration.fetch_add(1, std::memory_order_relaxed) : g;
}

// Waits end when their time has come up to this tolerance, so that six frames of 1/60 s end a
// 0.1 s wait despite rounding in the accumulated clock.
constexpr double kWaitTolerance = 1e-6;

// The scaled seconds of a frame: real time clamped to the longest frame, times a scale that never
// runs the clock backwards.
float ScaledFrameSeconds(float frameSeconds, float timeScale) {
    return std::clamp(frameSeconds, 0.0f, TimeState::kMaximumDeltaTime) * std::max(0.0f, timeScale);
}

// Takes one fixed step out of the accumulator if it holds one (up to the wait tolerance).
bool TakeFixedStep(double& accumulator) {
    // Written as a negated >= so that a NaN accumulator yields no step and the loops calling this
    // end. With a step of 0.02, an accumulator of 0.0199995 passes within the tolerance and is
    // left at -0.0000005, so the shortfall is carried into the next frame.
    if (!(accumulator + kWaitTolerance >= TimeState::kFixedDeltaTime)) return false;
    accumulator -= TimeState::kFixedDeltaTime;
    return true;
}

}  // namespace

World* World::current_ = nullptr;

bool detail::IsLive(ObjectId id) {
    World* w = World::Current();
    return w && w->IsLive(id);
}

void detail::SuspendCurrentRoutine(std::coroutine_handle<> leaf, double seconds, bool unscaled) {
    World* w = World::Current();
    assert(w && "routine awaited outside the world's routine runner");
    w->SuspendCurrent(leaf, seconds, unscaled);
}

// Worlds nest like a stack through previous_, so they must be destroyed in the reverse order of
// their making.
World::World() : previous_(current_), serial_(g_nextWorldSerial.fetch_add(1)) { current_ = this; }

World::~World() {
    Quit();
    hooks_.clear();
    current_ = previous_;
}

// --- Slots ---------------------------------------------------------------------------------

ObjectId World::AllocateSlot(Object* object, std::unique_ptr<SceneObject> owned) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = object;
    slot.generation = NextGeneration();
    // Only scene objects bring an owning pointer; components pass null, and Destroy and
    // FlushDestroyed tell the two kinds apart by this field.
    slot.owned = std::move(owned);
    object->id_ = {index, slot.generation};
    return object->id_;
}

// The caller moves slot.owned out first if there is one. The index may be handed out again at
// once; old ids stay dead because AllocateSlot gives a new generation.
void World::FreeSlot(ObjectId id) {
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    slot.generation = 0;
    freeSlots_.push_back(id.index);
}

// --- Creation ------------------------------------------------------------------------------

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* object = owned.get();
    AllocateSlot(object, std::move(owned));
    ++liveObjects_;
    if (buildDepth_ > 0) pendingAwake_.push_back(object->Id());
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

SceneObject* World::Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
    const Template* tmpl = templates_.Find(templatePath);
    if (!tmpl) {
        Debug::LogError("no template at \"" + templatePath + "\"");
        return nullptr;
    }
    return Instantiate(*tmpl, position, rotation, parent);
}

SceneObject* World::Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
    // Awake waits until the whole copy is built, so builders can set fields after AddComponent.
    ++buildDepth_;
    SceneObject* root = CreateObject(tmpl.name + "(Clone)", parent);
    root->transform().SetLocalScale(tmpl.localScale);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    if (tmpl.build) tmpl.build(*root);
    // A build function may call Instantiate itself. Inner copies return here still asleep, and the
    // outermost call wakes them all, in creation order.
    if (--buildDepth_ > 0) return root;

    // The list is taken over before any hook runs: an Awake that instantiates something starts a
    // build of its own and fills pendingAwake_ afresh.
    std::vector<ObjectId> built = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (ObjectId id : built) {
        if (!IsLive(id)) continue;
        auto* object = static_cast<SceneObject*>(slots_[id.index].object);
        if (!object->activeInHierarchy()) continue;
        // The size is read again each round because an Awake may add components. Those may have
        // been woken by RegisterComponent already, and the flags in Awaken and Enable keep them
        // from getting the calls twice.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            Awaken(c);
            Enable(c);
        }
    }
    return root;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    components_.push_back(std::move(component));
    BumpHierarchyStamp();
    NoteDrawable(c);
    // Registration comes last: it may call Awake, which must find the component in its object's
    // list.
    world_.RegisterComponent(*this, c);
}

void World::RegisterComponent(SceneObject& owner, Component& c) {
    c.object_ = &owner;
    AllocateSlot(&c, nullptr);
    ++liveComponents_;
    behaviours_.push_back(&c);
    behaviourIds_.push_back(c.Id());
    pendingStart_.push_back(c.Id());
    if (auto* camera = dynamic_cast<Camera*>(&c)) cameras_.emplace_back(camera);
    // Otherwise Awake waits: for the end of the build in Instantiate, or for ActivateSubtree when
    // the object becomes active.
    if (buildDepth_ == 0 && owner.activeInHierarchy()) {
        Awaken(c);
        Enable(c);
    }
}

void World::Awaken(Component& c) {
    // enabled_ is not asked, so a disabled component still gets its Awake. The flag is set before
    // the call, so that activity changes made inside Awake cannot deliver it a second time.
    if (c.awoken_ || c.condemned_) return;
    c.awoken_ = true;
    c.Awake();
}

void World::Enable(Component& c) {
    if (!c.awoken_ || c.onEnableDelivered_ || !c.enabled_ || !c.object_->activeInHierarchy()) return;
    // onEnableDelivered_ makes OnEnable and OnDisable strictly alternate: Disable does nothing
    // unless an OnEnable went out before, even when several causes of disabling coincide.
    c.onEnableDelivered_ = true;
    c.OnEnable();
}

void World::Disable(Component& c) {
    if (!c.onEnableDelivered_) return;
    c.onEnableDelivered_ = false;
    c.OnDisable();
}

// --- Activation ----------------------------------------------------------------------------

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkRenderChanged();
    OnHierarchyChanged();
}

void SceneObject::OnHierarchyChanged() {
    SceneObject* parent = transform_.parent();
    // If a parent is switched off, an active child computes false, differs from its cached true
    // and passes the change on; a child that was off by itself computes the false it already
    // holds, and the walk stops there.
    bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    MarkRenderChanged();
    if (now) {
        world_.ActivateSubtree(*this);
    } else {
        world_.DeactivateSubtree(*this);
    }
}

void World::ActivateSubtree(SceneObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (buildDepth_ > 0) continue;
        Awaken(c);
        Enable(c);
    }
    // Hooks may reparent; walk a copy of the child list.
    std::vector<SceneObject*> children = root.transform().children();
    for (SceneObject* child : children) {
        if (child->transform().parent() == &root) child->OnHierarchyChanged();
    }
}

void World::DeactivateSubtree(SceneObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        Disable(c);
        // Routines end for good here; activating the object again does not bring them back.
        // SetEnabled(false) only delivers OnDisable and leaves them running.
        StopRoutinesOf(c);
    }
    std::vector<SceneObject*> children = root.transform().children();
    for (SceneObject* child : children) {
        if (child->transform().parent() == &root) child->OnHierarchyChanged();
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->MarkRenderChanged();
    if (enabled) {
        world().Enable(*this);
    } else {
        world().Disable(*this);
    }
}

// --- Destruction ---------------------------------------------------------------------------

void World::Destroy(Object* object) {
    if (!object || object->condemned_ || !IsLive(object->id_)) return;
    // Until the flush a condemned component can still get Start and its updates, while Awake and
    // new routines are refused. The flag also keeps a second Destroy from queueing the id again.
    object->condemned_ = true;
    condemned_.push_back(object->id_);
    // A condemned component is no longer drawn; a condemned object is, until the flush.
    if (!slots_[object->id_.index].owned) static_cast<Component*>(object)->object_->MarkRenderChanged();
}

void World::FlushDestroyed() {
    while (!condemned_.empty()) {
        // What this batch's OnDestroy calls condemn waits for the next round. Destroying a parent
        // frees its condemned children and components too, so each id is looked up in its turn.
        std::vector<ObjectId> batch = std::move(condemned_);
        condemned_.clear();
        for (ObjectId id : batch) {
            if (!IsLive(id)) continue;
            const Slot& slot = slots_[id.index];
            if (slot.owned) {
                DestroyObjectNow(*slot.owned);
            } else {
                DestroyComponentNow(*static_cast<Component*>(slot.object));
            }
        }
    }
    CompactBehaviours();
    PurgeRoutines();
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [this](const Ref<Camera>& c) { return !IsLive(c.Id()); }),
                   cameras_.end());
}

void World::DestroyObjectNow(SceneObject& root) {
    // The whole subtree, parents before children.
    std::vector<SceneObject*> subtree{&root};
    // By index, since push_back may move the array. Appending each level after the one above puts
    // parents ahead of children, which the reverse loop at the end turns into children first.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (SceneObject* child : subtree[i]->transform().children()) subtree.push_back(child);
    }
    std::vector<ObjectId> ids;
    ids.reserve(subtree.size());
    for (SceneObject* o : subtree) {
        o->condemned_ = true;
        ids.push_back(o->Id());
    }
    // Every OnDisable goes out before the first OnDestroy, and these two passes free nothing
    // themselves, so the hooks can still reach the rest of the subtree.
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) Disable(*o->components_[i]);
    }
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            StopRoutinesOf(c);
            if (c.awoken_ && !c.destroyDelivered_) {
                c.destroyDelivered_ = true;
                c.OnDestroy();
            }
        }
    }
    if (root.transform().parent()) {
        root.transform().parent()->MarkRenderChanged();
        auto& siblings = root.transform().parent()->transform().children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root), siblings.end());
        root.transform().parent()->BumpHierarchyStamp();
        root.transform().parent_ = nullptr;
    }
    // Free children first; an OnDestroy above may have reparented or made objects, so
    // free exactly what was collected.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (!IsLive(*it)) continue;
        Slot& slot = slots_[it->index];
        auto* o = static_cast<SceneObject*>(slot.object);
        for (auto& c : o->components_) {
            // Again, because an OnDestroy above may have started a routine after the first sweep.
            StopRoutinesOf(*c);
            FreeSlot(c->Id());
            --liveComponents_;
            behavioursHaveHoles_ = true;
        }
        // Children collected above are freed in their own turn; unlink any others.
        for (SceneObject* child : o->transform().children_) {
            child->transform().parent_ = nullptr;
            child->MarkRenderChanged();
        }
        if (SceneObject* p = o->transform().parent_; p && IsLive(p->Id())) {
            p->MarkRenderChanged();
            auto& siblings = p->transform().children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
            p->BumpHierarchyStamp();
        }
        // The id is retired before the destructor runs, so a lookup made from there finds the
        // object dead. The local pointer keeps it in memory until reset().
        std::unique_ptr<SceneObject> owned = std::move(slot.owned);
        FreeSlot(*it);
        --liveObjects_;
        owned.reset();
    }
}

void World::DestroyComponentNow(Component& c) {
    Disable(c);
    StopRoutinesOf(c);
    if (c.awoken_ && !c.destroyDelivered_) {
        c.destroyDelivered_ = true;
        c.OnDestroy();
    }
    SceneObject& owner = *c.object_;
    owner.ForgetDrawable(c);
    FreeSlot(c.Id());
    --liveComponents_;
    behavioursHaveHoles_ = true;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    owner.BumpHierarchyStamp();
}

void World::CompactBehaviours() {
    // A walk further up the stack holds indices into the list; it skips the holes meanwhile.
    if (!behavioursHaveHoles_ || dispatchDepth_ > 0) return;
    behavioursHaveHoles_ = false;
    // Entries point at freed memory once their slot is gone; compare through the slot table only.
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (IsLive(behaviourIds_[i])) {
            behaviours_[out] = behaviours_[i];
            behaviourIds_[out] = behaviourIds_[i];
            ++out;
        }
    }
    behaviours_.resize(out);
    behaviourIds_.resize(out);
}

std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const Slot& slot : slots_) {
        if (slot.owned && slot.generation != 0 && !slot.owned->transform().parent())
            roots.push_back(slot.owned.get());
    }
    // Slots are reused, so their order says nothing about age, but generations rise: an object in
    // slot 0 with generation 9 sorts after one in slot 3 with generation 5.
    std::sort(roots.begin(), roots.end(),
              [](SceneObject* a, SceneObject* b) { return a->Id().generation < b->Id().generation; });
    return roots;
}

// --- Frame loop ----------------------------------------------------------------------------

template <class Fn>
void World::ForEachBehaviour(Fn&& fn) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(dispatchDepth_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        if (IsLive(behaviourIds_[i])) fn(*behaviours_[i]);
    }
}

int World::PendingFixedSteps(float frameSeconds) const {
    // Works on a copy of the accumulator with the helpers Frame uses. With a step of 0.02, 0.01
    // left over and a 0.05 frame give 0.06 and so 3 steps.
    double acc = fixedAccumulator_ + ScaledFrameSeconds(frameSeconds, time_.timeScale);
    int steps = 0;
    while (TakeFixedStep(acc)) ++steps;
    return steps;
}

void World::Frame(float frameSeconds) {
    if (quitting_) return;
    float unscaled = std::clamp(frameSeconds, 0.0f, TimeState::kMaximumDeltaTime);
    // Read before the hooks run, so a time scale changed during this frame counts from the next
    // one.
    float scaled = ScaledFrameSeconds(frameSeconds, time_.timeScale);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = scaled;
    time_.time += scaled;
    time_.unscaledTime += unscaled;
    ++time_.frameCount;

    RunHooks(FramePhase::EVENTS);
    // Start runs here so that components made since the last pass can take part in the fixed
    // steps, and again below so that those made during the steps can get their first Update this
    // frame.
    RunStartPass();

    fixedAccumulator_ += scaled;
    while (TakeFixedStep(fixedAccumulator_)) {
        time_.fixedTime += TimeState::kFixedDeltaTime;
        time_.deltaTime = TimeState::kFixedDeltaTime;
        ForEachBehaviour([this](Component& c) {
            if (CanUpdate(c)) c.FixedUpdate();
        });
    }
    time_.deltaTime = scaled;

    RunStartPass();
    ForEachBehaviour([this](Component& c) {
        if (CanUpdate(c)) c.Update();
    });
    RunRoutines();
    RunHooks(FramePhase::ANIMATIONS);
    ForEachBehaviour([this](Component& c) {
        if (CanUpdate(c)) c.LateUpdate();
    });
    FlushDestroyed();
    RunHooks(FramePhase::PRE_DRAW);
}

void World::RunStartPass() {
    // Compacted in place: what cannot start yet keeps its place at the front, and components
    // that a Start adds (appended meanwhile) follow it, to start in a later pass.
    const std::size_t n = pendingStart_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ObjectId id = pendingStart_[i];
        if (!IsLive(id)) continue;
        auto* c = static_cast<Component*>(slots_[id.index].object);
        // Start waits for the first pass that finds the component awake, enabled and active,
        // perhaps many frames later.
        if (quitting_ || !c->awoken_ || !c->isActiveAndEnabled()) {
            pendingStart_[kept++] = id;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // With A inactive and B and C ready, kept is 1 and n is 3. If B's Start added D, the list is
    // A, B, C, D, and erasing [1, 3) leaves A, D.
    pendingStart_.erase(pendingStart_.begin() + static_cast<std::ptrdiff_t>(kept),
                        pendingStart_.begin() + static_cast<std::ptrdiff_t>(n));
}

void World::RunHooks(FramePhase phase) {
    // In the order they were added, which is ascending id along hooks_. Each is looked up when its
    // turn comes: one removed earlier in the phase does not run, one added during it waits for
    // the phase's next run.
    const std::uint64_t newest = nextHookId_ - 1;
    std::uint64_t last = 0;
    for (;;) {
        // Searching afresh by id keeps no iterator across a hook, which may add or remove entries.
        // Ids start at 1, so last = 0 finds the first hook.
        auto it = std::upper_bound(hooks_.begin(), hooks_.end(), last,
                                   [](std::uint64_t id, const HookEntry& h) { return id < h.id; });
        while (it != hooks_.end() && it->phase != phase) ++it;
        if (it == hooks_.end() || it->id > newest) return;
        last = it->id;
        std::shared_ptr<FrameHook> hook = it->hook;
        (*hook)(*this);
    }
}

std::uint64_t World::AddFrameHook(FramePhase phase, FrameHook hook) {
    // Rising ids appended at the back keep hooks_ sorted, as the binary search in RunHooks needs.
    std::uint64_t id = nextHookId_++;
    hooks_.push_back({id, phase, std::make_shared<FrameHook>(std::move(hook))});
    return id;
}

void World::RemoveFrameHook(std::uint64_t id) {
    hooks_.erase(
        std::remove_if(hooks_.begin(), hooks_.end(), [id](const HookEntry& h) { return h.id == id; }),
        hooks_.end());
}

// --- Application events --------------------------------------------------------------------

void World::SendApplicationFocus(bool hasFocus) {
    if (quitting_) return;
    ForEachBehaviour([&](Component& c) {
        // started_ is not asked, so this can arrive before Start. quitting_ is checked per
        // component because one of these calls may itself quit the world.
        if (c.awoken_ && c.isActiveAndEnabled() && !quitting_) c.OnApplicationFocus(hasFocus);
    });
}

void World::SendApplicationPause(bool paused) {
    if (quitting_) return;
    ForEachBehaviour([&](Component& c) {
        if (c.awoken_ && c.isActiveAndEnabled() && !quitting_) c.OnApplicationPause(paused);
    });
}

void World::Quit() {
    if (tornDown_) return;
    // Set first, so a Quit called from OnApplicationQuit or OnDestroy returns at once.
    tornDown_ = true;
    // Every component hears of the quit while the scene is whole ...
    ForEachBehaviour([](Component& c) {
        if (c.awoken_) c.OnApplicationQuit();
    });
    // ... then no frame or focus call reaches game code again, and the scene is torn down.
    quitting_ = true;
    for (SceneObject* root : RootObjects()) Destroy(root);
    FlushDestroyed();
    for (RoutineEntry& e : routines_) {
        if (e.top) e.top.destroy();
    }
    routines_.clear();
}

// --- Routines ------------------------------------------------------------------------------

RoutineId Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutinesOf(*this); }

RoutineId World::StartRoutine(Component& owner, Routine routine) {
    // Ids start at 1; 0 means there is nothing left to stop, because the routine was refused or
    // ended within its first run.
    if (!routine.Valid() || quitting_) return 0;
    if (!owner.object_->activeInHierarchy() || owner.condemned_) {
        Debug::LogError("routine couldn't be started because the object '" + owner.object_->name() +
                        "' is inactive");
        return 0;
    }
    auto handle = routine.Release();
    RoutineEntry entry;
    entry.id = nextRoutineId_++;
    entry.owner = &owner;
    entry.ownerId = owner.Id();
    entry.top = handle;
    entry.leaf = handle;
    routines_.push_back(entry);
    RoutineId id = entry.id;

    // The body runs right here up to its first wait. The top of runningStack_ tells SuspendCurrent
    // which entry to fill in, and a routine started from inside another one stacks on top.
    runningStack_.push_back(id);
    handle.resume();
    runningStack_.pop_back();

    RoutineEntry* e = FindRoutine(id);
    if (e && (e->stopped || handle.done())) {
        FinishRoutine(*e);
        return 0;
    }
    return id;
}

World::RoutineEntry* World::FindRoutine(RoutineId id) {
    // Routines are few and mostly recent; search from the back.
    for (auto it = routines_.rbegin(); it != routines_.rend(); ++it) {
        if (it->id == id) return &*it;
    }
    return nullptr;
}

bool World::IsRunning(RoutineId id) const {
    return std::find(runningStack_.begin(), runningStack_.end(), id) != runningStack_.end();
}

void World::FinishRoutine(RoutineEntry& e) {
    e.stopped = true;
    // A coroutine cannot destroy its own frame while it runs. A running one is only marked, and
    // StartRoutine or RunRoutines calls this again once resume() has returned.
    if (e.top && !IsRunning(e.id)) {
        e.top.destroy();
        e.top = {};
        routinesNeedPurge_ = true;
    }
}

void World::StopRoutine(RoutineId id) {
    if (RoutineEntry* e = FindRoutine(id)) FinishRoutine(*e);
}

void World::StopRoutinesOf(const Component& owner) {
    for (RoutineEntry& e : routines_) {
        // The id is compared as well, since a new component may sit at the address of a freed one.
        if (e.owner == &owner && e.ownerId == owner.Id() && !e.stopped) FinishRoutine(e);
    }
}

std::size_t World::ActiveRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.stopped; }));
}

void World::SuspendCurrent(std::coroutine_handle<> leaf, double seconds, bool unscaled) {
    assert(!runningStack_.empty());
    RoutineEntry* e = FindRoutine(runningStack_.back());
    assert(e);
    e->leaf = leaf;
    e->queuedFrame = time_.frameCount;
    // A negative wait means the next frame and ignores resumeAt. One begun in Update of frame 7 is
    // passed over by that frame's RunRoutines and resumes in frame 8; a wait of 0 seconds does the
    // same.
    e->nextFrame = seconds < 0;
    e->unscaled = unscaled;
    // With a time scale of 0 the scaled clock stands still, so scaled waits hold while unscaled
    // ones go on.
    e->resumeAt = (unscaled ? time_.unscaledTime : time_.time) + std::max(0.0, seconds);
}

void World::RunRoutines() {
    routinePassRunning_ = true;
    // Routines started during the pass lie beyond n and get their first turn here next frame.
    // PurgeRoutines holds off meanwhile, which keeps the indices right.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.stopped || !e.top) continue;
        if (!IsLive(e.ownerId) || e.queuedFrame >= time_.frameCount) continue;
        if (!e.nextFrame) {
            double now = e.unscaled ? time_.unscaledTime : time_.time;
            if (now + kWaitTolerance < e.resumeAt) continue;
        }
        RoutineId id = e.id;
        auto leaf = e.leaf;
        auto top = e.top;
        runningStack_.push_back(id);
        leaf.resume();  // may start routines: `e` is not used past this point
        runningStack_.pop_back();
        RoutineEntry* after = FindRoutine(id);
        if (after && (after->stopped || top.done())) FinishRoutine(*after);
    }
    routinePassRunning_ = false;
    PurgeRoutines();
}

void World::PurgeRoutines() {
    if (!routinesNeedPurge_ || routinePassRunning_) return;
    routinesNeedPurge_ = false;
    // A routine stopped while running still has its top and stays; FinishRoutine raises the flag
    // again when it destroys the frame.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& e) { return e.stopped && !e.top; }),
                    routines_.end());
}

// --- Time ----------------------------------------------------------------------------------

namespace {
TimeState& CurrentTime() {
    // Used when there is no current world. A scale set on it is not passed to a world made later.
    static TimeState none;
    World* w = World::Current();
    return w ? w->time() : none;
}
}  // namespace

float Time::deltaTime() { return CurrentTime().deltaTime; }
float Time::unscaledDeltaTime() { return CurrentTime().unscaledDeltaTime; }
float Time::timeScale() { return CurrentTime().timeScale; }
void Time::SetTimeScale(float scale) { CurrentTime().timeScale = std::max(0.0f, scale); }
double Time::time() { return CurrentTime().time; }
double Time::unscaledTime() { return CurrentTime().unscaledTime; }
std::int64_t Time::frameCount() { return CurrentTime().frameCount; }

}  // namespace engine
