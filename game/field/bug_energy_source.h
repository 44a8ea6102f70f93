#pragma once
// The body of a dead bug as an energy source. The bug adds it when it dies, sets its energy and
// lists the body; the body goes once its energy is taken.
#include "game/field/energy_source.h"

namespace game {

class BugEnergySource : public EnergySource {
public:
    // The dead bug's bugID, which the body's save names it by.
    int bugType = 0;
};

}  // namespace game
