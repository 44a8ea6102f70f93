#include "game/core/serialized_game_data.h"

#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_mapping.h"
#include "engine/nrbf/writer.h"
#include "game/persistence/level_save_format.h"

namespace game {

std::vector<std::uint8_t> WriteSerializedGameData(const SerializedGameData& record) {
    return nrbf::Write(nrbf::GraphBuilder(std::string(persistence::kSaveLibraryName)).Finish(record));
}

// No float of the profile is used by the game, so a NaN in one is kept as it is rather than
// costing the player the whole profile.
nrbf::Result<SerializedGameData> ReadSerializedGameData(std::span<const std::uint8_t> bytes) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Read(bytes);
    if (!graph) return nrbf::Error{graph.ErrorMessage()};
    return nrbf::GraphDecoder(graph.Value(), {.requireFiniteFloats = false}).DecodeRoot<SerializedGameData>();
}

}  // namespace game
