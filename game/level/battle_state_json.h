#pragma once
// The battle state as JSON, for the command line and for tests: level, difficulty, seed, clock,
// counters, the terrain grid and every object on the map. Later subsystems add keys; the ones
// written here stay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The current battle (BattleData and the objects its lists name) as one JSON document. seed is
// written as given, or null.
std::string BattleStateJson(std::optional<std::uint64_t> seed);

// The same document's top-level members, each key with the JSON text of its value, floats
// written with every digit a float has (9), so that the smallest difference shows: the parts a
// checksum of the battle hashes.
struct BattleStateMember {
    std::string key;
    std::string json;
};
std::vector<BattleStateMember> BattleStateMembers(std::optional<std::uint64_t> seed);

// Writes BattleStateJson(seed) to path atomically; on failure returns false and, if error is
// given, one line saying why.
bool WriteBattleStateJson(const std::string& path, std::optional<std::uint64_t> seed,
                          std::string* error = nullptr);

}  // namespace game
