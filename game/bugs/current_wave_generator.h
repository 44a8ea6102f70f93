#pragma once
// The wave generator of a level, for those who read or stop the waves of the battle under way
// (the battle's end, the state file).
#include "game/bugs/wave_generator.h"

namespace game {

// The generator of level 0 to 4, made if it is not there yet; nullptr for another number. Ask
// only for the current level's: asking makes one.
WaveGenerator* WaveGeneratorOfLevel(int level);

}  // namespace game
