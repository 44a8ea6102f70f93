#include "engine/animation/animation_system.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/component.h"
#include "engine/world.h"

namespace engine {
namespace {

// One system per live world, keyed by the world's serial; the frame hook owns the system, so
// the entry goes when the world clears its hooks on destruction.
std::unordered_map<std::uint64_t, AnimationSystem*>& Systems() {
    static std::unordered_map<std::uint64_t, AnimationSystem*> systems;
    return systems;
}

struct Owner {
    std::uint64_t serial;
    std::unique_ptr<AnimationSystem> system = std::make_unique<AnimationSystem>();
    explicit Owner(std::uint64_t s) : serial(s) {}
    ~Owner() { Systems().erase(serial); }
};

}  // namespace

AnimationSystem& AnimationSystem::For(World& world) {
    auto& systems = Systems();
    auto it = systems.find(world.Serial());
    if (it != systems.end()) return *it->second;
    auto owner = std::make_shared<Owner>(world.Serial());
    AnimationSystem* system = owner->system.get();
    systems[world.Serial()] = system;
    world.AddFrameHook(FramePhase::ANIMATIONS,
                       [owner](World& w) { owner->system->Tick(w.time().deltaTime); });
    return *system;
}

void AnimationSystem::Add(Component& component, Animated& animated) {
    for (const Entry& e : entries_) {
        if (e.animated == &animated && e.component) return;
    }
    entries_.push_back({&component, &animated});
}

void AnimationSystem::Tick(float deltaTime) {
    // Entries added by event handlers during the tick start next frame.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = entries_[i].component.Get();
        if (!c || c->IsCondemned() || !c->isActiveAndEnabled()) continue;
        entries_[i].animated->AdvanceAnimation(deltaTime);
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
        entries_.end());
}

}  // namespace engine
