#pragma once
// A data folder of the run's own: a replay saves the battle and the profile at its pauses as the
// game does, and those saves must never land on the player's own files. Made empty under the
// temporary folder, installed as the persistent data folder (and its data folder), and removed
// with everything in it when it goes.
#include <optional>
#include <string>

#include "engine/storage.h"

namespace app {

class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // Empty when no folder could be made (error says why).
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    // Points the game's storage at it until the folder goes, which points it back.
    void Install();

private:
    std::string path_;
    std::optional<engine::Storage::Paths> before_;
    std::string error_;
};

}  // namespace app
