#pragma once
// What the battle state shows on the battle screen. The battle interface implements it and the
// registry holds it (NamesHolder::battleView); the state calls it after every change it makes, so
// the ground floor never reaches up into the interface. With no view (logic tests) nothing shows.
#include "engine/component.h"
#include "engine/scene_object.h"

namespace game {

class BattleView : public engine::Component {
public:
    virtual void EnergyChanged(int energy) = 0;
    virtual void OreChanged(int ore) = 0;
    virtual void ScoreChanged(int score) = 0;
    virtual void RobotCountChanged(int robotsAlive) = 0;
    // A robot joined or left the list of live robots; the panel of its mother base counts it.
    virtual void RobotListChanged(engine::SceneObject* robot) = 0;
    virtual void ZoomChanged(float zoom) = 0;
    virtual void UpgradeAffordabilityChanged(bool somethingIsAffordable) = 0;
};

}  // namespace game
