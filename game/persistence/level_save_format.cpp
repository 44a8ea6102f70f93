/*
 * Converts a level record to save bytes and back, taking the field layout from the record traits
 * and returning an unreadable stream as an error result.
 */
#include "game/persistence/level_save_format.h"

#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_mapping.h"
#include "engine/nrbf/writer.h"
#include "game/core/save_library.h"
#include "game/persistence/level_save_traits.h"

namespace game::persistence {

std::vector<std::uint8_t> WriteLevelSave(const SerializedLevelData& record) {
    return nrbf::Write(nrbf::GraphBuilder(std::string(kSaveLibraryName)).Finish(record));
}

nrbf::Result<SerializedLevelData> DecodeLevelSave(const nrbf::Graph& graph, std::size_t maxDecodedBytes) {
    return nrbf::GraphDecoder(graph, {.requireFiniteFloats = true, .maxDecodedBytes = maxDecodedBytes})
        .DecodeRoot<SerializedLevelData>();
}

nrbf::Result<SerializedLevelData> ReadLevelSave(std::span<const std::uint8_t> bytes) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Read(bytes);
    // The message is wrapped anew because a failed Result of Graph is another type than the Result
    // this function returns.
    if (!graph) return nrbf::Error{graph.ErrorMessage()};
    return DecodeLevelSave(graph.Value());
}

}  // namespace game::persistence
