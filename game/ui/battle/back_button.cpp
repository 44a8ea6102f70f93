#include "game/ui/battle/back_button.h"

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

void BackButton::Press() {
    engine::PointerEvent tap;
    engine::Vector3 at = transform().position();
    tap.worldPosition = at;
    // A handler may add or remove components; walk handles taken beforehand.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (const auto& c : gameObject().components()) receivers.emplace_back(c.get());
    for (const engine::Ref<engine::Component>& r : receivers) {
        engine::Component* c = r.Get();
        if (!c || c == this || c->IsCondemned() || !c->isActiveAndEnabled()) continue;
        c->OnPointerTap(tap);
    }
}

BackButton* BackButton::Frontmost() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    BackButton* best = nullptr;
    float bestZ = 0;
    // The world hands out its components as const for searching; they are its own, not ours.
    world->FindObjectOfType<BackButton>([&](const BackButton& candidate) {
        if (!candidate.isActiveAndEnabled() || candidate.IsCondemned()) return false;
        float z = candidate.transform().position().z;
        if (!best || z <= bestZ) {
            best = const_cast<BackButton*>(&candidate);
            bestZ = z;
        }
        return false;
    });
    return best;
}

}  // namespace game
