#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "engine/assets.h"

namespace {

// The folder of this executable, so that an installed or unpacked game finds its assets where it
// lies; empty where the system does not say (the build's own asset folder is used then).
std::string ExecutableFolder() {
#ifdef __linux__
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path().string();
#endif
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    engine::Assets::UseFolderBeside(ExecutableFolder());
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::RunCommandLine(args, std::cout, std::cerr);
}
