// Fuzzes the save reader: any bytes must give a record or an error line, never a crash, leak,
// hang or large allocation. A stream that reads as a record must also write back to bytes that
// read as the same record, and writing that again must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_mapping.h"
#include "engine/nrbf/writer.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"
#include "game/persistence/level_save_traits.h"

namespace {

template <class R>
void CheckRoundTrip(const nrbf::Graph& graph, bool finiteFloats, std::vector<std::uint8_t> (*write)(const R&),
                    nrbf::Result<R> (*read)(std::span<const std::uint8_t>)) {
    auto record = nrbf::GraphDecoder(graph, {.requireFiniteFloats = finiteFloats}).DecodeRoot<R>();
    if (!record) return;
    const std::vector<std::uint8_t> bytes = write(record.Value());
    auto back = read(bytes);
    if (!back) __builtin_trap();
    if (write(back.Value()) != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = nrbf::Read(std::span<const std::uint8_t>(data, size));
    if (!graph) {
        if (graph.ErrorMessage().empty()) __builtin_trap();
        return 0;
    }
    CheckRoundTrip<game::persistence::SerializedLevelData>(
        graph.Value(), true, &game::persistence::WriteLevelSave, &game::persistence::ReadLevelSave);
    CheckRoundTrip<game::SerializedGameData>(graph.Value(), false, &game::WriteSerializedGameData,
                                             &game::ReadSerializedGameData);
    return 0;
}
