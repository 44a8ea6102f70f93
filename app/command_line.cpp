/*
 * Turns the words of the command line into one command and an exit code. RunCommandLine picks the
 * command from the first word, with no words at all meaning play, and hands the rest to RunPlay,
 * RunSaveCommand, or ParseSimOptions followed by RunSim. Play borrows sim's parser for its numeric
 * options, then gives the window a callback that fills the world. Usage errors found here go to
 * err with code 2, while help and version text goes to out with code 0.
 */
#include "app/command_line.h"

#include <algorithm>

#include "app/sim_command.h"
#include "app/sim_options.h"
#include "engine/application.h"
#include "engine/render/demo/demo_scene.h"
#include "game/level/battle_runner.h"
#include "game/persistence/save_inspect.h"
#include "game/scene/game_scene.h"

#if TAVRENHOLD_HAVE_SDL
#include "platform/sdl/sdl_window.h"
#endif

namespace app {
namespace {

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

void PrintHelp(std::ostream& out) {
    out << "usage: tavrenhold [command] [options]\n"
           "Tavrenhold "
        << engine::Application::Version()
        << ": defend your colony against the bugs.\n"
           "\n"
           "commands:\n"
           "  play            the game in a window (the default)\n"
           "  sim             run the game headless and print a summary (tavrenhold sim --help)\n"
           "  save dump FILE  print a profile or battle save as JSON\n"
           "  save check FILE exit 0 for a readable save, 1 with the reason otherwise\n"
           "  --help          this text\n"
           "  --version       the version\n";
}

void PrintPlayHelp(std::ostream& out) {
    out << "usage: tavrenhold play [options]\n"
           "The game in a window (F11: fullscreen). Exits with 3 when no window can be opened.\n"
           "\n"
           "  --level L       the battle to start, level 0 to 4 (default 0)\n"
           "  --difficulty D  its difficulty: 0 medium, 1 easy, 2 hard (default 0)\n"
           "  --demo          the renderer's demo scene instead of the game\n"
           "  --frames N      close after N frames\n"
           "  --frame-stats   on closing, print the median, 90th and 99th percentile frame time and\n"
           "                  the draw calls per frame\n"
           "  --help          this text\n";
}

// Sorts the words into play's own flags and the options it shares with sim, and lets
// ParseSimOptions check the shared ones. Words are handled left to right, so --help wins only over
// what comes after it.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The same value rules as sim's options, so both commands take the same numbers.
    std::vector<std::string> simArgs;
    bool demo = false, frameStats = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            PrintPlayHelp(out);
            return 0;
        }
        if (args[i] == "--demo") {
            demo = true;
        } else if (args[i] == "--frame-stats") {
            frameStats = true;
        } else if (args[i] == "--frames" || args[i] == "--level" || args[i] == "--difficulty") {
            // sim's parser says which option lacks its value.
            simArgs.push_back(args[i]);
            // The next word is taken as the value whatever it looks like: '--level --demo' passes
            // both words on and fails as a bad value, while a final '--level' goes alone and fails
            // for lack of one.
            if (i + 1 < args.size()) simArgs.push_back(args[++i]);
        } else {
            err << "play: unknown option '" << args[i] << "' (see tavrenhold play --help)\n";
            return 2;
        }
    }
    std::string error;
    auto parsed = ParseSimOptions(simArgs, error);
    if (!parsed) {
        // Swaps the prefix: 'sim: --level needs a value' becomes 'play: --level needs a value'.
        // This relies on the colon that ParseSimOptions puts after 'sim' in all its messages.
        err << "play" << error.substr(error.find(':')) << '\n';
        return 2;
    }
    // parsed->frames is 600 when the option is absent, so the words themselves are searched, and
    // -1 marks that no limit was asked for.
    const std::int64_t frames = Contains(simArgs, "--frames") ? parsed->frames : -1;
    const int level = parsed->level.value_or(0);
    const int difficulty = parsed->difficulty;
#if TAVRENHOLD_HAVE_SDL
    platform::sdl::WindowOptions options;
    options.maxFrames = frames;
    options.printFrameStats = frameStats;
    // The callback holds copies of its three values, not references to locals. With --demo the
    // level and difficulty are ignored.
    return platform::sdl::RunWindow(
        options,
        [demo, level, difficulty](engine::World& world) {
            if (demo) {
                engine::demo::BuildDemoScene(world);
            } else {
                // Until the menus exist the game opens on a new battle.
                game::BuildGameScene(world);
                game::StartNewBattle(level, difficulty);
            }
        },
        err);
#else
    (void)demo;
    (void)frameStats;
    (void)frames;
    (void)level;
    (void)difficulty;
    // Reached only after the options have parsed, so bad usage returns 2 in this build as well,
    // not 3.
    err << "tavrenhold: no window could be opened (this build has no window backend; use 'tavrenhold sim')\n";
    return 3;
#endif
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Also keeps args[0] and args.begin() + 1 below valid.
    if (args.empty()) return RunPlay({}, out, err);
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        PrintHelp(out);
        return 0;
    }
    if (command == "--version") {
        out << "tavrenhold " << engine::Application::Version() << '\n';
        return 0;
    }
    if (command == "play") return RunPlay(rest, out, err);
    if (command == "save") return game::persistence::RunSaveCommand(rest, out, err);
    if (command == "sim") {
        std::string error;
        auto options = ParseSimOptions(rest, error);
        if (!options) {
            err << error << '\n';
            return 2;
        }
        // Looked at only after the whole line has parsed, so 'sim --help --level 9' reports the
        // bad level and returns 2.
        if (options->help) {
            PrintSimHelp(out);
            return 0;
        }
        return RunSim(*options, out, err);
    }
    err << "tavrenhold: unknown command '" << command << "' (see tavrenhold --help)\n";
    return 2;
}

}  // namespace app
