// Fuzzes the save reader: any bytes must give a record or an error line, never a crash, leak,
// hang or large allocation. A stream that reads as a record must also write back to bytes that
// read as the same record, and writing that again must give the same bytes. Every level record
// decoded also goes through the level checks, which must answer in one line (or nothing) and give
// the record read back the same answer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/reader.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"

namespace {

// Inputs are at most a few kilobytes (scripts/fuzz.sh sets -max_len), and honest ones decode to
// far less than this; a smaller budget than the game's keeps each run that ends at it cheap.
constexpr std::size_t kDecodeBudget = std::size_t{1} << 20;

// The level checks' answer, as the loader (no file) and the menus (the file of the record's own
// level, and of another) ask for it; traps when an answer is not one line about the record.
std::string LevelProblems(const game::persistence::SerializedLevelData& level) {
    std::string answers;
    for (const std::optional<int> file : {std::optional<int>(), std::optional<int>(level.currentLevelID),
                                          std::optional<int>(level.currentLevelID == 0 ? 1 : 0)}) {
        const std::string problem = game::persistence::LevelLoadProblem(level, file);
        if (problem.find('\n') != std::string::npos) __builtin_trap();
        if (!problem.empty() && problem.rfind("SerializedLevelData", 0) != 0) __builtin_trap();
        answers += problem + '\n';
    }
    return answers;
}

// Inputs are far too short to hold the game's 112 x 112 map, which the checks ask for first. So
// that the checks of the objects meet fuzzed values too, they also see the record on a map of
// the game's size, every tile plain and the fog clear.
game::persistence::SerializedLevelData OnTheGamesMap(game::persistence::SerializedLevelData level) {
    constexpr std::int32_t kSide = 112;
    level.numberOfColumns = level.numberOfRows = kSide;
    level.sizeOfOneTileInGameUnits = 1;
    level.landTypeArray.emplace(kSide, kSide);
    level.landRotationArray.emplace(kSide, kSide);
    level.cloudCellArray.emplace(kSide / 4, kSide / 4, game::CloudCell{});
    return level;
}

std::string Problems(const game::persistence::SerializedLevelData& level) {
    return LevelProblems(level) + LevelProblems(OnTheGamesMap(level));
}
std::string Problems(const game::SerializedGameData&) { return {}; }

template <class R>
void CheckRoundTrip(const nrbf::Result<R>& record, std::vector<std::uint8_t> (*write)(const R&),
                    nrbf::Result<R> (*read)(std::span<const std::uint8_t>)) {
    if (!record) {
        if (record.ErrorMessage().empty() || record.ErrorMessage().find('\n') != std::string::npos)
            __builtin_trap();
        return;
    }
    const std::string problems = Problems(record.Value());
    const std::vector<std::uint8_t> bytes = write(record.Value());
    auto back = read(bytes);
    if (!back) __builtin_trap();
    if (write(back.Value()) != bytes) __builtin_trap();
    if (Problems(back.Value()) != problems) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = nrbf::Read(std::span<const std::uint8_t>(data, size));
    if (!graph) {
        if (graph.ErrorMessage().empty() || graph.ErrorMessage().find('\n') != std::string::npos)
            __builtin_trap();
        return 0;
    }
    // Both decoders on every graph: the one whose root class it is not must refuse it cleanly too.
    CheckRoundTrip(game::persistence::DecodeLevelSave(graph.Value(), kDecodeBudget),
                   &game::persistence::WriteLevelSave, &game::persistence::ReadLevelSave);
    CheckRoundTrip(game::DecodeSerializedGameData(graph.Value(), kDecodeBudget),
                   &game::WriteSerializedGameData, &game::ReadSerializedGameData);
    return 0;
}
