#pragma once
// Wave generator of level 0.
#include "game/bugs/wave_generator.h"

namespace game {

class BugGeneratorLevel0 : public WaveGenerator<BugGeneratorLevel0> {};

}  // namespace game
