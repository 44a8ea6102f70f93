#pragma once
// The build-or-repair bar under a turret foundation.
#include <optional>

#include "engine/ref.h"
#include "game/defences/turret_foundation.h"
#include "game/ui/battle/hit_points_progress_bar.h"

namespace game {

class BuildOrRepairTurretProgressBar : public HitPointsProgressBar {
public:
    // Set in the template.
    engine::Ref<TurretFoundation> targetTurretFoundationScript;

protected:
    std::optional<Reading> ReadTarget() const override;
};

}  // namespace game
