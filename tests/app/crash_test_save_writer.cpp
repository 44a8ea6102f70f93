// The writer that the crash test kills: `crash_test_save_writer VERSIONS FOLDER COUNT` reads the
// two versions of each save file from VERSIONS (<name>.0 and <name>.1, as
// WriteCrashTestVersions leaves them), says "ready" on its standard output, then COUNT times
// writes the other version of the profile and then of the level save into FOLDER through the
// game's atomic write, starting with version 1 (the test puts version 0 there first). Exits 0
// when done, 1 when a read or write fails, 2 on bad usage.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/storage.h"
#include "tests/app/crash_test_saves.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash_test_save_writer VERSIONS FOLDER COUNT\n");
        return 2;
    }
    const std::string versions = argv[1], folder = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    const std::array<const char*, 2> names{test_support::kCrashTestProfileName,
                                           test_support::kCrashTestLevelName};
    std::array<std::array<std::string, 2>, 2> contents;
    for (std::size_t f = 0; f < names.size(); ++f)
        for (std::size_t v = 0; v < 2; ++v) {
            std::string error;
            auto text = engine::Storage::ReadFile(test_support::CrashTestVersionPath(versions, names[f], v),
                                                  test_support::kCrashTestMaxBytes, &error);
            if (!text) {
                std::fprintf(stderr, "crash_test_save_writer: %s\n", error.c_str());
                return 1;
            }
            contents[f][v] = std::move(*text);
        }
    if (::write(STDOUT_FILENO, "ready\n", 6) != 6) return 1;
    for (long i = 0; i < count; ++i) {
        const std::size_t version = (static_cast<std::size_t>(i) + 1) % 2;
        for (std::size_t f = 0; f < names.size(); ++f) {
            std::string error;
            if (!engine::Storage::WriteFileAtomic(folder + "/" + names[f], contents[f][version], &error)) {
                std::fprintf(stderr, "crash_test_save_writer: %s\n", error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
