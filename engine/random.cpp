/*
 * Draws random numbers from one process-wide PCG32 generator, or from a test script while one is
 * installed. Value(), NextUInt() and the integer Range() ask ScriptedDraw() first and step the
 * generator only when it returns nothing; the float Range() goes through Value(). Installed
 * scripts form a stack linked through State::previous, with activeScript_ at its top.
 */
#include "engine/random.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// PCG32 (O'Neill): small, fast, and the same sequence on every platform for a given seed.
struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t inc = 1442695040888963407ULL;

    // The first step turns state 0 into inc, the seed is added to that, and the second step
    // multiplies the sum so that nearby seeds part before the first draw.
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
        // Rotates right by the top five bits of the old state. The mask turns a left shift of 32,
        // undefined for a 32-bit value, into 0 when rot is 0.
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

struct Random::ScriptGuard::State {
    std::vector<float> values;
    std::optional<float> thenAlways;
    std::size_t next = 0;
    std::size_t pastTheEnd = 0;
    State* previous = nullptr;
};

Random::ScriptGuard::State* Random::activeScript_ = nullptr;

Random::ScriptGuard Random::ScriptForTesting(std::vector<float> values, std::optional<float> thenAlways) {
    auto state = std::make_unique<ScriptGuard::State>();
    state->values = std::move(values);
    state->thenAlways = thenAlways;
    state->previous = activeScript_;
    // The state lives on the heap, so this pointer stays valid when ownership moves into the
    // guard.
    activeScript_ = state.get();
    return ScriptGuard(std::move(state));
}

Random::ScriptGuard::ScriptGuard(std::unique_ptr<State> state) : state_(std::move(state)) {}

Random::ScriptGuard::~ScriptGuard() {
    // Guards live on the stack, so they end in the reverse order of their installation.
    assert(activeScript_ == state_.get());
    activeScript_ = state_->previous;
}

std::size_t Random::ScriptGuard::Taken() const { return state_->next; }
std::size_t Random::ScriptGuard::DrawsPastTheEnd() const { return state_->pastTheEnd; }

std::optional<float> Random::ScriptedDraw() {
    ScriptGuard::State* script = activeScript_;
    if (!script) return std::nullopt;
    if (script->next < script->values.size()) return std::clamp(script->values[script->next++], 0.0f, 1.0f);
    ++script->pastTheEnd;
    return script->thenAlways;
}

void Random::InitState(std::uint64_t seed) { Generator().Seed(seed); }

// inc never changes, so this one word settles every later generator draw.
std::uint64_t Random::State() { return Generator().state; }

std::uint32_t Random::NextUInt() {
    if (std::optional<float> u = ScriptedDraw())
        return static_cast<std::uint32_t>(std::floor(static_cast<double>(*u) * 4294967295.0));
    return Generator().Next();
}

float Random::Value() {
    if (std::optional<float> u = ScriptedDraw()) return *u;
    // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(Generator().Next() >> 8) / 16777215.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span can exceed int: INT_MIN to INT_MAX gives 4294967295.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    if (std::optional<float> u = ScriptedDraw()) {
        auto step =
            static_cast<std::uint64_t>(std::floor(static_cast<double>(*u) * static_cast<double>(span)));
        // For Range(0, 6), u = 0.5 gives step 3, while u = 1 gives 6 and is held to 5.
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(std::min(step, span - 1)));
    }
    // Lemire's multiply-and-reject: unbiased for every span.
    std::uint64_t m = static_cast<std::uint64_t>(Generator().Next()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This equals 2^32 mod span, 4 for a span of 6, so low words 0 to 3 are redrawn. It is
        // below span, so the outer test skips the division for most draws when spans are small.
        auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Generator().Next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float max) { return min + Value() * (max - min); }

}  // namespace engine
