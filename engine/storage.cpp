#include "engine/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/nrbf/reader.h"

namespace engine {
namespace {

std::string& PersistentPath() {
    static std::string path;
    return path;
}
std::string& DataFolder() {
    static std::string path;
    return path;
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicWrite(const std::string& path, std::string_view bytes, Storage::WriteStop stop,
                 std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    namespace fs = std::filesystem;
    static std::atomic<unsigned> counter{0};
    fs::path target(path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A hidden name of its own beside the target, unique in this process and among processes.
    std::string tmpName = ".";
    tmpName += target.filename().string();
    tmpName += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    std::string tmp = (dir / tmpName).string();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(Errno(("cannot create " + tmp).c_str()));
    if (stop == Storage::WriteStop::AFTER_PARTIAL_WRITE) {
        (void)WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        ::close(fd);
        return fail("stopped after a partial write");
    }
    if (!WriteAll(fd, bytes)) {
        std::string why = Errno(("cannot write " + tmp).c_str());
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    if (::fsync(fd) != 0) {
        std::string why = Errno(("cannot flush " + tmp).c_str());
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    if (::close(fd) != 0) {
        std::string why = Errno(("cannot close " + tmp).c_str());
        ::unlink(tmp.c_str());
        return fail(why);
    }
    if (stop == Storage::WriteStop::BEFORE_RENAME) return fail("stopped before the rename");
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = Errno(("cannot replace " + path).c_str());
        ::unlink(tmp.c_str());
        return fail(why);
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

const std::string& Storage::PersistentDataPath() {
    if (PersistentPath().empty()) PersistentPath() = DefaultPersistentDataPath();
    return PersistentPath();
}

void Storage::SetPersistentDataPath(std::string path) {
    MakeDirectories(path);
    PersistentPath() = std::move(path);
}

const std::string& Storage::DataPath() {
    if (DataFolder().empty()) {
        DataFolder() = PersistentDataPath() + "/data";
        MakeDirectories(DataFolder());
    }
    return DataFolder();
}

void Storage::SetDataPath(std::string path) {
    MakeDirectories(path);
    DataFolder() = std::move(path);
}

std::string Storage::DefaultPersistentDataPath() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = std::filesystem::temp_directory_path().string();
    }
    std::string path = base + "/Tavrenhold";
    MakeDirectories(path);
    return path;
}

bool Storage::WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    return AtomicWrite(path, bytes, WriteStop::NONE, error);
}

bool Storage::WriteFileAtomicForTest(const std::string& path, std::string_view bytes, WriteStop stop,
                                     std::string* error) {
    return AtomicWrite(path, bytes, stop, error);
}

// One capped reader for every file the game reads: the serialiser's, which reads in chunks and
// never more than one byte past the cap, so a huge or growing file is never read whole.
std::optional<std::string> Storage::ReadFile(const std::string& path, std::size_t maxBytes,
                                             std::string* error) {
    auto bytes = nrbf::ReadFileCapped(path, maxBytes);
    if (!bytes) {
        if (error) *error = bytes.ErrorMessage();
        return std::nullopt;
    }
    return std::string(bytes.Value().begin(), bytes.Value().end());
}

bool Storage::FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Storage::MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec;
}

}  // namespace engine
