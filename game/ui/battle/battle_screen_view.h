#pragma once
// The battle screen's side of the battle state's view: writes the counters of the top panel and
// the upgrade panels, keeps the selected base's production panel in step with energy and robots,
// hands zoom to the camera, and lets the level unlocks see each new score.
#include "game/core/battle_view.h"

namespace game {

class BattleScreenView : public BattleView {
public:
    void EnergyChanged(int energy) override;
    void OreChanged(int ore) override;
    void ScoreChanged(int score) override;
    void RobotCountChanged(int robotsAlive) override;
    void RobotListChanged(engine::SceneObject* robot) override;
    void ZoomChanged(float zoom) override;
    void UpgradeAffordabilityChanged(bool somethingIsAffordable) override;
};

}  // namespace game
