#pragma once
// Common part of every robot: kind, level, mother base, hit points and attack from the balance
// tables, damage and death, sprite modes, the appear flash, searches and movement orders. Each
// kind derives from it and keeps its own state machine.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/robots/main_robot_movement.h"

namespace game {

class MainRobotScript : public engine::Component {
public:
    // The base that produced this robot.
    engine::Ref<engine::SceneObject> motherBase;
    // botID: 0 loader, 1 miner, 2 fighter, 3 defender, 4 builder.
    int robotTypeID = 0;
    // Unique within the battle, in creation order (BattleData::TakeNextRobotID); 0 until placed.
    int robotID = 0;
    engine::Ref<MainRobotMovement> thisRobotMainMovement;
    int thisRobotLevel = 0;

    virtual void Initiate() {}
    virtual void MovementInstructionsWereCompleted() {}
    void ShowWhiteAppearAnimation() {}

    // For the battle's state file: the kind's state by name, and what it carries (energy or ore).
    virtual std::string StateName() const { return ""; }
    virtual int Carrying() const { return 0; }
};

}  // namespace game
