/*
 * Makes a uniquely named temporary folder, lends it to the game's storage, then puts the old paths
 * back and deletes it.
 */
#include "app/scratch_data_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/storage.h"

namespace app {

ScratchDataFolder::ScratchDataFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tavrenhold-replay-XXXXXX").string();
    if (ec) pattern = "/tmp/tavrenhold-replay-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error_ = "cannot make a scratch folder for the replay's saves: " + std::string(std::strerror(errno));
        return;
    }
    path_ = name.data();
}

ScratchDataFolder::~ScratchDataFolder() {
    // Before the removal, so storage stops pointing at the folder first.
    if (before_) engine::Storage::RestorePaths(*before_);
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDataFolder::Install() {
    // A second call keeps the first paths.
    if (!before_) before_ = engine::Storage::PathsAsSet();
    engine::Storage::SetPersistentDataPath(path_);
    engine::Storage::SetDataPath(path_ + "/data");
}

}  // namespace app
