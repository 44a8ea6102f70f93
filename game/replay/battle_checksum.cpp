#include "game/replay/battle_checksum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/level/battle_state_json.h"

namespace game {
namespace {

// The part of the checksum each key of the state file falls in. The parts follow what a
// developer looks at first when a replay drifts: the clocks, the colony's stock, each kind of
// object, the view and the interface. A key this table does not name (one added to the state
// file later) counts under "other", so it is checked before anyone places it.
struct StatePart {
    std::string_view key;
    std::string_view part;
};
constexpr StatePart kStateParts[] = {
    {"time", "clock"},
    {"speed", "clock"},
    {"paused", "clock"},
    {"level", "battle"},
    {"difficulty", "battle"},
    {"seed", "battle"},
    {"battleIsActive", "battle"},
    {"gameOver", "battle"},
    {"energy", "economy"},
    {"ore", "economy"},
    {"score", "economy"},
    {"upgrades", "economy"},
    {"map", "map"},
    {"bases", "bases"},
    {"selectedBase", "bases"},
    {"robots", "robots"},
    {"robotsAlive", "robots"},
    {"bugs", "bugs"},
    {"wave", "bugs"},
    {"turretFoundations", "defences"},
    {"trapFoundations", "defences"},
    {"turrets", "defences"},
    {"projectiles", "defences"},
    {"oreDeposits", "field"},
    {"plants", "field"},
    {"deadBugs", "field"},
    {"containers", "field"},
    {"energySources", "field"},
    {"fog", "fog"},
    {"camera", "camera"},
    {"panels", "interface"},
    {"signs", "interface"},
    {"messages", "interface"},
    {"screen", "interface"},
    // The player's open levels and high scores are what battles win; the settings ride along.
    {"profile", "battle"},
};

// Beside the state file's keys: "clock" also holds the world's clocks (scaled and real time,
// frames), and "random" the generator's state, which drifts first when the game draws once more.
const std::vector<std::string> kParts = {"clock",  "battle",    "economy",  "map",   "bases",
                                         "robots", "bugs",      "defences", "field", "fog",
                                         "camera", "interface", "random",   "other"};

std::size_t PartIndex(std::string_view part) {
    return static_cast<std::size_t>(std::find(kParts.begin(), kParts.end(), part) - kParts.begin());
}

// FNV-1a, 64 bits: stable everywhere and quick enough for a few hundred kilobytes every ten
// seconds of battle; nothing here needs a cryptographic hash.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
void Mix(std::uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
}
void MixNumber(std::uint64_t& hash, std::uint64_t v) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(v >> (8 * i));
    Mix(hash, std::string_view(bytes, 8));
}

}  // namespace

const std::vector<std::string>& BattleChecksumParts() { return kParts; }

BattleChecksum ComputeBattleChecksum() {
    BattleChecksum checksum;
    checksum.battleTime = static_cast<double>(BattleData::Instance()->timeSinceRoundStart);
    checksum.parts.assign(kParts.size(), kFnvOffset);
    for (const BattleStateMember& member : BattleStateMembers(std::nullopt)) {
        std::string_view part = "other";
        for (const StatePart& p : kStateParts)
            if (p.key == member.key) part = p.part;
        std::uint64_t& hash = checksum.parts[PartIndex(part)];
        // The key goes in too, so that a value moving from one key to another shows.
        Mix(hash, member.key);
        Mix(hash, member.json);
    }
    if (const engine::World* world = engine::World::Current()) {
        std::uint64_t& clock = checksum.parts[PartIndex("clock")];
        MixNumber(clock, std::bit_cast<std::uint64_t>(world->time().time));
        MixNumber(clock, std::bit_cast<std::uint64_t>(world->time().unscaledTime));
        MixNumber(clock, static_cast<std::uint64_t>(world->time().frameCount));
    }
    MixNumber(checksum.parts[PartIndex("random")], engine::Random::State());
    return checksum;
}

std::uint64_t WholeChecksum(const std::vector<std::uint64_t>& parts) {
    std::uint64_t hash = kFnvOffset;
    for (std::uint64_t part : parts) MixNumber(hash, part);
    return hash;
}

std::string HexChecksum(std::uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<BattleChecksum> BattleChecksums::AfterFrame() {
    const BattleData* battle = BattleData::ExistingInstance();
    if (!battle) return std::nullopt;
    const double t = static_cast<double>(battle->timeSinceRoundStart);
    const double following = (std::floor(t / kInterval) + 1) * kInterval;
    // The first frame seen, or a new battle whose clock starts again below the last checksum.
    if (!next_ || t < *next_ - kInterval) next_ = following;
    if (t < *next_) return std::nullopt;
    next_ = following;
    BattleChecksum checksum = ComputeBattleChecksum();
    if (BattleEvents::Listening()) {
        std::vector<EventField> fields;
        fields.reserve(kParts.size() + 1);
        fields.emplace_back("hash", HexChecksum(WholeChecksum(checksum.parts)));
        for (std::size_t i = 0; i < kParts.size(); ++i)
            fields.emplace_back(kParts[i].c_str(), HexChecksum(checksum.parts[i]));
        BattleEvents::Emit("checksum", fields);
    }
    return checksum;
}

}  // namespace game
