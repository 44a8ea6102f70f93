#pragma once
// The build-or-repair bar under a base.
#include <optional>

#include "engine/ref.h"
#include "game/bases/base_script.h"
#include "game/ui/battle/hit_points_progress_bar.h"

namespace game {

class BuildOrRepairProgressBar : public HitPointsProgressBar {
public:
    // Set in the template.
    engine::Ref<BaseScript> targetBaseScript;

protected:
    std::optional<Reading> ReadTarget() const override;
};

}  // namespace game
