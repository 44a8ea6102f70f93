#pragma once
// The engine's one uniform random generator. Unseeded it starts from the clock; the command
// line can seed it so that a battle replays identically.
//
// Tests can script the draws (ScriptForTesting): while a script is installed every draw takes the
// next scripted value u in [0, 1] and the generator does not advance. One value stands for one
// draw of any kind:
//   Value()                 u
//   Range(int min, int max) min + floor(u * (max - min)), held below max; an empty range takes
//                           no value, as it draws nothing from the generator either
//   Range(float, float)     min + u * (max - min)
//   NextUInt()              u * (2^32 - 1), rounded down
// When the script is used up, draws give `thenAlways` if one was given, else come from the
// generator again. Scripts nest; the guard restores the one before it. The game itself never
// installs a script.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // The generator's whole state, for checksums of a running game (reading it draws nothing).
    static std::uint64_t State();
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    static std::uint32_t NextUInt();

    // Keeps a script installed for its lifetime.
    class ScriptGuard {
    public:
        ~ScriptGuard();
        ScriptGuard(const ScriptGuard&) = delete;
        ScriptGuard& operator=(const ScriptGuard&) = delete;
        ScriptGuard(ScriptGuard&&) = delete;
        ScriptGuard& operator=(ScriptGuard&&) = delete;

        // Scripted values taken so far.
        std::size_t Taken() const;
        // Draws made after the script was used up (answered by thenAlways or the generator).
        std::size_t DrawsPastTheEnd() const;

    private:
        friend class Random;
        struct State;
        explicit ScriptGuard(std::unique_ptr<State> state);
        std::unique_ptr<State> state_;
    };

    [[nodiscard]] static ScriptGuard ScriptForTesting(std::vector<float> values,
                                                      std::optional<float> thenAlways = std::nullopt);

private:
    // The next scripted value, or nothing when no script answers this draw.
    static std::optional<float> ScriptedDraw();
    static ScriptGuard::State* activeScript_;
};

}  // namespace engine
