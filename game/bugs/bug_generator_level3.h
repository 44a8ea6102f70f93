#pragma once
// Wave generator of level 3.
#include "game/bugs/wave_generator.h"

namespace game {

class BugGeneratorLevel3 : public WaveGenerator<BugGeneratorLevel3> {};

}  // namespace game
