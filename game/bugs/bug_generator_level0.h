#pragma once
// The wave generator of level 0: the shared frame with this level's waves.
#include "game/bugs/wave_generator.h"
#include "game/core/singleton2.h"

namespace game {

class BugGeneratorLevel0 : public Singleton2<BugGeneratorLevel0, WaveGenerator> {
protected:
    const WaveTable& Table() const override;
};

}  // namespace game
