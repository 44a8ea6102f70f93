#pragma once
// The level save the serialiser benchmarks read and write, as a file so that the in-process
// benchmarks, our timing tool and the Mono peer all work on the same bytes.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/persistence/level_save_format.h"
#include "tests/game/persistence/sample_records.h"

namespace bench {

// For now the full sample level (112 x 112 grids, 3 bases, 100 plants, 45 ore deposits,
// 200 robots, 300 bugs, 50 dead bugs, 4 containers, 25 trap foundations), written once per
// process into the bench build folder.
inline std::filesystem::path BusyLevelSaveFile() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path file =
            std::filesystem::path(TAVRENHOLD_BINARY_DIR) / "bench" / "busy_level.dat";
        const auto bytes = game::persistence::WriteLevelSave(test_support::SampleLevel(1));
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
    return path;
}

}  // namespace bench
