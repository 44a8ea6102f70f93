/*
 * Points the engine's asset root at an empty temporary folder for as long as a TempAssetRoot
 * lives, and fills it with files that hold a PNG's first 33 bytes and no pixels. The root is
 * shared by the whole process, so two such objects must end in the reverse order of their making.
 */
#pragma once
// A throwaway asset root with small PNG files whose headers say what size they are.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"

namespace render_test {

// A PNG signature and IHDR chunk for width x height; enough for the header reader.
inline void WritePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(sig), sizeof sig);
    for (std::uint32_t v : {width, height}) {
        // PNG stores numbers with the highest byte first: 100000 is written as 00 01 86 A0.
        const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(be), 4);
    }
    const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), sizeof rest);
}

class TempAssetRoot {
public:
    // The folder is wiped on entry, which clears what an aborted run left behind. Tests that run
    // at the same time therefore need different names.
    explicit TempAssetRoot(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("tavrenhold_" + name)) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = engine::Assets::Root();
        engine::Assets::SetRoot(dir_.string());
    }
    ~TempAssetRoot() {
        // The old root is put back before the folder goes, so the engine is not left pointing at a
        // deleted one.
        engine::Assets::SetRoot(previous_);
        std::filesystem::remove_all(dir_);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string previous_;
};

}  // namespace render_test
