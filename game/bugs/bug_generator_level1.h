#pragma once
// The wave generator of level 1: the shared frame with this level's waves.
#include "game/bugs/wave_generator.h"
#include "game/core/singleton2.h"

namespace game {

class BugGeneratorLevel1 : public Singleton2<BugGeneratorLevel1, WaveGenerator> {
protected:
    const WaveTable& Table() const override;
};

}  // namespace game
