#pragma once
// The way into a recorded battle, step by step the same for the window that records it and for
// the replay that rebuilds it: the random generator seeded, the game scene built, the player's
// profile in place, the new battle started.
#include <cstdint>
#include <string>

#include "engine/world.h"
#include "game/replay/replay_file.h"

namespace game {

// Starts a new battle in an empty world with the profile read from the data folder, and returns
// the header of its replay (the screen as it is now, the profile as the battle found it).
ReplayHeader BeginRecordableBattle(engine::World& world, int level, int difficulty, std::uint64_t seed);

// The same steps for a whole session: the scene built on the menus, no battle yet; the header's
// level says so (ReplayHeader::kStartsOnTheMenus) and its difficulty is the profile's.
ReplayHeader BeginRecordableSession(engine::World& world, std::uint64_t seed);

// The same steps with the header's profile instead of the data folder's; a session's replay
// starts on the menus. The header must have
// come from DecodeReplay, which has checked its profile.
void BeginReplayedBattle(engine::World& world, const ReplayHeader& header);

// A seed for a battle nobody asked a seed of.
std::uint64_t FreshSeed();

}  // namespace game
