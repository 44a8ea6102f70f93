#pragma once
// Advances every playing Animation and Animator of a world once a frame, in the frame's
// animation phase (after routines, before LateUpdate), by the scaled frame time.
#include <cstdint>
#include <vector>

#include "engine/ref.h"

namespace engine {

class World;
class Component;

// What the system advances; implemented by Animation and Animator.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void AdvanceAnimation(float deltaTime) = 0;
};

class AnimationSystem {
public:
    // The system of the world, made (and hooked into its frame loop) on first use.
    static AnimationSystem& For(World& world);
    // Adds a component once; it stays until it is destroyed and is skipped while disabled.
    void Add(Component& component, Animated& animated);
    void Tick(float deltaTime);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Component> component;
        Animated* animated;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
