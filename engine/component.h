#pragma once
// Base class of every behaviour. The world calls the hooks; game code overrides what it needs.
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene_object.h"

namespace engine {

struct PointerEvent;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    World& world() const { return object_->world(); }

    bool enabled() const { return enabled_; }
    // Disabling runs OnDisable but, as with any behaviour, leaves its routines running.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }

    // Starts a routine owned by this component; it runs at once up to its first wait. Refused
    // (and logged) when the object is inactive. Returns 0 when refused or already finished.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Lifecycle hooks, in the order the world calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Touch-area hooks; delivered to components on an object that has a touch area.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerTap(const PointerEvent& /*event*/) {}

private:
    friend class World;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableDelivered_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyDelivered_ = false;
};

}  // namespace engine
