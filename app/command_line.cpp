#include "app/command_line.h"

#include "app/sim_command.h"
#include "app/sim_options.h"
#include "engine/application.h"

namespace app {
namespace {

void PrintHelp(std::ostream& out) {
    out << "usage: tavrenhold [command] [options]\n"
           "Tavrenhold " << engine::Application::Version() << ": defend your colony against the bugs.\n"
           "\n"
           "commands:\n"
           "  play            the game in a window (the default)\n"
           "  sim             run the game headless and print a summary (tavrenhold sim --help)\n"
           "  --help          this text\n"
           "  --version       the version\n";
}

int RunPlay(const std::vector<std::string>& /*args*/, std::ostream& out, std::ostream& err) {
    (void)out;
    err << "tavrenhold: this build has no window backend; use 'tavrenhold sim'\n";
    return 3;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
    if (command == "sim") {
        std::string error;
        auto options = ParseSimOptions(rest, error);
        if (!options) {
            err << error << '\n';
            return 2;
        }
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
