#pragma once
// One movement order, shared by robots and bugs: where to go, what to follow, what kind of target
// it is (which decides the arrival radius), whether to stop there and whether only to turn.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

struct MovementInstructions {
    enum class TargetType : int { WAYPOINT = 0, PLANT = 1, ORE = 2, ENEMY = 3, BASE = 4, TURRET = 5 };

    MovementInstructions() = default;
    MovementInstructions(engine::Vector3 position, engine::Ref<engine::SceneObject> object, TargetType type,
                         bool stop, bool onlyRotating)
        : targetPosition(position),
          targetObject(object),
          targetType(type),
          stopAfterThisTarget(stop),
          trueIfOnlyRotating(onlyRotating) {}

    engine::Vector3 targetPosition{};
    // Followed while it exists; otherwise its position when the order was handed over.
    engine::Ref<engine::SceneObject> targetObject;
    TargetType targetType = TargetType::WAYPOINT;
    bool stopAfterThisTarget = false;
    bool trueIfOnlyRotating = false;
};

}  // namespace game
