#pragma once
// The world owns every scene object and runs the frame loop:
//   events -> fixed steps -> Start of new components -> Update -> routines -> animations
//   -> LateUpdate -> destruction flush
// Drawing happens after Frame() returns, from what the flush left alive.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/template_registry.h"
#include "engine/time.h"

namespace engine {

class Camera;

enum class FramePhase { EVENTS, ANIMATIONS, PRE_DRAW };

class World {
public:
    // A new world becomes the current one; the previous current world is restored when this
    // one is destroyed.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }
    // A number that differs for every world made in this process.
    std::uint64_t Serial() const { return serial_; }

    // --- Objects -------------------------------------------------------------------------
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A fresh copy of the template, positioned in world space, or nullptr for a missing template.
    SceneObject* Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation = {},
                             SceneObject* parent = nullptr);
    SceneObject* Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation = {},
                             SceneObject* parent = nullptr);
    // Condemns the object (with its subtree) or component; it goes at the end-of-frame flush.
    // Destroying twice, or through a stale handle, does nothing.
    void Destroy(Object* object);
    template <class T>
    void Destroy(const Ref<T>& ref) {
        Destroy(static_cast<Object*>(ref.Get()));
    }
    // Runs the flush now; the frame loop calls it, and so may tests and teardown code. Called
    // from inside a frame call, it frees what was condemned but leaves the component and routine
    // lists in place for the loops that are walking them; the frame's own flush tidies them.
    void FlushDestroyed();

    bool IsLive(ObjectId id) const {
        return id.index < slots_.size() && id.generation != 0 && slots_[id.index].generation == id.generation;
    }
    std::size_t LiveObjectCount() const { return liveObjects_; }
    std::size_t LiveComponentCount() const { return liveComponents_; }

    // The first component of class T (or derived) on an active object, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        return FindObjectOfType<T>([](const T&) { return true; });
    }
    // The same among the components that accept(component) takes.
    template <class T, class Accept>
    T* FindObjectOfType(Accept&& accept) const {
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            if (!IsLive(behaviourIds_[i])) continue;
            Component* c = behaviours_[i];
            if (!c->object_->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c); t && accept(static_cast<const T&>(*t))) return t;
        }
        return nullptr;
    }
    // Every camera, in creation order; those freed at a flush leave the list at its end.
    const std::vector<Ref<Camera>>& Cameras() const { return cameras_; }
    // Root objects (no parent), in creation order.
    std::vector<SceneObject*> RootObjects() const;

    TemplateRegistry& templates() { return templates_; }

    // --- Frame loop ----------------------------------------------------------------------
    // Runs one frame of frameSeconds of real time (clamped to 1/3 s, then scaled).
    void Frame(float frameSeconds);
    // How many fixed steps the next Frame would run for this frame time at the current scale.
    int PendingFixedSteps(float frameSeconds) const;
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    using FrameHook = std::function<void(World&)>;
    std::uint64_t AddFrameHook(FramePhase phase, FrameHook hook);
    void RemoveFrameHook(std::uint64_t id);

    // --- Application events --------------------------------------------------------------
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    // Tells every component the application is quitting, then stops delivering frame and focus
    // calls and destroys everything. Safe to call twice; the destructor calls it.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    // --- Routines (used by Component) ----------------------------------------------------
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    std::size_t ActiveRoutineCount() const;
    void SuspendCurrent(std::coroutine_handle<> leaf, double seconds, bool unscaled);

private:
    friend class SceneObject;
    friend class Component;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::unique_ptr<SceneObject> owned;  // set for scene objects; components live in their object
    };
    struct RoutineEntry {
        RoutineId id = 0;
        Component* owner = nullptr;
        ObjectId ownerId{};
        std::coroutine_handle<> top;   // owns the whole chain of frames
        std::coroutine_handle<> leaf;  // the frame to resume
        double resumeAt = 0;
        std::int64_t queuedFrame = 0;  // a wait never ends in the frame it began
        bool unscaled = false;
        bool nextFrame = false;
        bool stopped = false;
    };
    struct HookEntry {
        std::uint64_t id;
        FramePhase phase;
        std::shared_ptr<FrameHook> hook;  // shared so a hook removed while it runs lives to its end
    };

    ObjectId AllocateSlot(Object* object, std::unique_ptr<SceneObject> owned);
    void FreeSlot(ObjectId id);
    void RegisterComponent(SceneObject& owner, Component& component);
    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void ActivateSubtree(SceneObject& root);
    void DeactivateSubtree(SceneObject& root);
    void RunStartPass();
    void RunFixedSteps();
    void RunRoutines();
    void RunHooks(FramePhase phase);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void CompactBehaviours();
    RoutineEntry* FindRoutine(RoutineId id);
    bool IsRunning(RoutineId id) const;
    void FinishRoutine(RoutineEntry& e);
    void PurgeRoutines();
    bool CanUpdate(const Component& c) const {
        return c.started_ && c.enabled_ && c.object_->activeInHierarchy() && !quitting_;
    }
    // Calls fn on every live component in creation order; components made meanwhile wait for
    // the next walk.
    template <class Fn>
    void ForEachBehaviour(Fn&& fn);

    static World* current_;
    World* previous_ = nullptr;
    std::uint64_t serial_ = 0;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::size_t liveComponents_ = 0;

    // Every component in creation order, with its id: entries of freed components are skipped
    // through the id and compacted after the flush.
    std::vector<Component*> behaviours_;
    std::vector<ObjectId> behaviourIds_;
    std::vector<ObjectId> pendingStart_;
    bool behavioursHaveHoles_ = false;
    int dispatchDepth_ = 0;  // > 0 while behaviours_ is being walked: it may grow but not shrink

    // Ids, not pointers: an OnDestroy may condemn something that the same flush frees first.
    std::vector<ObjectId> condemned_;
    int buildDepth_ = 0;                  // > 0 while templates are being built: Awake waits
    std::vector<ObjectId> pendingAwake_;  // objects made during the build

    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<RoutineId> runningStack_;  // routines being resumed, innermost last
    bool routinesNeedPurge_ = false;
    bool routinePassRunning_ = false;  // RunRoutines walks routines_ by index: no purge meanwhile

    std::vector<HookEntry> hooks_;
    std::uint64_t nextHookId_ = 1;

    // The cameras among behaviours_, in the same order.
    std::vector<Ref<Camera>> cameras_;

    TemplateRegistry templates_;
    TimeState time_;
    double fixedAccumulator_ = 0;
    bool quitting_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
