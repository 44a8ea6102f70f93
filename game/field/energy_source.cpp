#include "game/field/energy_source.h"

#include "game/core/battle_data.h"
#include "game/fog/cloud_cell_lookup.h"

namespace game {

void EnergySource::Awake() { energySourceIsDiscovered = ReturnTrueIfEnergySourceShouldBeDiscovered(); }

bool EnergySource::ReturnTrueIfEnergySourceShouldBeDiscovered() const {
    BattleData* battle = BattleData::Instance();
    if (!battle) return false;
    const CloudCell* cell = CloudCellUnderPoint(*battle, transform().position());
    return cell && cell->cloudType != CloudCell::CloudType::FULL;
}

}  // namespace game
