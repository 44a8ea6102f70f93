#pragma once
// The fields that the level save's records share, filled from the object: where it stands
// (position, rotation, scale) and, for moving objects, how it moves (speed and the heading and
// facing in the map plane).
#include <vector>

#include "engine/transform.h"

namespace game::persistence {

template <class Record>
void WritePlacement(Record& record, const engine::Transform& node) {
    engine::Vector3 position = node.position();
    engine::Vector3 rotation = node.eulerAngles();
    engine::Vector3 scale = node.localScale();
    record.coordinates = std::vector<float>{position.x, position.y, position.z};
    record.rotation = std::vector<float>{rotation.x, rotation.y, rotation.z};
    record.localScale = std::vector<float>{scale.x, scale.y, scale.z};
}

// The same for the records that keep the rotation as the x, y and z of its quaternion (bases,
// plants).
template <class Record>
void WriteQuaternionPlacement(Record& record, const engine::Transform& node) {
    engine::Vector3 position = node.position();
    engine::Quaternion rotation = node.rotation();
    engine::Vector3 scale = node.localScale();
    record.coordinates = std::vector<float>{position.x, position.y, position.z};
    record.rotation = std::vector<float>{rotation.x, rotation.y, rotation.z};
    record.localScale = std::vector<float>{scale.x, scale.y, scale.z};
}

template <class Record, class Movement>
void WriteMotion(Record& record, const Movement& movement) {
    record.maxSpeed = movement.maxSpeed;
    record.acceleration = movement.acceleration;
    record.currentSpeedValue = movement.currentSpeedValue;
    record.currentMoveIncrementDirection = std::vector<float>{movement.currentMoveIncrementDirection.x,
                                                              movement.currentMoveIncrementDirection.y};
    record.currentFaceDirection =
        std::vector<float>{movement.currentFaceDirection.x, movement.currentFaceDirection.y};
}

}  // namespace game::persistence
