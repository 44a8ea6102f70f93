/*
 * Turns recipe text into samples and samples into a WAV file, in three steps that share no state:
 * ParseRecipe fills and checks a Recipe, Render mixes it, WriteWav stores the result. Render
 * repeats none of the range checks, yet it divides by times, resonances and starting pitches, so a
 * Recipe built by hand must keep the same limits. Each voice has its own phases, noise and filter
 * state and is added into one shared mix, which is then filtered, faded and normalised as a whole.
 */
#include "tools/synth/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <sstream>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Long enough to hide a step at either end, short enough to keep a hit's attack.
constexpr double kEdgeFadeSeconds = 0.003;
// The longest clip a recipe may ask for: effects are short.
constexpr double kMaxLengthSeconds = 10;

struct Setting {
    const char* name;
    int minValues;
    int maxValues;
};

// strtod must use up the whole word, so "3x" fails, and so do "nan" and "inf". A line with no
// values succeeds with an empty list; the caller checks the count.
bool ParseNumbers(std::istringstream& in, std::vector<double>& out) {
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        double v = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        out.push_back(v);
    }
    return true;
}

std::optional<Wave> WaveNamed(const std::string& name) {
    if (name == "sine") return Wave::SINE;
    if (name == "triangle") return Wave::TRIANGLE;
    if (name == "square") return Wave::SQUARE;
    if (name == "saw") return Wave::SAW;
    if (name == "noise") return Wave::NOISE;
    return std::nullopt;
}

// Exponential sweep from a to b as x goes from 0 to 1 (both above 0).
double Sweep(double a, double b, double x) { return a * std::pow(b / a, x); }

// xorshift32: cheap, deterministic white noise.
struct Noise {
    std::uint32_t state;
    // Xorshift can never leave state 0, so seed 0 gives the same noise as seed 1.
    explicit Noise(unsigned seed) : state(seed ? seed : 1u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state runs from 1 to 2^32 - 1, so the result stays strictly between -1 and 1.
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Topology-preserving state-variable low-pass: stable under fast cut-off sweeps.
struct LowPass {
    double ic1 = 0, ic2 = 0;
    // Solves both integrators for the current sample at once, with no delay in the feedback; v2 is
    // the low-pass output. ic1 and ic2 carry the state to the next sample, while the coefficients
    // are rebuilt at each call, so cutoff may change every time.
    double Step(double x, double cutoff, double q) {
        // The tangent grows without bound towards half the sample rate and turns negative beyond
        // it, so the cut-off is capped at 0.45 of the rate, 19845 Hz.
        double g = std::tan(std::numbers::pi * std::min(cutoff, kSampleRate * 0.45) / kSampleRate);
        double k = 1 / q;
        double a1 = 1 / (1 + g * (g + k));
        double v1 = a1 * (ic1 + g * (x - ic2));
        double v2 = ic2 + g * v1;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v2;
    }
};

struct HighPass {
    double prevIn = 0, prevOut = 0;
    // Passes on changes of the input and lets the output decay by a at each sample, so a constant
    // input fades to 0. At 20 Hz a is about 0.997. The cut-off must be above 0.
    double Step(double x, double cutoff) {
        double rc = 1 / (kTwoPi * cutoff);
        double a = rc / (rc + 1.0 / kSampleRate);
        prevOut = a * (prevOut + x - prevIn);
        prevIn = x;
        return prevOut;
    }
};

// The phase is in cycles, not radians, and only its fraction counts; floor keeps that right below
// 0, where -0.25 becomes 0.75. Noise ignores the phase and takes one new value per call.
double Oscillator(Wave wave, double phase, double duty, Noise& noise) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::SINE: return std::sin(kTwoPi * p);
        case Wave::TRIANGLE: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::SQUARE: return p < duty ? 1 : -1;
        case Wave::SAW: return 2 * p - 1;
        case Wave::NOISE: return noise.Next();
    }
    return 0;
}

// With time 0.3, attack 0.004, hold 0.02 and shape 2, the fall starts at 0.024 and lasts 0.276;
// halfway, at 0.162, the level is 0.5^2 = 0.25.
double Envelope(const Voice& v, double t) {
    if (t < 0 || t >= v.time) return 0;
    if (t < v.attack) return t / v.attack;
    double fallStart = v.attack + v.hold;
    if (t < fallStart) return 1;
    double fall = v.time - fallStart;
    if (fall <= 0) return 0;
    return std::pow(1 - (t - fallStart) / fall, v.shape);
}

