#include "game/robots/defender_script.h"

#include "engine/math.h"
#include "engine/random.h"
#include "game/core/helper_methods.h"
#include "game/core/unit_vector.h"

namespace game {

void DefenderScript::Initiate() {
    targetEnemy.Reset();
    MainRobotScript::Initiate();
    thisDefenderState = DefenderState::SEARCHING_FOR_TARGETS;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
    // Far past the search interval, so the first bug search may run on the first frame.
    enemyPingTimer = 100;
    containerPingTimer = 0;
}

void DefenderScript::MovementInstructionsWereCompleted() {
    switch (thisDefenderState) {
        case DefenderState::SEARCHING_FOR_TARGETS:
            TurnSpriteToNormal();
            GiveMovementOrder(GenerateWaypointMovementInstruction());
            break;
        // Entered only by the hunt, containers and tap commands, which are not built yet.
        case DefenderState::MOVING_TO_ENEMY:
        case DefenderState::FIGHTING_ENEMY:
        case DefenderState::MOVING_TO_CONTAINER:
        case DefenderState::OPENING_CONTAINER:
        case DefenderState::MOVING_TO_TAP_POINT:
        case DefenderState::WAITING_AT_TAP_POINT: break;
    }
}

engine::Vector3 DefenderScript::FindWayPointDependingOnDistanceFromBase() {
    engine::Vector3 here = transform().position();
    const HelperMethods* helpers = HelperMethods::Instance();
    if (!helpers) return here;
    // Without a mother base the defender patrols around the map's centre.
    engine::Vector3 home = motherBase ? motherBase->transform().position() : engine::Vector3{};
    engine::Vector2 fromHome{here.x - home.x, here.y - home.y};
    float distance = fromHome.Magnitude();
    // The way home turned a quarter counter-clockwise: following it circles the base clockwise.
    float homeward = helpers->TransformDirectionToDegreesClockWise(fromHome * -1.0f) - 90;
    if (homeward > 360) homeward -= 360;
    engine::Vector2 tangent = helpers->RadianToVector2((homeward + 90) * engine::kDegToRad);
    auto radius = static_cast<float>(engine::Random::Range(kPatrolRadiusFrom, kPatrolRadiusTo + 1));
    // Inward when farther than the radius, outward when nearer.
    engine::Vector2 direction = tangent - UnitVector(fromHome) * ((distance - radius) / radius) +
                                GetNormalizedRandomVector2() * kPatrolNoise;
    return {here.x + waypointDistance * direction.x, here.y + waypointDistance * direction.y, here.z};
}

std::string DefenderScript::StateName() const {
    switch (thisDefenderState) {
        case DefenderState::SEARCHING_FOR_TARGETS: return "SEARCHING_FOR_TARGETS";
        case DefenderState::MOVING_TO_ENEMY: return "MOVING_TO_ENEMY";
        case DefenderState::FIGHTING_ENEMY: return "FIGHTING_ENEMY";
        case DefenderState::MOVING_TO_CONTAINER: return "MOVING_TO_CONTAINER";
        case DefenderState::OPENING_CONTAINER: return "OPENING_CONTAINER";
        case DefenderState::MOVING_TO_TAP_POINT: return "MOVING_TO_TAP_POINT";
        case DefenderState::WAITING_AT_TAP_POINT: return "WAITING_AT_TAP_POINT";
    }
    return "";
}

}  // namespace game
