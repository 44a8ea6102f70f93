// Fuzzes the save reader: any bytes must give a record or an error line, never a crash, leak,
// hang or large allocation. A stream that reads as a record must also write back to bytes that
// read as the same record, and writing that again must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/nrbf/reader.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"

namespace {

// Inputs are at most a few kilobytes (scripts/fuzz.sh sets -max_len), and honest ones decode to
// far less than this; a smaller budget than the game's keeps each run that ends at it cheap.
constexpr std::size_t kDecodeBudget = std::size_t{1} << 20;

template <class R>
void CheckRoundTrip(const nrbf::Result<R>& record, std::vector<std::uint8_t> (*write)(const R&),
                    nrbf::Result<R> (*read)(std::span<const std::uint8_t>)) {
    if (!record) {
        if (record.ErrorMessage().empty()) __builtin_trap();
        return;
    }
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
    // Both decoders on every graph: the one whose root class it is not must refuse it cleanly too.
    CheckRoundTrip(game::persistence::DecodeLevelSave(graph.Value(), kDecodeBudget),
                   &game::persistence::WriteLevelSave, &game::persistence::ReadLevelSave);
    CheckRoundTrip(game::DecodeSerializedGameData(graph.Value(), kDecodeBudget),
                   &game::WriteSerializedGameData, &game::ReadSerializedGameData);
    return 0;
}