void RenderVoice(const Voice& v, std::vector<double>& mix) {
    auto first = static_cast<std::size_t>(std::llround(v.start * kSampleRate));
    auto count = static_cast<std::size_t>(std::llround(v.time * kSampleRate));
    Noise noise(v.seed);
    LowPass lowpass;
    HighPass highpass;
    double phase = 0;
    double modPhase = 0;
    // Start, time and length are rounded separately, so a voice may reach past the mix: half a
    // sample of start and half of time round to 1 + 1 in a one-sample clip. The second test drops
    // the excess.
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double x = t / v.time;
        // From 220 to 110 Hz the midpoint is 220 * 0.5^0.5, about 155.6 Hz: equal times cover
        // equal musical intervals.
        double pitch = Sweep(v.pitchStart, v.pitchEnd, x);
        if (v.vibratoDepth > 0) pitch *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t);
        double offset = 0;
        if (v.fmRatio > 0) {
            double index = v.fmIndexStart + (v.fmIndexEnd - v.fmIndexStart) * x;
            // The index is in radians and is divided by 2 pi to give the cycles Oscillator
            // expects. modPhase advances with the current pitch, so the modulator follows sweep
            // and vibrato.
            offset = index * std::sin(kTwoPi * modPhase) / kTwoPi;
            modPhase += pitch * v.fmRatio / kSampleRate;
        }
        double s = Oscillator(v.wave, phase + offset, v.duty, noise);
        // Summing the phase step by step keeps the wave continuous while the pitch moves; pitch *
        // t would jump.
        phase += pitch / kSampleRate;
        if (v.lowpassStart > 0) s = lowpass.Step(s, Sweep(v.lowpassStart, v.lowpassEnd, x), v.resonance);
        if (v.highpass > 0) s = highpass.Step(s, v.highpass);
        // The envelope comes after the filters, so their ringing is also brought down to 0 by the
        // voice's end.
        mix[first + i] += s * Envelope(v, t) * v.level;
    }
}

// Returns an empty string when the voice is fit to render.
std::string CheckVoice(const Voice& v, double length) {
    if (!(v.time > 0)) return "a voice's time must be above 0";
    // The tolerance lets exact fits through: 0.1 + 0.2 is slightly above 0.3 in doubles.
    if (v.start < 0 || v.start + v.time > length + 1e-9) return "a voice must end within the clip's length";
    if (!(v.pitchStart > 0 && v.pitchEnd > 0)) return "pitch must be above 0 Hz";
    if (v.attack <= 0 || v.attack + v.hold > v.time)
        return "attack (above 0) and hold must fit in the voice's time";
    if (v.shape <= 0) return "shape must be above 0";
    // RenderVoice looks only at the first cut-off, and Sweep needs both above 0. Two zeros leave
    // the filter off.
    if ((v.lowpassStart > 0) != (v.lowpassEnd > 0)) return "lowpass needs two cut-offs above 0";
    if (v.resonance < 0.5 || v.resonance > 8) return "resonance must be within 0.5 and 8";
    if (v.highpass < 0) return "highpass must not be negative";
    if (v.duty <= 0 || v.duty >= 1) return "duty must be within 0 and 1";
    return {};
}

}  // namespace

