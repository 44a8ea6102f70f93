#pragma once
// The game's save folders moved to a scratch profile of this process for as long as the object
// lives, so that a battle under test never reads or touches the player's saves. ctest runs tests
// in parallel processes: the folder carries the process id.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage.h"

namespace test_support {

class ScratchProfile {
public:
    explicit ScratchProfile(const std::string& name)
        : dir_(testing::TempDir() + "/" + name + "_" + std::to_string(::getpid())),
          previousPersistent_(engine::Storage::PersistentDataPath()),
          previousData_(engine::Storage::DataPath()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);  // whatever an earlier, killed run left
        std::filesystem::create_directories(dir_ + "/data");
        engine::Storage::SetPersistentDataPath(dir_);
        engine::Storage::SetDataPath(dir_ + "/data");
    }
    ~ScratchProfile() {
        engine::Storage::SetPersistentDataPath(previousPersistent_);
        engine::Storage::SetDataPath(previousData_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

private:
    std::string dir_, previousPersistent_, previousData_;
};

}  // namespace test_support
