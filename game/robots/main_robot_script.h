#pragma once
// Common part of every robot: kind, level, mother base, hit points and attack from the balance
// tables, damage and death, sprite modes, the appear flash, the wandering waypoint, the save
// record, the uncovering of clouds, and the searches and movement orders the kinds share. Each
// kind derives from it and keeps its own state machine; its per-frame step begins with this
// class's Update.
#include <optional>
#include <string>

#include "engine/animation/animation.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "game/persistence/robot_save_load.h"
#include "game/robots/main_robot_movement.h"

namespace game {

class PrefabsAndTextures;

class MainRobotScript : public engine::Component {
public:
    // Seconds between refreshes of level, maximum health, speed and attack from the tables.
    static constexpr float kParameterRefreshSeconds = 5;
    // The cloud ping's interval is this many times the battle's ping coefficient, seconds.
    static constexpr float kCloudPingFactor = 0.1f;
    // The second ping point lies this far ahead of the robot, world units.
    static constexpr float kCloudPingLookAhead = 3;

    // White silhouette shown only during the appear flash, and its animation with the clip
    // "appear"; both set in the template.
    engine::Ref<engine::SceneObject> whiteObject;
    engine::Ref<engine::Animation> whiteObjectAnimation;
    // The base that produced this robot.
    engine::Ref<engine::SceneObject> motherBase;
    // botID: 0 loader, 1 miner, 2 fighter, 3 defender, 4 builder.
    int robotTypeID = 0;
    // Unique within the battle, in creation order (BattleData::TakeNextRobotID); 0 until placed.
    int robotID = 0;
    engine::Ref<MainRobotMovement> thisRobotMainMovement;
    // Taken when the component starts; until then the signal, fight and load modes do nothing.
    engine::Ref<engine::SpriteRenderer> thisRobotSpriteRenderer;
    int thisRobotLevel = 0;
    float pingForCloudTimer = 0;
    int thisRobotCurrentHealth = 0;
    int thisRobotMaxHealth = 0;
    int thisRobotAttack = 0;
    // Colour of the robot's damage numbers.
    engine::Color thisRobotColor{0.35686275f, 0.43137255f, 0.88235295f, 1.0f};
    // Countdown, seconds, to the next refresh from the tables.
    float updateParametersTimer = 0;

    // Level, health, speed and attack from the tables; each kind's Initiate runs this first.
    virtual void Initiate();
    virtual void MovementInstructionsWereCompleted() {}
    // For the battle's state file: the kind's state by name, and what it carries (energy or ore).
    virtual std::string StateName() const { return ""; }
    virtual int Carrying() const { return 0; }

    void Start() override;
    // The common per-frame step: the cloud ping, then the parameter refresh.
    void Update() override;
    void UpdateParameters();

    // Takes at most the hit points left (never a negative amount), shows the loss, and at 0 hit
    // points leaves the colony and is destroyed, once however often it is hit meanwhile.
    void TryToTakeDamage(int damage, engine::SceneObject* bugThatDealtDamage);
    bool IsDead() const { return diedAlready; }

    void TurnSpriteToNormal();
    void TurnSpriteToSignal();
    void TurnSpriteToFight();
    void TurnSpriteToLoad();
    // The white flash of a new robot: the silhouette fades out and is hidden after a second.
    void ShowWhiteAppearAnimation();

    // Unit vector of (r1 - 0.5, r2 - 0.5), r1 drawn first.
    engine::Vector2 GetNormalizedRandomVector2() const;
    // The next roaming point; a robot without a kind of its own stays where it is.
    virtual engine::Vector3 FindWayPointDependingOnDistanceFromBase();
    // An order to the next roaming point: no target object, WAYPOINT, both flags false.
    MovementInstructions GenerateWaypointMovementInstruction();
    // The wandering rule of loaders, miners, fighters and builders: steps of waypointDistance,
    // outward near home, random farther out with a pull home that grows with the distance (the
    // smaller the leash, the stronger), straight home when a step would leave the map.
    engine::Vector3 FindWayPointAroundMotherBase(float waypointDistance, float leash);

    persistence::RobotSaveLoad GetThisRobotSaveLoad() const;

    // Discovery: every few tenths of a second the cells under the robot and ahead of it.
    void PingForCloud();
    void CheckThisPositionForCloud(engine::Vector3 pos);
    void CheckIfThereIsAnUndiscoveredBaseInThisBlock(int cloudColumn, int cloudRow);
    void CheckIfThereIsAnUndiscoveredTurretFoundationInThisBlock(int cloudColumn, int cloudRow);
    void CheckIfThereIsAnUndiscoveredTrapInThisBlock(int cloudColumn, int cloudRow);
    void CheckIfThereIsAnUndiscoveredPlantInThisBlock(int cloudColumn, int cloudRow);
    void CheckIfThereIsAnUndiscoveredOreInThisBlock(int cloudColumn, int cloudRow);
    void PossiblyPlaceContainer(int cloudColumn, int cloudRow);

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
    // Hands an order (or nothing) to the movement component, if there is one.
    void GiveMovementOrder(std::optional<MovementInstructions> instructions);

private:
    void ReadParametersFromTables();
    // The kind's sprite of a mode from the catalogue; nothing before the component has started.
    void ShowModeSprite(engine::SpritePtr (PrefabsAndTextures::*modeSprite)(int));
    // Discovering a base or foundation uncovers the cells of the eight points around it.
    void CheckAroundDiscoveredObject(engine::Vector3 position);
    engine::Routine HideWhiteObjectAfterDelay(float seconds);

    bool diedAlready = false;
    engine::SceneObject* PingForEnergySourceAmong(bool deadBugsOnly) const;
};

}  // namespace game
