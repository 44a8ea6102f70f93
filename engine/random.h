#pragma once
// The engine's one uniform random generator. Unseeded it starts from the clock; the command
// line can seed it so that a battle replays identically.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    static std::uint32_t NextUInt();
};

}  // namespace engine
