#pragma once
// The wave generator of level 2: the shared frame with this level's waves, and a wave of wasps
// 100 s after every ground wave the schedule sends. A wasp wave still waiting is not saved: it
// does not come after the battle is loaded.
#include "engine/routine.h"
#include "game/bugs/wave_generator.h"
#include "game/core/singleton2.h"

namespace game {

class BugGeneratorLevel2 : public Singleton2<BugGeneratorLevel2, WaveGenerator> {
public:
    // Seconds of game time from a ground wave to its wasps.
    static constexpr float kWaspDelaySeconds = 100;

    engine::Routine GenerateWaspsAfterDelay(float delay);
    // The wasps of row numberOfWave; the ground wave before them has already counted itself, so
    // the wasps after ground wave k are row k + 1.
    void GenerateWaspsWave();
    BugList GetListOfWaspTypesForThisWave(int waveNumber) const;

protected:
    const WaveTable& Table() const override;
    void AfterScheduledWave() override;
};

}  // namespace game
