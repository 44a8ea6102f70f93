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
#include "game/persistence/serialized_level_data.h"

namespace game::persistence {

std::vector<std::uint8_t> WriteLevelSave(const SerializedLevelData& record);
// The level record held by a stream already read, or one line saying why it holds none. Besides
// the layout it refuses non-finite floats (every float of a level record is a position,
// direction, scale, speed or timer), enumeration values outside their range, and records that
// would decode to more than maxDecodedBytes.
nrbf::Result<SerializedLevelData> DecodeLevelSave(const nrbf::Graph& graph,
                                                  std::size_t maxDecodedBytes = nrbf::kMaxDecodedBytes);
// What keeps the loader from rebuilding a battle out of a well-formed record, in one line, or ""
// when there is nothing: map sizes below one tile, a terrain, rotation or fog grid that is
// absent or does not have the map's size (the fog has one cell per 4 x 4 tiles), an object on a
// tile off the map. With fileLevelID, the record must also be of that level (the file it came
// from). The saver asks the same before writing, so a written save always loads.
std::string LevelLoadProblem(const SerializedLevelData& level, std::optional<int> fileLevelID = std::nullopt);
// Read and DecodeLevelSave in one.
nrbf::Result<SerializedLevelData> ReadLevelSave(std::span<const std::uint8_t> bytes);

}  // namespace game::persistence
