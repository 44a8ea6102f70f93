#pragma once
// Reading a replay file for sim and play, and the lines both say about one.
#include <optional>
#include <string>

#include "game/replay/replay_file.h"

namespace app {

// The replay in the file, or nothing with error set to one line.
std::optional<game::Replay> ReadReplayFile(const std::string& path, std::string& error);

// A line when the replay was recorded by another version of the game (it may then part from its
// recording), or nothing.
std::string VersionNote(const std::string& path, const game::Replay& replay);

// The line said when a replay that was cut off has been played up to its cut, where the battle's
// clock stood at battleTime.
std::string CutNote(const std::string& path, const game::Replay& replay, double battleTime);

}  // namespace app
