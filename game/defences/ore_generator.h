#pragma once
// The ore generator (turret kind 2): ore every cycle, which also counts to the score.
#include "game/defences/production_turret.h"

namespace game {

class OreGenerator : public ProductionTurret {
public:
    static constexpr int kKind = 2;

protected:
    int Kind() const override { return kKind; }
    bool MakesOre() const override { return true; }
};

}  // namespace game
