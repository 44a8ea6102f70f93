#pragma once
// Common part of every robot. For now only what the battle state reads: the base that made the
// robot and its kind. The robot's behaviour comes with the robot work, which fills this class.
#include "engine/component.h"
#include "engine/ref.h"

namespace game {

class MainRobotScript : public engine::Component {
public:
    // The base that produced this robot.
    engine::Ref<engine::SceneObject> motherBase;
    // botID: 0 loader, 1 miner, 2 fighter, 3 defender, 4 builder.
    int robotTypeID = 0;
};

}  // namespace game
