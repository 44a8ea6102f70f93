/*
 * Picks each roaming point with the shared walk around the mother base.
 */
#include "game/robots/fighter_script.h"

namespace game {

engine::Vector3 FighterScript::FindWayPointDependingOnDistanceFromBase() {
    return FindWayPointAroundMotherBase(waypointDistance, kWanderingLeash);
}

}  // namespace game
