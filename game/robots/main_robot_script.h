#pragma once
// Common part of every robot: kind, level, mother base, hit points and attack from the balance
// tables, damage and death, sprite modes, the appear flash, searches and movement orders. Each
// kind derives from it and keeps its own state machine.
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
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

    // Sprite modes: normal, signal (heading for a target), fight, load (carrying something).
    void TurnSpriteToNormal();
    void TurnSpriteToSignal();
    void TurnSpriteToFight();
    void TurnSpriteToLoad();

    // Wandering: each kind picks its next point near its mother base; the order goes there with
    // no target object.
    virtual engine::Vector3 FindWayPointDependingOnDistanceFromBase();
    MovementInstructions GenerateWaypointMovementInstruction();
    // The shared wandering rule: steps of waypointDistance, pulled home harder the smaller
    // homeLeash is.
    engine::Vector3 FindWayPointAroundMotherBase(float waypointDistance, float homeLeash);

    // For the battle's state file: the kind's state by name, and what it carries (energy or ore).
    virtual std::string StateName() const { return ""; }
    virtual int Carrying() const { return 0; }

    // Searches and orders
    // ------------------------------------------------------------------------------------------
    // Sources and deposits are looked for in a square around the robot (TrueIfTransformsAreClose).
    static constexpr float kEnergySearchDistance = 11;
    // Around the first source found, every source this close may be the one chosen.
    static constexpr float kEnergyClusterDistance = 8;
    static constexpr float kOreSearchDistance = 12;

    // A discovered energy source near the robot, chosen at random among those clustered with the
    // first one in list order; nullptr when there is none. Exhausted sources are not excluded.
    engine::SceneObject* PingForEnergySource() const;
    // The same among dead bugs only.
    engine::SceneObject* PingForDeadBugEnergySource() const;
    // The first discovered deposit with ore left near the robot, or nullptr.
    engine::SceneObject* PingForOre() const;
    // Whether both coordinates differ by less than distance: a square, not a circle.
    static bool TrueIfTransformsAreClose(const engine::Transform& transform1,
                                         const engine::Transform& transform2, float distance);

    // Orders that stop just short of the target on the robot's side of it; only an enemy is
    // followed while it moves.
    MovementInstructions GenerateMovingInstructionsToThisEnergy(const engine::SceneObject& targetPlant) const;
    MovementInstructions GenerateMovingInstructionsToThisOre(const engine::SceneObject& targetOre) const;
    MovementInstructions GenerateMovingInstructionsToThisBase(const engine::SceneObject& targetBase) const;
    MovementInstructions GenerateMovingInstructionsToThisTurretFoundation(
        const engine::SceneObject& targetTurretFoundation) const;
    MovementInstructions GenerateMovingInstructionsToThisEnemy(engine::SceneObject& targetEnemy) const;
    // To the mother base; to the world origin when the robot has none.
    MovementInstructions GenerateMovingInstructionsToBase() const;

    // After taking a load: the nearest built base may become the mother base, one time in two.
    void DesideIfShouldChangeMotherBase();
    // The first base of the battle with that baseID; unchanged when there is none.
    void ChangeMotherBaseToBaseWithThisID(int id);

protected:
    // Hands an order to the movement component, or clears the current one with nothing.
    void GiveMovementOrder(std::optional<MovementInstructions> order);

private:
    engine::SceneObject* PingForEnergySourceAmong(bool deadBugsOnly) const;
};

}  // namespace game
