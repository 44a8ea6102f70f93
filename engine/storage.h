#pragma once
// Files of the game: the persistent data folder (saves, profile, settings) and the data folder
// (the profile's second spare). Every write is atomic: a failed write leaves the old file whole.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& DataPath();
    static void SetDataPath(std::string path);
    // The platform's default folders for this user, made if missing.
    static std::string DefaultPersistentDataPath();

    // Writes through a temporary file in the same folder, flushed, then renamed over the target.
    // On failure the target is untouched, the temporary removed, and error says why.
    static bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                                std::string* error = nullptr);
    // The whole file, or nothing (missing, unreadable, or larger than maxBytes) with error set.
    static std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes,
                                               std::string* error = nullptr);
    static bool FileExists(const std::string& path);
    static bool MakeDirectories(const std::string& path);

    // Test seam: the step of an atomic write at which to stop, as a crash would.
    enum class WriteStop { NONE, AFTER_PARTIAL_WRITE, BEFORE_RENAME };
    static bool WriteFileAtomicForTest(const std::string& path, std::string_view bytes, WriteStop stop,
                                       std::string* error = nullptr);
};

}  // namespace engine
