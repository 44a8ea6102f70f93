#pragma once
// The clocks of the frame loop. Scaled time drives every game timer; the global time scale
// (the battle's game speed, 0 while a panel stops the battle) multiplies it.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;          // scaled; the fixed step length during FixedUpdate
    float unscaledDeltaTime = 0;  // real frame time, clamped
    float timeScale = 1;
    double time = 0;  // scaled seconds since the world began
    double unscaledTime = 0;
    double fixedTime = 0;
    std::int64_t frameCount = 0;

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
};

// Read access to the current world's clocks, as game code uses them.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return TimeState::kFixedDeltaTime; }
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static std::int64_t frameCount();
};

}  // namespace engine
