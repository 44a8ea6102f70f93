#pragma once
// The level save the serialiser benchmarks read and write, as a file so that the in-process
// benchmarks, our timing tool and the Mono peer all work on the same bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "app/command_line.h"

namespace bench {

// The save of a busy level-2 battle at 300 s of battle time (robots at work, a wasp in flight,
// a rocket launcher, crates, a dead wasp, the fog half lifted), played once per process by the
// headless runner into the bench build folder, exactly as `tavrenhold sim` would play it.
inline std::filesystem::path BusyLevelSaveFile() {
    static const std::filesystem::path path = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(TAVRENHOLD_BINARY_DIR) / "bench" / "busy_battle";
        std::error_code ec;
        fs::remove_all(dir, ec);
        const std::string orders =
            std::string(TAVRENHOLD_SOURCE_DIR) + "/docs/orders/rockets-defender-level2.txt";
        // Battle time trails game time by its float rounding: a twentieth more reaches 300.
        std::ostringstream out, err;
        const int code =
            app::RunCommandLine({"sim", "--level", "2", "--seed", "1", "--seconds", "300.05", "--orders",
                                 orders, "--save-at", "300", "--data-dir", dir.string()},
                                out, err);
        if (code != 0) {
            std::fprintf(stderr, "bench: the 300-s battle was not saved: %s", err.str().c_str());
            std::exit(1);
        }
        return dir / "levelProgress2.dat";
    }();
    return path;
}

}  // namespace bench
