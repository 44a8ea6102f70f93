#include "engine/random.h"

#include <chrono>

namespace engine {
namespace {

// PCG32 (O'Neill): small, fast, and the same sequence on every platform for a given seed.
struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t inc = 1442695040888963407ULL;

    void Seed(std::uint64_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }
    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 gen = [] {
        Pcg32 g;
        g.Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return g;
    }();
    return gen;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().Seed(seed); }

std::uint32_t Random::NextUInt() { return Generator().Next(); }

float Random::Value() {
    // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased for every span.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float max) { return min + Value() * (max - min); }

}  // namespace engine
