/*
 * Reads a recorded battle from disk and words the notes about its version or its cut; a failed
 * read or decode gives nothing, with the reason left in error.
 */
#include "app/replay_source.h"

#include <cstdio>

#include "engine/application.h"
#include "engine/storage.h"

namespace app {

std::optional<game::Replay> ReadReplayFile(const std::string& path, std::string& error) {
    std::optional<std::string> bytes = engine::Storage::ReadFile(path, game::kLargestReplayFile, &error);
    // The size limit goes to the read itself, ahead of any decoding.
    if (!bytes) return std::nullopt;
    return game::DecodeReplay(*bytes, error);
}

std::string VersionNote(const std::string& path, const game::Replay& replay) {
    if (replay.header.version == engine::Application::Version()) return {};
    return path + " was recorded by version " + replay.header.version + " of the game, this is " +
           engine::Application::Version() + ": it may part from its recording";
}

std::string CutNote(const std::string& path, const game::Replay& replay, double battleTime) {
    // Only fixed text and numbers pass through this buffer; the path is joined on later, whatever
    // its length.
    char line[160];
    std::snprintf(line, sizeof line,
                  " was cut off after %zu frames (%.2f s of battle time): replayed up to the cut",
                  replay.frames.size(), battleTime);
    return "the replay " + path + line;
}

}  // namespace app
