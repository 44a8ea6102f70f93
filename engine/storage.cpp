#include "engine/storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/log.h"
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

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";

// The hidden name of an atomic write's temporary: ".<file>.tmp<pid>_<counter>".
std::string TemporaryName(const std::string& file, unsigned counter) {
    return "." + file + std::string(kTemporaryMark) + std::to_string(::getpid()) + "_" +
           std::to_string(counter);
}

// The writing process of a temporary of ours, or 0 when the name is not of our making.
pid_t TemporaryOwner(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) return 0;
    std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const std::size_t underscore = tail.find('_');
    if (underscore == 0 || underscore == std::string_view::npos || underscore + 1 == tail.size()) return 0;
    auto digits = [](std::string_view text) {
        for (const char c : text)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (!digits(tail.substr(0, underscore)) || !digits(tail.substr(underscore + 1)) || underscore > 9)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(tail.substr(0, underscore))));
}

bool ProcessIsAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The file a write to path lands in: a symbolic link is followed to the file it names, so a
// link keeps pointing where it did. Whatever else stands at the path is refused, since renaming
// over it would replace a device, a FIFO or a folder with a plain file.
std::optional<fs::path> WriteTarget(const fs::path& path, std::string& why) {
    constexpr int kMaxLinks = 40;
    fs::path at = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            // Nothing there yet (a dangling link makes its target); a missing folder fails later.
            if (errno == ENOENT) return at;
            why = Errno(("cannot write " + at.string()).c_str());
            return std::nullopt;
        }
        if (S_ISREG(info.st_mode)) return at;
        const std::string where =
            at == path ? path.string() : path.string() + " (a link to " + at.string() + ")";
        if (S_ISDIR(info.st_mode)) {
            why = "cannot write " + where + ": it is a folder";
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            why = "cannot write " + where + ": it is not a regular file";
            return std::nullopt;
        }
        if (links == kMaxLinks) {
            why = "cannot write " + path.string() + ": too many levels of symbolic links";
            return std::nullopt;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(at, ec);
        if (ec) {
            why = "cannot write " + where + ": " + ec.message();
            return std::nullopt;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
}

bool AtomicWrite(const std::string& path, std::string_view bytes, Storage::WriteStop stop,
                 std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    static std::atomic<unsigned> counter{0};
    std::string why;
    const std::optional<fs::path> resolved = WriteTarget(path, why);
    if (!resolved) return fail(why);
    const fs::path& target = *resolved;
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Storage::RemoveStaleTemporaries(dir.string(), target.filename().string());
    // A hidden name of its own beside the target, unique in this process and among processes. It
    // must be new: a name left by an earlier process of the same id is passed over, and nothing
    // planted under it is followed.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = (dir / TemporaryName(target.filename().string(), counter++)).string();
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(Errno(("cannot create " + tmp).c_str()));
    if (stop == Storage::WriteStop::AFTER_PARTIAL_WRITE) {
        (void)WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        ::close(fd);
        return fail("stopped after a partial write");
    }
    if (!WriteAll(fd, bytes)) {
        std::string reason = Errno(("cannot write " + tmp).c_str());
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(reason);
    }
    if (::fsync(fd) != 0) {
        std::string reason = Errno(("cannot flush " + tmp).c_str());
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(reason);
    }
    if (::close(fd) != 0) {
        std::string reason = Errno(("cannot close " + tmp).c_str());
        ::unlink(tmp.c_str());
        return fail(reason);
    }
    if (stop == Storage::WriteStop::BEFORE_RENAME) return fail("stopped before the rename");
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        std::string reason = Errno(("cannot replace " + path).c_str());
        ::unlink(tmp.c_str());
        return fail(reason);
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// A folder of ours alone under the temporary folder: made with mode 0700, and used only when it
// is a real folder (not a link) owned by this user that nobody else may enter.
bool PrivateFolder(const std::string& path, unsigned userId) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == userId && (info.st_mode & 077) == 0;
}

// Makes the folder if it is missing; why it is not a folder afterwards, or no error.
std::error_code MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!ec && !fs::is_directory(path, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}

// Makes a folder that saves go to, and says once when it cannot be made: every save into it
// would fail.
void FolderForSaves(const std::string& path) {
    if (const std::error_code ec = MakeFolder(path))
        Debug::LogWarning("cannot make the folder " + path + " (" + ec.message() +
                          "); saves into it will fail");
}

std::string AccountHome() {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

}  // namespace

// Each data folder is swept of what interrupted writes left when the game first uses it.
const std::string& Storage::PersistentDataPath() {
    if (PersistentPath().empty()) {
        PersistentPath() = DefaultPersistentDataPath();
        RemoveStaleTemporaries(PersistentPath());
    }
    return PersistentPath();
}

void Storage::SetPersistentDataPath(std::string path) {
    FolderForSaves(path);
    RemoveStaleTemporaries(path);
    PersistentPath() = std::move(path);
}

const std::string& Storage::DataPath() {
    if (DataFolder().empty()) {
        DataFolder() = PersistentDataPath() + "/data";
        FolderForSaves(DataFolder());
        RemoveStaleTemporaries(DataFolder());
    }
    return DataFolder();
}

void Storage::SetDataPath(std::string path) {
    FolderForSaves(path);
    RemoveStaleTemporaries(path);
    DataFolder() = std::move(path);
}

Storage::Paths Storage::PathsAsSet() { return {PersistentPath(), DataFolder()}; }

void Storage::RestorePaths(Paths paths) {
    PersistentPath() = std::move(paths.persistent);
    DataFolder() = std::move(paths.data);
}

std::string Storage::DefaultPersistentDataPath() {
    FolderSources sources;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) sources.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME")) sources.home = home;
    sources.accountHome = AccountHome();
    std::error_code ec;
    sources.tempDir = fs::temp_directory_path(ec).string();
    if (ec) sources.tempDir = "/tmp";
    sources.userId = ::getuid();
    std::string note;
    std::string path = ChoosePersistentDataPath(sources, &note);
    if (!note.empty()) Debug::LogWarning(note);
    return path;
}

