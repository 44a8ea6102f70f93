#pragma once
// Wave generator of level 1.
#include "game/bugs/wave_generator.h"

namespace game {

class BugGeneratorLevel1 : public WaveGenerator<BugGeneratorLevel1> {};

}  // namespace game
