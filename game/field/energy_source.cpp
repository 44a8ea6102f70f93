/*
 * Hands out a source's energy until none is left, then takes the source out of the battle. Each
 * take lowers the energy first and then runs the hook for derived classes, so the hook sees what
 * remains. The take that empties the source also starts a routine that waits, lets the generator
 * replant, unlists the source and destroys it.
 */
#include "game/field/energy_source.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/field/bug_energy_source.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/level/plant_generator.h"
#include "game/persistence/placement_record.h"

namespace game {

void EnergySource::Awake() { energySourceIsDiscovered = ReturnTrueIfEnergySourceShouldBeDiscovered(); }

bool EnergySource::ReturnTrueIfEnergySourceShouldBeDiscovered() const {
    return PointIsOutOfFullCloud(transform().position());
}

int EnergySource::GiveEnergyIfPossible(int amountThatIsAsked) {
    const int had = energy;
    // With 5 left, a request for 8 gives 5 and schedules the removal; a request for 3 gives 3 and
    // leaves 2.
    const int given = std::min(amountThatIsAsked, energy);
    energy -= given;
    // Without the flag every take in the 0.3 s before removal would start a second removal, and
    // routines resuming in the same frame would ask the plant generator twice.
    if (given == had && !removalIsScheduled) {
        removalIsScheduled = true;
        StartRoutine(RemoveAfterDelay(kRemovalDelaySeconds));
    }
    DoStuffAfterEnergyWasGiven(given);
    return given;
}

engine::Routine EnergySource::RemoveAfterDelay(float delay) {
    co_await engine::Wait(delay);
    if (PlantGenerator* generator = PlantGenerator::Instance())
        generator->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
    // Unlisted before it is destroyed, so the battle's list does not keep an object that is going
    // away.
    if (BattleData* battle = BattleData::Instance()) battle->RemoveFromEnergySourceList(&gameObject());
    world().Destroy(&gameObject());
}

persistence::DeadBugSaveLoad EnergySource::GetThisDeadBugSaveLoadData() const {
    persistence::DeadBugSaveLoad record;
    persistence::WritePlacement(record, transform());
    if (const auto* body = GetComponent<BugEnergySource>()) record.bugType = body->bugType;
    record.energyleft = energy;
    return record;
}

}  // namespace game