std::string Storage::ChoosePersistentDataPath(const FolderSources& sources, std::string* note) {
    // What was tried and could not be used, said before the folder that is used instead.
    std::string tried;
    auto usable = [&](const std::string& folder) {
        const std::error_code ec = MakeFolder(folder);
        if (ec) tried += "cannot use " + folder + " (" + ec.message() + "); ";
        return !ec;
    };
    auto chosen = [&](std::string folder, const std::string& remark) {
        if (note) *note = tried.empty() && remark.empty() ? "" : tried + "saves go to " + folder + remark;
        return folder;
    };
    auto absolute = [](const std::string& path) { return !path.empty() && path.front() == '/'; };
    if (absolute(sources.xdgDataHome) && usable(sources.xdgDataHome + "/Tavrenhold"))
        return chosen(sources.xdgDataHome + "/Tavrenhold", "");
    if (absolute(sources.home) && usable(sources.home + "/.local/share/Tavrenhold"))
        return chosen(sources.home + "/.local/share/Tavrenhold", "");
    if (!absolute(sources.home)) tried += "HOME is not set; ";
    if (absolute(sources.accountHome) && sources.accountHome != sources.home &&
        usable(sources.accountHome + "/.local/share/Tavrenhold"))
        return chosen(sources.accountHome + "/.local/share/Tavrenhold", " (the account's home)");
    constexpr const char* kTemporary = ", a private temporary folder that may not outlive a restart";
    const std::string temporary = sources.tempDir + "/Tavrenhold-" + std::to_string(sources.userId);
    if (PrivateFolder(temporary, sources.userId)) return chosen(temporary, kTemporary);
    // Someone else holds that name: a fresh folder of a name nobody can have taken.
    std::string fresh = temporary + "-XXXXXX";
    if (::mkdtemp(fresh.data())) return chosen(fresh, kTemporary);
    // No folder of ours can be made anywhere. Saving stays refused: the template name exists
    // nowhere, so every write into it fails and says so.
    if (note)
        *note = tried + "no private folder can be made under " + sources.tempDir + "; nothing will be saved";
    return temporary + "-XXXXXX";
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
    return fs::is_regular_file(path, ec);
}

std::size_t Storage::RemoveStaleTemporaries(const std::string& folder, const std::string& forFile) {
    const std::string prefix =
        forFile.empty() ? std::string(".") : "." + forFile + std::string(kTemporaryMark);
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const pid_t owner = TemporaryOwner(name);
        if (owner <= 0 || owner == ::getpid() || ProcessIsAlive(owner)) continue;
        std::error_code kind;
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool Storage::MakeDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return !ec;
}

AppendingFile::~AppendingFile() { Close(); }

bool AppendingFile::Open(const std::string& path, std::string* error) {
    Close();
    std::string why;
    const std::optional<fs::path> target = WriteTarget(path, why);
    if (!target) {
        if (error) *error = why;
        return false;
    }
    fd_ = ::open(target->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        if (error) *error = Errno(("cannot create " + path).c_str());
        return false;
    }
    path_ = path;
    pending_.clear();
    return true;
}

bool AppendingFile::Flush(std::string* error) {
    if (fd_ < 0) {
        if (error) *error = "the file is not open";
        return false;
    }
    if (pending_.empty()) return true;
    if (!WriteAll(fd_, pending_)) {
        if (error) *error = Errno(("cannot write " + path_).c_str());
        return false;
    }
    pending_.clear();
    return true;
}

bool AppendingFile::Close(std::string* error) {
    if (fd_ < 0) return true;
    bool ok = Flush(error);
    if (::close(fd_) != 0 && ok) {
        if (error) *error = Errno(("cannot close " + path_).c_str());
        ok = false;
    }
    fd_ = -1;
    pending_.clear();
    return ok;
}

}  // namespace engine