// Settings are stored as they are read, a repeated one replacing the earlier value. Ranges are
// checked only after the last line, because a voice is measured against the clip's length, which
// may be given after it.
std::optional<Recipe> ParseRecipe(std::string_view text, std::string* error) {
    Recipe recipe;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) -> std::optional<Recipe> {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        if (key == "voice") {
            recipe.voices.emplace_back();
            continue;
        }
        // Handled before ParseNumbers because its value is a word. A missing name stays empty and
        // is refused as unknown.
        if (key == "wave") {
            std::string name;
            in >> name;
            auto wave = WaveNamed(name);
            if (!wave) return fail("unknown wave \"" + name + "\"");
            if (recipe.voices.empty()) return fail("\"wave\" before the first \"voice\"");
            recipe.voices.back().wave = *wave;
            continue;
        }
        std::vector<double> values;
        if (!ParseNumbers(in, values)) return fail("\"" + key + "\" takes numbers");
        auto want = [&](std::size_t lo, std::size_t hi) {
            return values.size() >= lo && values.size() <= hi;
        };
        // Matched before the test for a voice, so these clip-wide settings may stand anywhere in
        // the recipe.
        if (key == "length" || key == "peak" || key == "brightness") {
            if (!want(1, 1)) return fail("\"" + key + "\" takes one number");
            (key == "length" ? recipe.length : key == "peak" ? recipe.peak : recipe.brightness) = values[0];
            continue;
        }
        if (recipe.voices.empty()) return fail("\"" + key + "\" before the first \"voice\" (or unknown)");
        Voice& v = recipe.voices.back();
        if (key == "pitch" || key == "lowpass") {
            if (!want(1, 2)) return fail("\"" + key + "\" takes one or two numbers");
            double a = values[0], b = values.size() > 1 ? values[1] : values[0];
            if (key == "pitch") {
                v.pitchStart = a;
                v.pitchEnd = b;
            } else {
                v.lowpassStart = a;
                v.lowpassEnd = b;
            }
        } else if (key == "vibrato") {
            if (!want(2, 2)) return fail("\"vibrato\" takes a rate and a depth");
            v.vibratoRate = values[0];
            v.vibratoDepth = values[1];
        } else if (key == "fm") {
            if (!want(2, 3)) return fail("\"fm\" takes a ratio and one or two indices");
            v.fmRatio = values[0];
            v.fmIndexStart = values[1];
            v.fmIndexEnd = values.size() > 2 ? values[2] : values[1];
        } else {
            if (!want(1, 1)) return fail("\"" + key + "\" takes one number");
            double x = values[0];
            if (key == "start")
                v.start = x;
            else if (key == "time")
                v.time = x;
            else if (key == "attack")
                v.attack = x;
            else if (key == "hold")
                v.hold = x;
            else if (key == "shape")
                v.shape = x;
            else if (key == "level")
                v.level = x;
            else if (key == "resonance")
                v.resonance = x;
            else if (key == "highpass")
                v.highpass = x;
            else if (key == "duty")
                v.duty = x;
            else if (key == "seed") {
                // Tested before the cast, since converting an out-of-range double to unsigned is
                // undefined. A fraction is dropped: 7.9 gives 7.
                if (x < 0 || x > 4294967295.0) return fail("seed must be within 0 and 4294967295");
                v.seed = static_cast<unsigned>(x);
            } else {
                return fail("unknown setting \"" + key + "\"");
            }
        }
    }
    number = 0;
    if (!(recipe.length > 0 && recipe.length <= kMaxLengthSeconds))
        return fail("length must be within 0 and 10 seconds");
    if (!(recipe.peak > 0 && recipe.peak <= 1)) return fail("peak must be within 0 and 1");
    if (!(recipe.brightness >= 200)) return fail("brightness must be at least 200 Hz");
    if (recipe.voices.empty()) return fail("a recipe needs at least one voice");
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        if (std::string why = CheckVoice(recipe.voices[i], recipe.length); !why.empty())
            return fail("voice " + std::to_string(i + 1) + ": " + why);
    }
    return recipe;
}

std::vector<float> Render(const Recipe& recipe) {
    auto n = static_cast<std::size_t>(std::llround(recipe.length * kSampleRate));
    std::vector<double> mix(n, 0.0);
    for (const Voice& v : recipe.voices) RenderVoice(v, mix);
    // The whole mix through a DC blocker and a soft low-pass, the house sound: nothing shrill.
    HighPass dc;
    LowPass soft;
    // A square wave with duty 0.3 averages 0.3 - 0.7 = -0.4; the 20 Hz high-pass removes such an
    // offset. Both filters change levels, so they run before the fades and the peak search.
    for (double& s : mix) s = soft.Step(dc.Step(s, 20), recipe.brightness, 0.707);
    auto edge = static_cast<std::size_t>(kEdgeFadeSeconds * kSampleRate);
    // The fade is 132 samples at each end, and the outermost samples become exactly 0. The limit n
    // keeps both indices inside a very short clip, where the two ramps overlap.
    for (std::size_t i = 0; i < std::min(edge, n); ++i) {
        double g = static_cast<double>(i) / static_cast<double>(edge);
        mix[i] *= g;
        mix[n - 1 - i] *= g;
    }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::abs(s));
    std::vector<float> out(n, 0.0f);
    // A silent mix stays silent; this also avoids dividing by 0.
    if (loudest <= 0) return out;
    // A loudest sample of 1.4 with peak 0.7 gives a gain of 0.5. Quiet mixes are raised too, so
    // voice levels matter only relative to each other.
    double gain = recipe.peak / loudest;
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(mix[i] * gain);
    return out;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, std::string* error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    // Shifting out the lowest byte first gives the little-endian order WAV needs on any machine.
    auto u32 = [&](std::uint32_t v) {
        char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
        file.write(b, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
        file.write(b, 2);
    };
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the samples.
    u32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
    // 16-bit mono.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    file.write("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        // The clamp keeps the value within 16 bits: 1 becomes 32767, -1 becomes -32767 and 0.7
        // becomes 22937.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(v));
    }
    // Writes are buffered, so a full disk may show only at the flush. The stream keeps its failed
    // state, so one test covers every write above.
    file.flush();
    if (!file) {
        if (error) *error = "writing " + path + " failed";
        return false;
    }
    return true;
}

}  // namespace synth
