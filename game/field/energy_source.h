#pragma once
// Something loaders take energy from: a plant or a dead bug. Listed in the battle's
// energy-source list. Taking energy comes with the loader work.
#include "engine/component.h"

namespace game {

class EnergySource : public engine::Component {
public:
    int energy = 0;
    // Uncovered by the fog; loaders ignore undiscovered sources.
    bool energySourceIsDiscovered = false;

    // Creation: the discovered flag from the clouds above the source.
    void Awake() override;

    // False while the battle has no cloud grid; otherwise true unless its cell is fully clouded.
    bool ReturnTrueIfEnergySourceShouldBeDiscovered() const;
    void DetermineIfEnergySourceIsDiscovered() {
        energySourceIsDiscovered = ReturnTrueIfEnergySourceShouldBeDiscovered();
    }
    virtual void DoStuffAfterEnergyWasGiven(int /*energyToGive*/) {}
};

}  // namespace game
