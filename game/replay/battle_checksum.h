#pragma once
// Checksums of a running battle, for finding where a replay parts from its recording: the state
// (what the state file shows, with every digit of every float, plus the clocks and the random
// generator) cut into named parts, each hashed, so that a difference says where it lies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct BattleChecksum {
    double battleTime = 0;
    std::vector<std::uint64_t> parts;  // in BattleChecksumParts() order
};

// The parts' names, in the order of their hashes.
const std::vector<std::string>& BattleChecksumParts();

// The checksum of the battle now; there must be one.
BattleChecksum ComputeBattleChecksum();

// The hash of the whole, from its parts.
std::uint64_t WholeChecksum(const std::vector<std::uint64_t>& parts);

// "0x" and sixteen hex digits.
std::string HexChecksum(std::uint64_t hash);

// Takes a checksum every kInterval seconds of battle time, after the first frame that reaches
// each multiple (a battle resumed later starts at the next one; a new battle starts again), and
// sends it to the battle's events as a `checksum` event.
class BattleChecksums {
public:
    static constexpr double kInterval = 10;
    // Call after every frame; the checksum when one was due.
    std::optional<BattleChecksum> AfterFrame();

private:
    std::optional<double> next_;
};

}  // namespace game
