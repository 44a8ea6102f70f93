/*
 * Turns the profile record into a binary stream and back. Writing builds a record graph and
 * serialises it; reading parses the bytes into a graph and then decodes its root record, and
 * either stage can fail with a message.
 */
#include "game/core/serialized_game_data.h"

#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_mapping.h"
#include "engine/nrbf/writer.h"
#include "game/core/save_library.h"

namespace game {

std::vector<std::uint8_t> WriteSerializedGameData(const SerializedGameData& record) {
    return nrbf::Write(nrbf::GraphBuilder(std::string(persistence::kSaveLibraryName)).Finish(record));
}

nrbf::Result<SerializedGameData> DecodeSerializedGameData(const nrbf::Graph& graph,
                                                          std::size_t maxDecodedBytes) {
    return nrbf::GraphDecoder(graph, {.requireFiniteFloats = false, .maxDecodedBytes = maxDecodedBytes})
        .DecodeRoot<SerializedGameData>();
}

nrbf::Result<SerializedGameData> ReadSerializedGameData(std::span<const std::uint8_t> bytes) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Read(bytes);
    // The message is wrapped again because the failed result holds a graph type, not the record
    // this function returns.
    if (!graph) return nrbf::Error{graph.ErrorMessage()};
    return DecodeSerializedGameData(graph.Value());
}

}  // namespace game
