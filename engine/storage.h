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
    // Both folders as they were set (empty where the default will be taken on first use), so a
    // run that points them elsewhere for a while can put them back as they were.
    struct Paths {
        std::string persistent;
        std::string data;
    };
    static Paths PathsAsSet();
    static void RestorePaths(Paths paths);
    // The platform's default folder for this user, made if missing; says once on the log where
    // saves go when the usual folder cannot be used.
    static std::string DefaultPersistentDataPath();

    // Where the default folder comes from, so the choice can be tested without touching the
    // environment: XDG_DATA_HOME, HOME, the account's home in the user database, the temporary
    // folder, and the user id that owns a private folder there.
    struct FolderSources {
        std::string xdgDataHome;
        std::string home;
        std::string accountHome;
        std::string tempDir;
        unsigned userId = 0;
    };
    // $XDG_DATA_HOME/Tavrenhold, else .local/share/Tavrenhold under HOME or else the account's
    // home, else a private folder (mode 0700, ours alone) under the temporary folder; never a
    // folder others can write. note is set to one line whenever the choice is not the usual one.
    static std::string ChoosePersistentDataPath(const FolderSources& sources, std::string* note);

    // Writes through a temporary file in the same folder, flushed, then renamed over the target.
    // A symbolic link is followed to the file it names; a path that holds anything but a regular
    // file (a folder, device, FIFO) is refused. On failure the target is untouched, the temporary
    // removed, and error says why.
    static bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                                std::string* error = nullptr);
    // The whole file, or nothing (missing, unreadable, or larger than maxBytes) with error set.
    static std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes,
                                               std::string* error = nullptr);
    static bool FileExists(const std::string& path);
    // Removes what interrupted atomic writes left in a folder: temporaries of our own naming
    // whose writing process has ended. With a file name, only that file's. Returns how many.
    static std::size_t RemoveStaleTemporaries(const std::string& folder, const std::string& forFile = {});
    static bool MakeDirectories(const std::string& path);

    // Test seam: the step of an atomic write at which to stop, as a crash would.
    enum class WriteStop { NONE, AFTER_PARTIAL_WRITE, BEFORE_RENAME };
    static bool WriteFileAtomicForTest(const std::string& path, std::string_view bytes, WriteStop stop,
                                       std::string* error = nullptr);
};

// A file written as it grows, such as a replay: made afresh when opened, added to in memory by
// Append, and handed to the system by Flush, so that a crash of the game keeps everything flushed
// before it. Not atomic: a reader may find the last piece cut off, which the file's format must
// allow for. The same targets are refused as for an atomic write (a folder, device, FIFO).
class AppendingFile {
public:
    AppendingFile() = default;
    // Flushes what is pending and closes, ignoring failure (Close says it).
    ~AppendingFile();
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;

    bool Open(const std::string& path, std::string* error = nullptr);
    bool IsOpen() const { return fd_ >= 0; }
    void Append(std::string_view bytes) { pending_.append(bytes); }
    // Writes what was appended since the last flush; on failure the file stays open and keeps it.
    bool Flush(std::string* error = nullptr);
    // Flushes, then closes; false when either failed.
    bool Close(std::string* error = nullptr);

private:
    int fd_ = -1;
    std::string path_;
    std::string pending_;
};

}  // namespace engine
