/*
 * Names new replay files and deletes the oldest ones beyond a limit, with one prefix and suffix
 * shared by both jobs so that the cleanup recognises what the naming made. Nothing is created
 * here: a name counts as taken only once something exists under it, so the caller must create its
 * file before asking for another.
 */
#include "game/replay/replay_folder.h"

#include "game/replay/replay_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "replay-";
constexpr std::string_view kSuffix = ".replay";

bool IsOurName(const std::string& name) {
    // The strict size test wants something between the two, so a bare "replay-.replay" (14
    // characters) is not ours.
    return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
           name.ends_with(kSuffix);
}

}  // namespace

std::string NewReplayPath(const std::string& folder, int level, std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string what =
        level == ReplayHeader::kStartsOnTheMenus ? "menus" : "level" + std::to_string(level);
    const std::string base = folder + "/" + std::string(kPrefix) + stamp + "-" + what;
    std::string path = base + std::string(kSuffix);
    std::error_code ec;
    // Two battles begun in the same second: the later gets a number.
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)) && n < 1000; ++n)
        path = base + "-" + std::to_string(n) + std::string(kSuffix);
    return path;
}

std::size_t RemoveOldReplays(const std::string& folder, std::size_t keep) {
    std::error_code ec;
    std::vector<fs::path> ours;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !IsOurName(it->path().filename().string())) continue;
        ours.push_back(it->path());
    }
    if (ours.size() <= keep) return 0;
    // The stamp has a fixed width with the year first, so sorting paths puts older seconds first.
    std::sort(ours.begin(), ours.end());
    std::size_t removed = 0;
    // With 12 files and keep at 10, i takes 0 and 1. A file that cannot be removed is not counted
    // and does not stop the rest.
    for (std::size_t i = 0; i + keep < ours.size(); ++i)
        if (fs::remove(ours[i], ec)) ++removed;
    return removed;
}

}  // namespace game
