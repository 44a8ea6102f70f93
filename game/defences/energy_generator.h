#pragma once
// The energy generator (turret kind 3): energy every cycle.
#include "game/defences/production_turret.h"

namespace game {

class EnergyGenerator : public ProductionTurret {
public:
    static constexpr int kKind = 3;

protected:
    int Kind() const override { return kKind; }
    bool MakesOre() const override { return false; }
};

}  // namespace game
