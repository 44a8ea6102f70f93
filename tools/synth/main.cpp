// tavrenhold_synth RECIPE.txt OUT.wav: renders one sound-effect recipe (see synth.h).
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/synth/synth.h"

// Reads the whole recipe into memory, parses it, renders it and writes the WAV, stopping at the
// first step that fails. Exit code 2 means wrong arguments, 1 a failed read, parse or write, with
// the reason on stderr.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tavrenhold_synth RECIPE.txt OUT.wav\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto recipe = synth::ParseRecipe(text.str(), &error);
    if (!recipe) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    if (!synth::WriteWav(argv[2], synth::Render(*recipe), &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
