/*
 * Takes the first argument as the command and hands the rest to that command's parser, then runs
 * it with the parsed options. The value a command returns is passed up unchanged as the exit code.
 * Requested text such as help and version goes to out, while complaints about usage go to err, so
 * the streams can be redirected apart.
 */
#include "app/command_line.h"

#include "app/play_command.h"
#include "app/sim_command.h"
#include "app/sim_options.h"
#include "engine/application.h"
#include "engine/assets.h"
#include "game/persistence/save_inspect.h"

namespace app {
namespace {

void PrintHelp(std::ostream& out) {
    out << "usage: tavrenhold [command] [options]\n"
           "Tavrenhold "
        << engine::Application::Version()
        << ": defend your colony against the bugs.\n"
           "\n"
           "commands:\n"
           "  play            the game in a window (the default; tavrenhold play --help)\n"
           "  sim             run the game headless and print a summary (tavrenhold sim --help)\n"
           "  save dump FILE  print a profile or battle save as JSON\n"
           "  save check FILE exit 0 for a readable save, 1 with the reason otherwise\n"
           "  --help          this text\n"
           "  --version       the version and the folder of its assets\n";
}

// Help is tested before the options, because the parser returns at the first --help with its
// cross-checks not yet made; usage errors give 2.
int Play(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool help = false;
    std::string error;
    std::optional<PlayOptions> options = ParsePlayOptions(args, help, error);
    if (help) {
        PrintPlayHelp(out);
        return 0;
    }
    if (!options) {
        err << error << '\n';
        return 2;
    }
    return RunPlay(*options, err);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Parsing an empty list yields the defaults, so a bare start opens the menus. The return also
    // guarantees that args[0] and begin() + 1 below exist.
    if (args.empty()) return Play({}, out, err);
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        PrintHelp(out);
        return 0;
    }
    if (command == "--version") {
        out << "tavrenhold " << engine::Application::Version() << "\nassets: " << engine::Assets::Root()
            << '\n';
        return 0;
    }
    if (command == "play") return Play(rest, out, err);
    if (command == "save") return game::persistence::RunSaveCommand(rest, out, err);
    if (command == "sim") {
        std::string error;
        auto options = ParseSimOptions(rest, error);
        if (!options) {
            err << error << '\n';
            return 2;
        }
        // Unlike play, sim reports --help inside its options, so this can be read only after the
        // parse has succeeded.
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
