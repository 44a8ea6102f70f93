// The sound synthesiser: every committed recipe renders to a clip that is heard, does not clip,
// starts and ends without a click and has an effect's length; broken recipes are refused with
// the line that is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/synth.h"

namespace {

// Follows a sound from recipe text through rendered samples to the bytes of a WAV file. Each
// recipe in the sounds folder is parsed, rendered and measured, a table of broken recipes must be
// refused with the expected message, and one short tone is written out and read back. ReadFile
// loads both the recipes and the WAV file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Synth, EveryRecipeRendersAnAudibleCleanShortClip) {
    const std::filesystem::path folder = std::filesystem::path(TAVRENHOLD_SOURCE_DIR) / "assets/sounds";
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ++recipes;
        const std::string name = entry.path().stem().string();
        std::string error;
        auto recipe = synth::ParseRecipe(ReadFile(entry.path()), &error);
        // Stops the test here, since the recipe is dereferenced next.
        ASSERT_TRUE(recipe) << name << ": " << error;
        std::vector<float> clip = synth::Render(*recipe);
        const double seconds = static_cast<double>(clip.size()) / synth::kSampleRate;
        EXPECT_GE(seconds, 0.1) << name;
        EXPECT_LE(seconds, 2.0) << name << ": effects are short";
        double energy = 0;
        float loudest = 0;
        for (float s : clip) {
            // Widened before multiplying, so the sum over a long clip keeps its precision.
            energy += static_cast<double>(s) * s;
            loudest = std::max(loudest, std::abs(s));
        }
        // Clipping shows as samples held flat at the top: the longest run of them.
        int flat = 0, run = 0;
        for (float s : clip) {
            // Counts neighbouring samples within 0.01% of the peak, of either sign. With a peak of
            // 0.8 the threshold is 0.79992; two such samples in a row can straddle a smooth crest,
            // three count as flattened.
            run = std::abs(s) >= loudest * 0.9999f ? run + 1 : 0;
            flat = std::max(flat, run);
        }
        // Root of the mean square, which follows the loudness of the whole clip where the peak
        // shows a single sample.
        const double rms = std::sqrt(energy / static_cast<double>(clip.size()));
        EXPECT_GT(rms, 0.03) << name << " is too quiet to hear";
        EXPECT_LE(loudest, 0.8f) << name << " leaves no headroom";
        EXPECT_LE(flat, 2) << name << " is flattened at its peak";
        // A clip that begins or stops far from zero jumps from or to silence, which is heard as a
        // click.
        EXPECT_LT(std::abs(clip.front()), 1e-3f) << name << " starts with a click";
        EXPECT_LT(std::abs(clip.back()), 1e-3f) << name << " ends with a click";
        // Exact equality: any noise in a recipe must come out the same on every render.
        EXPECT_EQ(synth::Render(*recipe), clip) << name << " renders the same each time";
    }
    // Adding or removing a recipe means changing this count; it also fails when the folder holds
    // none.
    EXPECT_EQ(recipes, 13) << "one recipe per sound of the game";
}

TEST(Synth, BrokenRecipesAreRefusedWithTheLineThatIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Mistakes seen while reading a line name that line, a voice's bad values name the voice, and
    // faults of the whole clip name neither.
    const Case cases[] = {
        {"length 0.5\nvoice\nwave hum\n", "line 3: unknown wave \"hum\""},
        {"length 0.5\npitch 440\n", "line 2: \"pitch\" before the first \"voice\" (or unknown)"},
        {"voice\nloudness 3\n", "line 2: unknown setting \"loudness\""},
        {"voice\npitch 440 x\n", "line 2: \"pitch\" takes numbers"},
        {"length 0.2\nvoice\ntime 0.3\n", "voice 1: a voice must end within the clip's length"},
        {"voice\npitch 0\n", "voice 1: pitch must be above 0 Hz"},
        {"length 0.5\n", "a recipe needs at least one voice"},
        {"length 60\nvoice\n", "length must be within 0 and 10 seconds"},
        {"peak 1.5\nvoice\n", "peak must be within 0 and 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(synth::ParseRecipe(c.text, &error)) << c.text;
        // A substring search, so the message may carry more text around the expected part.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(Synth, TheWavFileHoldsTheRenderedSamples) {
    auto recipe = synth::ParseRecipe("length 0.1\nvoice\ntime 0.1\npitch 440\n", nullptr);
    ASSERT_TRUE(recipe);
    std::vector<float> clip = synth::Render(*recipe);
    const std::string path = (std::filesystem::temp_directory_path() / "tavrenhold_synth_test.wav").string();
    std::string error;
    ASSERT_TRUE(synth::WriteWav(path, clip, &error)) << error;
    std::string bytes = ReadFile(path);
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    // A 44-byte header, then two bytes for each sample.
    ASSERT_EQ(bytes.size(), 44 + clip.size() * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Starts at byte 8 to skip the size field, which varies with the clip's length.
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    // The loudest sample, written as 16-bit PCM.
    auto loudest = std::max_element(clip.begin(), clip.end(),
                                    [](float a, float b) { return std::abs(a) < std::abs(b); });
    // Sample n starts at byte 44 + 2n: sample 10 lies in bytes 64 and 65.
    std::size_t at = 44 + 2 * static_cast<std::size_t>(loudest - clip.begin());
    // Low byte first. Going through unsigned char keeps a low byte of 0x80 or more from spreading
    // its sign over the high one; the final cast restores the sample's sign, so bytes 00 C0 give
    // -16384.
    auto pcm = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                         (static_cast<unsigned char>(bytes[at + 1]) << 8));
    // The tolerance is about three steps of 1/32767, room for either rounding or truncation.
    EXPECT_NEAR(pcm / 32767.0, *loudest, 1e-4);
    EXPECT_FALSE(synth::WriteWav("/nonexistent-folder/x.wav", clip, &error));
}

}  // namespace
