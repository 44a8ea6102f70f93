#pragma once
// What the crash test's writer writes: two versions of the profile and two of a level save, as
// the game writes them. The test makes them once and leaves them in a folder for the writer, so
// that each of the writer's many starts costs no more than reading four files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"
#include "tests/game/persistence/sample_records.h"

namespace test_support {

inline constexpr const char* kCrashTestProfileName = "gameSave.dat";
inline constexpr const char* kCrashTestLevelName = "levelProgress2.dat";
// Far above either save, which are a few kilobytes and a few hundred.
inline constexpr std::size_t kCrashTestMaxBytes = std::size_t{16} << 20;

inline std::string CrashTestVersionPath(const std::string& versions, const char* name, std::size_t version) {
    return versions + "/" + name + "." + std::to_string(version);
}

struct CrashTestSaves {
    std::array<std::string, 2> profile;
    std::array<std::string, 2> level;
};

inline std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

inline CrashTestSaves MakeCrashTestSaves() {
    CrashTestSaves saves;
    for (std::uint32_t v = 0; v < 2; ++v) {
        saves.profile[v] = AsText(game::WriteSerializedGameData(SampleProfile(31 + v)));
        saves.level[v] = AsText(game::persistence::WriteLevelSave(LoadableLevel(41 + v, 2)));
    }
    return saves;
}

// Writes the versions where the writer reads them; false when one cannot be written.
inline bool WriteCrashTestVersions(const CrashTestSaves& saves, const std::string& versions) {
    bool ok = engine::Storage::MakeDirectories(versions);
    for (std::size_t v = 0; v < 2; ++v) {
        ok = ok && engine::Storage::WriteFileAtomic(CrashTestVersionPath(versions, kCrashTestProfileName, v),
                                                    saves.profile[v]);
        ok = ok && engine::Storage::WriteFileAtomic(CrashTestVersionPath(versions, kCrashTestLevelName, v),
                                                    saves.level[v]);
    }
    return ok;
}

}  // namespace test_support
