/*
 * Turns a map tap into orders: it checks the level, shows the tap marker, passes the flattened
 * point to the combat robots in reach, then reports the count both as an event and as the return
 * value.
 */
#include "game/robots/robots_tap_control.h"

#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/helper_methods.h"
#include "game/core/object_search.h"
#include "game/effects/graphics1.h"
#include "game/robots/defender_script.h"
#include "game/robots/fighter_script.h"

namespace game {

int RobotsTapControl::TapHere(engine::Vector3 tapPositionInWorldPointsV3) {
    BattleData* battle = BattleData::Instance();
    // Checked before the marker and the event, so a refused tap leaves no trace but the -1.
    if (!battle || battle->currentLevelID != kTapCommandLevel) return -1;
    const engine::Vector3 point{tapPositionInWorldPointsV3.x, tapPositionInWorldPointsV3.y, 0};
    if (Graphics1* graphics = Graphics1::Instance()) graphics->ShowClickOnAFieldEffect(point);
    const HelperMethods* helpers = HelperMethods::Instance();
    int given = 0;
    // A robot's reaction changes its state and targets, never the list: walking it is safe.
    ForEachInList<MainRobotScript>(
        battle->GetListOfRobotObjects(), [&](MainRobotScript&, engine::SceneObject& robot) {
            // The limit itself is out of reach: a robot at exactly 20 is skipped, one at 19.9 is
            // called.
            if (helpers->GetDistanceBetweenTwoVector3(robot.transform().position(), point) >= kTapReach)
                return;
            bool reacted = false;
            if (auto* defender = robot.GetComponent<DefenderScript>()) {
                defender->ReactToFingerTapAtThisWorldCoordinate(point);
                reacted = true;
            }
            if (auto* fighter = robot.GetComponent<FighterScript>()) {
                fighter->ReactToFingerTapAtThisWorldCoordinate(point);
                reacted = true;
            }
            // Counts robots told of the tap, whether or not they act on it, and each once even if
            // it carries both scripts.
            if (reacted) ++given;
        });
    // Sent even when no robot was near, with robots = 0.
    BattleEvents::Emit("tapCommand", {{"x", point.x}, {"y", point.y}, {"robots", given}});
    return given;
}

}  // namespace game
