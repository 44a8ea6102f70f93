#pragma once
// Options of `tavrenhold sim`.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

struct SimOptions {
    std::int64_t frames = 600;
    std::optional<double> seconds;  // overrides frames: seconds of game time at 1/60 s a frame
    std::optional<std::uint64_t> seed;
    float speed = 1;
    bool help = false;
    // Drawing: a PNG of the view at a moment of the run (SDL builds only).
    std::optional<std::string> screenshot;
    std::optional<double> screenshotAt;  // seconds of game time; the end of the run when unset
    int viewWidth = 540;
    int viewHeight = 960;
    bool demo = false;  // the renderer's demo scene instead of the game
};

// Parses the arguments after "sim". On bad usage returns nothing and sets error to one line.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
void PrintSimHelp(std::ostream& out);

}  // namespace app
