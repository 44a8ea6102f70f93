#pragma once
// Level saves (levelProgress<N>.dat) as MS-NRBF streams.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/record_types.h"
#include "engine/nrbf/result.h"
// LevelLoadProblem: what a well-formed record may still not hold.
#include "game/persistence/level_load_checks.h"
#include "game/persistence/serialized_level_data.h"

namespace game::persistence {

std::vector<std::uint8_t> WriteLevelSave(const SerializedLevelData& record);
// The level record held by a stream already read, or one line saying why it holds none. Besides
// the layout it refuses non-finite floats (every float of a level record is a position,
// direction, scale, speed or timer), enumeration values outside their range, and records that
// would decode to more than maxDecodedBytes.
nrbf::Result<SerializedLevelData> DecodeLevelSave(const nrbf::Graph& graph,
                                                  std::size_t maxDecodedBytes = nrbf::kMaxDecodedBytes);
// Read and DecodeLevelSave in one.
nrbf::Result<SerializedLevelData> ReadLevelSave(std::span<const std::uint8_t> bytes);

}  // namespace game::persistence
