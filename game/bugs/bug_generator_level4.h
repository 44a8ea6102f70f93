#pragma once
// Wave generator of level 4.
#include "game/bugs/wave_generator.h"

namespace game {

class BugGeneratorLevel4 : public WaveGenerator<BugGeneratorLevel4> {};

}  // namespace game
