#pragma once
// The window's replays: files beside the level saves in the persistent data folder, named by the
// moment their battle began (UTC), "replay-20270103-231500-level0.replay", so that their names
// sort as their ages. The newest ten are kept.
#include <cstddef>
#include <ctime>
#include <string>

namespace game {

inline constexpr std::size_t kReplaysKept = 10;

// A name for a replay of level begun at when, not yet taken in folder.
std::string NewReplayPath(const std::string& folder, int level, std::time_t when);

// Removes the oldest replays of that naming in folder until at most keep are left; files of other
// names (a replay recorded to a chosen file, the saves) are never touched. Returns how many went.
std::size_t RemoveOldReplays(const std::string& folder, std::size_t keep = kReplaysKept);

}  // namespace game
