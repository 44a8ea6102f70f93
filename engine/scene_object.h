#pragma once
// A scene object: name, active flag, transform and components. Owned by the world.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class Component;

// The components the draw list gathers from, told apart once when they are attached.
enum class DrawableKind : std::uint8_t { SPRITE, MESH, TEXT };
struct Drawable {
    Component* component;
    DrawableKind kind;
};

class SceneObject final : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) {
        if (name == name_) return;
        name_ = std::move(name);
        BumpHierarchyStamp();
    }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time) and OnEnable down the subtree; deactivation runs
    // OnDisable and stops the routines of the subtree's components.
    void SetActive(bool active);

    // Objects that survive scene loads (the singletons make theirs so).
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component of class T or of a class derived from T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // Depth first through this object and its descendants; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : transform_.children()) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (SceneObject* child : transform_.children())
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    // A direct or deeper child by name ("a/b" walks two levels), or nullptr.
    SceneObject* Find(const std::string& path);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The sprite renderers, meshes and text fields among the components, in the same order.
    const std::vector<Drawable>& drawables() const { return drawables_; }

    // Moves on this object and every ancestor whenever something in its subtree happens that
    // can move a drawable or change what it covers: transform setters, reparenting, activation,
    // drawables attached, enabled, disabled or destroyed, sprites and texts replaced. Equal
    // versions across two draw-list builds mean the subtree's own part of the picture stands
    // where it stood (its parent's placement aside).
    std::uint64_t renderVersion() const { return renderVersion_; }
    void MarkRenderChanged() {
        for (SceneObject* o = this; o; o = o->transform_.parent()) ++o->renderVersion_;
    }

    // Changes whenever a name, a child list or a component list anywhere in this object's subtree
    // (the object itself included) changes: what was found under the object by path or by type
    // is still the answer while this stays the same.
    std::uint64_t hierarchyStamp() const { return hierarchyStamp_; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnHierarchyChanged();
    // Marks this object and its ancestors changed (see hierarchyStamp).
    void BumpHierarchyStamp();
    void NoteDrawable(Component& component);
    void ForgetDrawable(const Component& component);

    World& world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Drawable> drawables_;
    std::uint64_t renderVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    std::uint64_t hierarchyStamp_ = 0;
};

}  // namespace engine
