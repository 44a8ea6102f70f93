#pragma once
// A launcher's rocket: flies straight at its bug at 5 units a second, turning at once as the bug
// moves, and bursts within 1 unit of it. The burst hurts every bug within 6 units, discovered or
// not, less with distance. A bug that dies still lies where it fell and is flown on to; a target
// that vanishes (or is no bug) leaves the rocket flying on to where it was last seen.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class Rocket : public engine::Component {
public:
    // World units a second.
    static constexpr float kSpeed = 5;
    // The rocket bursts when its target point is closer than this.
    static constexpr float kBurstDistance = 1;
    // Bugs closer than this to the burst are hurt: fully at its centre, nothing at the edge.
    static constexpr float kBlastRadius = 6;

    engine::Ref<engine::SceneObject> targetObject;
    bool isInitiated = false;

    // Sets off after the target, taking its place as the point to fly to.
    void Launch(engine::SceneObject* target);
    void Update() override;
    // The burst, once: the effect, the damage to the bugs around, and the rocket goes.
    void Explode();

private:
    // Where the target was last seen while it was a bug, at depth 0; empty before that.
    std::optional<engine::Vector3> lastKnownTargetPoint;
};

}  // namespace game
