#pragma once
// Starts a new battle in a world built with BuildGameScene and runs frames until it is ready.
#include "engine/world.h"

namespace game {

// Sets the profile's difficulty for new battles, calls CreateLevel(level) and runs frames of
// frameSeconds until the creation sequence has finished (the battle is active and the map
// exists). Returns the number of frames run, or -1 if the battle was not ready within maxFrames.
int CreateLevelAndRunUntilReady(engine::World& world, int level, int difficulty, float frameSeconds = 1.0f / 60.0f,
                                int maxFrames = 600);

}  // namespace game
