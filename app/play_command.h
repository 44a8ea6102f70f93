#pragma once
// `tavrenhold play`: the game in a window. A battle played there is recorded as a replay unless
// told otherwise; `--replay` shows a recorded one instead.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

struct PlayOptions {
    // A battle of this level opened at once; unset, the game opens on the menus.
    std::optional<int> level;
    int difficulty = 0;
    std::optional<std::uint64_t> seed;  // a fresh one when unset
    std::int64_t frames = -1;           // close after this many frames; negative runs until closed
    bool frameStats = false;
    bool demo = false;
    // The stress battle of the benchmarks (game/level/stress_battle.h), recorded nowhere.
    bool stress = false;
    // The replay file: a chosen one, or (unset) a new one beside the level saves.
    std::optional<std::string> record;
    bool noRecord = false;
    // Shows this replay instead of a battle played by hand.
    std::optional<std::string> replay;
    // The battle state as JSON, written when the window closes.
    std::optional<std::string> stateJson;
};

// Parses the arguments after "play"; on bad usage returns nothing and sets error to one line.
// help is set for --help.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, bool& help,
                                            std::string& error);
void PrintPlayHelp(std::ostream& out);

// Exit code: 0 after a normal end, 1 when a replay could not be read, parted from its recording
// or a file could not be written, 3 when no window can be opened. alsoBuild, when set, runs after
// the scene is built (tests add what drives the window with it).
int RunPlay(const PlayOptions& options, std::ostream& err,
            const std::function<void(engine::World&)>& alsoBuild = {});

}  // namespace app
