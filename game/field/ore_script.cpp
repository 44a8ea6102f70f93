#include "game/field/ore_script.h"

#include "engine/random.h"
#include "game/fog/cloud_cell_lookup.h"

namespace game {

void OreScript::Awake() {
    stage = 0;
    oreIsDiscovered = ReturnTrueIfOreShouldBeDiscovered();
    timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre = NewRefillPause();
    timer = 0;
}

int OreScript::NewRefillPause() {
    int pause = static_cast<int>(engine::Random::Value() * 360 + 30);
    // The engine's uniform value includes 1; keep the pause below 390 as a draw from [0, 1) would.
    return pause > 389 ? 389 : pause;
}

bool OreScript::ReturnTrueIfOreShouldBeDiscovered() const {
    return PointIsOutOfFullCloud(transform().position());
}

}  // namespace game
