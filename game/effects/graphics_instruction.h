#pragma once
// The parameters handed to a function that Graphics1 calls after a delay: a bag of general
// fields a caller fills as it likes. Scene objects are held by handle, so one destroyed during
// the wait reads as empty when the function runs.
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

struct GraphicsInstruction {
    using ObjectRef = engine::Ref<engine::SceneObject>;

    GraphicsInstruction() { NullifyParameters(); }
    explicit GraphicsInstruction(float delay_) {
        NullifyParameters();
        delay = delay_;
    }
    GraphicsInstruction(float delay_, engine::SceneObject* object) {
        NullifyParameters();
        delay = delay_;
        object1 = object;
    }
    explicit GraphicsInstruction(engine::SceneObject* object) {
        NullifyParameters();
        object1 = object;
    }

    // Every field back to its initial value.
    void NullifyParameters() { *this = Initial(); }

    // Seconds of scaled game time before the function runs.
    float delay = 0;
    int int1 = 0;
    int int2 = 0;
    ObjectRef object1;
    ObjectRef object2;
    ObjectRef object3;
    std::vector<ObjectRef> objetcsSingleArray;
    std::vector<ObjectRef> listOfGameObjects;
    std::vector<std::vector<ObjectRef>> objetcsDoubleArray;
    float time = 0;
    float float1 = 0;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Vector3 direction;
    engine::Vector3 path;
    int row = 0;
    int column = 0;
    int number = 0;
    engine::Color color{1, 1, 1, 1};

private:
    struct InitialTag {};
    explicit GraphicsInstruction(InitialTag) {}
    static GraphicsInstruction Initial() { return GraphicsInstruction(InitialTag{}); }
};

}  // namespace game
