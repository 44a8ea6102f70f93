#pragma once
// Tap commands of the last level: a tap on the battlefield calls every fighter and defender near
// it to the tapped point (unless it is busy with a bug). On the other levels a tap on the map
// does nothing.
#include "engine/math.h"
#include "game/core/singleton_mono.h"

namespace game {

class RobotsTapControl : public SingletonMono<RobotsTapControl> {
public:
    // Only this level takes tap commands.
    static constexpr int kTapCommandLevel = 4;
    // Combat robots nearer than this to the tap, in the map plane, answer it.
    static constexpr float kTapReach = 20;

    // A tap on the map at this world point (its depth is ignored). Returns the number of
    // robots given the tap, -1 when the level takes no tap commands.
    int TapHere(engine::Vector3 tapPositionInWorldPointsV3);
};

}  // namespace game
