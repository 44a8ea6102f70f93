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

namespace {

template <class T>
std::string GridProblem(const char* name, const nrbf::NullableGrid<T>& grid, std::int32_t columns,
                        std::int32_t rows) {
    if (!grid) return std::string(name) + " is absent";
    if (grid->columns == columns && grid->rows == rows) return {};
    return std::string(name) + " is " + std::to_string(grid->columns) + " x " + std::to_string(grid->rows) +
           " where the map needs " + std::to_string(columns) + " x " + std::to_string(rows);
}

// The first object of a list whose tile lies off the map, named with its index and tile.
template <class R, class Tile>
std::string TileProblem(const char* name, const nrbf::NullableRecordArray<R>& records,
                        const SerializedLevelData& level, Tile tile) {
    if (!records) return {};
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (!(*records)[i]) continue;
        for (const auto& [column, row] : tile(*(*records)[i])) {
            if (column >= 0 && column < level.numberOfColumns && row >= 0 && row < level.numberOfRows)
                continue;
            return std::string(name) + "[" + std::to_string(i) + "] stands on tile (" +
                   std::to_string(column) + ", " + std::to_string(row) + "), off the " +
                   std::to_string(level.numberOfColumns) + " x " + std::to_string(level.numberOfRows) +
                   " map";
        }
    }
    return {};
}

using Tiles = std::vector<std::pair<std::int32_t, std::int32_t>>;

}  // namespace

std::string LevelLoadProblem(const SerializedLevelData& level, std::optional<int> fileLevelID) {
    if (fileLevelID && level.currentLevelID != *fileLevelID)
        return "SerializedLevelData.currentLevelID is " + std::to_string(level.currentLevelID) +
               " in the file of level " + std::to_string(*fileLevelID);
    if (level.numberOfColumns < 1 || level.numberOfRows < 1)
        return "SerializedLevelData.numberOfColumns x numberOfRows is " +
               std::to_string(level.numberOfColumns) + " x " + std::to_string(level.numberOfRows) +
               ", a map without tiles";
    const std::string problems[] = {
        GridProblem("landTypeArray", level.landTypeArray, level.numberOfColumns, level.numberOfRows),
        GridProblem("landRotationArray", level.landRotationArray, level.numberOfColumns, level.numberOfRows),
        GridProblem("cloudCellArray", level.cloudCellArray, level.numberOfColumns / 4,
                    level.numberOfRows / 4),
        TileProblem("baseSaveLoadDataArray", level.baseSaveLoadDataArray, level,
                    [](const BaseSaveLoadData& b) {
                        return Tiles{{b.thisBaseColumn, b.thisBaseRow}};
                    }),
        TileProblem("plantSaveLoadDataArray", level.plantSaveLoadDataArray, level,
                    [](const PlantSaveLoad& p) {
                        return Tiles{{p.plantColumn, p.plantRow}};
                    }),
        TileProblem("oreSaveLoadDataArray", level.oreSaveLoadDataArray, level,
                    [](const OreSaveLoad& o) {
                        return Tiles{{o.thisOreColumn, o.thisOreRow}};
                    }),
        TileProblem("turretFoundationSaveLoadArray", level.turretFoundationSaveLoadArray, level,
                    [](const TurretFoundationSaveLoad& t) {
                        return Tiles{{t.thisTurretFoundationColumn, t.thisTurretFoundationRow}};
                    }),
        TileProblem("trapFoundationSaveLoadArray", level.trapFoundationSaveLoadArray, level,
                    [](const TrapFoundationSaveLoad& t) {
                        return Tiles{{t.col, t.row}, {t.thisTrapFoundationColumn, t.thisTrapFoundationRow}};
                    }),
    };
    for (const std::string& problem : problems)
        if (!problem.empty()) return "SerializedLevelData." + problem;
    return {};
}

nrbf::Result<SerializedLevelData> ReadLevelSave(std::span<const std::uint8_t> bytes) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Read(bytes);
    if (!graph) return nrbf::Error{graph.ErrorMessage()};
    return DecodeLevelSave(graph.Value());
}

}  // namespace game::persistence
