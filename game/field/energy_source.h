#pragma once
// Something loaders take energy from: a plant or a dead bug, listed in the battle's energy-source
// list. A source whose last energy is taken leaves the list and the scene a moment later.
#include "engine/component.h"
#include "engine/routine.h"
#include "game/persistence/dead_bug_save_load.h"

namespace game {

class EnergySource : public engine::Component {
public:
    // Seconds between the take that exhausts a source and its removal; takes in between give 0.
    static constexpr float kRemovalDelaySeconds = 0.3f;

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

    // Gives what it has up to the amount asked. The take that leaves nothing (also a take from a
    // source already at 0) schedules the removal, once.
    int GiveEnergyIfPossible(int amountThatIsAsked);
    virtual void DoStuffAfterEnergyWasGiven(int /*energyToGive*/) {}

    bool RemovalIsScheduled() const { return removalIsScheduled; }

    // A dead bug's body as the level save keeps it: where it lies, the bug's kind (0 when the
    // object carries no bug) and the energy it still holds.
    persistence::DeadBugSaveLoad GetThisDeadBugSaveLoadData() const;

private:
    // Lets the plant generator replant while the source is still listed, then removes it.
    engine::Routine RemoveAfterDelay(float delay);

    bool removalIsScheduled = false;
};

}  // namespace game
