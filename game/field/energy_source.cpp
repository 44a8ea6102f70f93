#include "game/field/energy_source.h"

#include "game/fog/cloud_cell_lookup.h"

namespace game {

void EnergySource::Awake() { energySourceIsDiscovered = ReturnTrueIfEnergySourceShouldBeDiscovered(); }

bool EnergySource::ReturnTrueIfEnergySourceShouldBeDiscovered() const {
    return PointIsOutOfFullCloud(transform().position());
}

}  // namespace game
