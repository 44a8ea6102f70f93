#pragma once
// Wave generator of level 2.
#include "game/bugs/wave_generator.h"

namespace game {

class BugGeneratorLevel2 : public WaveGenerator<BugGeneratorLevel2> {};

}  // namespace game
