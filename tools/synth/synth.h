#pragma once
// The sound-effect synthesiser: a recipe of voices (oscillator or noise, pitch sweep, envelope,
// filters) rendered to mono samples and written as 16-bit WAV. Recipes are plain text, one
// setting a line:
//
//   length 0.4           seconds of the whole clip
//   peak 0.7             the loudest sample after normalising (0 < peak <= 1)
//   brightness 9000      cut-off in Hz of the gentle low-pass over the whole mix
//   voice                starts a voice; the settings below belong to the last voice
//     wave sine          sine | triangle | square | saw | noise
//     start 0            seconds from the clip's start
//     time 0.3           seconds the voice lasts (its envelope reaches 0 there)
//     pitch 220 110      Hz at its start and end, swept exponentially (one value: steady)
//     attack 0.004       seconds of linear rise
//     hold 0.02          seconds at full level after the rise
//     shape 2            the fall to 0 after the hold: (1 - x)^shape
//     level 0.8          the voice's weight in the mix
//     lowpass 3000 500   resonant low-pass cut-off in Hz, swept like the pitch
//     resonance 1.2      the low-pass's Q (0.5 to 8)
//     highpass 100       one-pole high-pass cut-off in Hz
//     vibrato 6 0.02     rate in Hz, depth as a fraction of the pitch
//     fm 2.0 3 0         a sine modulator at ratio x pitch; index at the start and the end
//     duty 0.3           pulse width of the square wave
//     seed 7             the noise's seed
//
// '#' starts a comment. Rendering is deterministic: the same recipe gives the same samples.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

struct Voice {
    Wave wave = Wave::SINE;
    double start = 0;
    double time = 0.2;
    double pitchStart = 440;
    double pitchEnd = 440;
    double attack = 0.002;
    double hold = 0;
    double shape = 2;
    double level = 1;
    double lowpassStart = 0;  // 0: no low-pass
    double lowpassEnd = 0;
    double resonance = 0.707;
    double highpass = 0;  // 0: no high-pass
    double vibratoRate = 0;
    double vibratoDepth = 0;
    double fmRatio = 0;  // 0: no modulator
    double fmIndexStart = 0;
    double fmIndexEnd = 0;
    double duty = 0.5;
    unsigned seed = 1;
};

struct Recipe {
    double length = 0.5;
    double peak = 0.7;
    double brightness = 9000;
    std::vector<Voice> voices;
};

// The recipe, or nullopt with "line N: what is wrong" in *error.
std::optional<Recipe> ParseRecipe(std::string_view text, std::string* error);

// length x kSampleRate samples in [-peak, peak], faded in and out over a few milliseconds so
// that neither end clicks.
std::vector<float> Render(const Recipe& recipe);

// 16-bit mono PCM at kSampleRate; false with a reason in *error.
bool WriteWav(const std::string& path, const std::vector<float>& samples, std::string* error);

}  // namespace synth
