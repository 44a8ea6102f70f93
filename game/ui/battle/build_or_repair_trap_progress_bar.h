#pragma once
// The build bar under a trap foundation (traps are never repaired: bites do not lower it).
#include <optional>

#include "engine/ref.h"
#include "game/defences/trap_foundation.h"
#include "game/ui/battle/hit_points_progress_bar.h"

namespace game {

class BuildOrRepairTrapProgressBar : public HitPointsProgressBar {
public:
    // Set in the template.
    engine::Ref<TrapFoundation> targetTrapFoundationScript;

protected:
    std::optional<Reading> ReadTarget() const override;
};

}  // namespace game
