// trim_level_save IN OUT: a real level save cut down to a fuzzer seed. The fuzzer's inputs are at
// most 16 KiB (scripts/fuzz.sh), a battle's file is about 250 KiB, nearly all of it the three
// map grids. The seed keeps an 8 x 8 tile window of the grids around the first base (2 x 2 cloud
// cells), the first eight plants and ore deposits, and every other record as the battle saved
// it, values untouched; its map size says 8 x 8 so that it stays a consistent record.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/reader.h"
#include "game/persistence/level_save_format.h"

namespace {

using game::persistence::SerializedLevelData;

constexpr std::int32_t kSide = 8;          // tiles; a multiple of the cloud cell's 4
constexpr std::int32_t kCloudTiles = 4;    // tiles a side of one cloud cell
constexpr std::size_t kLongListKeeps = 8;  // plants and ore deposits kept

template <class T>
void Window(nrbf::NullableGrid<T>& grid, std::int32_t column, std::int32_t row, std::int32_t side) {
    if (!grid || grid->columns < column + side || grid->rows < row + side) return;
    nrbf::Grid<T> cut(side, side);
    for (std::int32_t c = 0; c < side; ++c)
        for (std::int32_t r = 0; r < side; ++r) cut.At(c, r) = grid->At(column + c, row + r);
    grid = std::move(cut);
}

template <class R>
void KeepFirst(nrbf::NullableRecordArray<R>& list, std::size_t count) {
    if (list && list->size() > count) list->resize(count);
}

SerializedLevelData Trimmed(SerializedLevelData level) {
    std::int32_t column = 0, row = 0;
    if (level.baseSaveLoadDataArray && !level.baseSaveLoadDataArray->empty() &&
        level.baseSaveLoadDataArray->front()) {
        column = level.baseSaveLoadDataArray->front()->thisBaseColumn;
        row = level.baseSaveLoadDataArray->front()->thisBaseRow;
    }
    // The window starts on a cloud cell's edge, the base inside it, and stays on the map.
    const auto origin = [](std::int32_t at, std::int32_t size) {
        return std::clamp((at / kCloudTiles - 1) * kCloudTiles, 0, std::max(0, size - kSide));
    };
    column = origin(column, level.numberOfColumns);
    row = origin(row, level.numberOfRows);
    Window(level.landTypeArray, column, row, kSide);
    Window(level.landRotationArray, column, row, kSide);
    Window(level.cloudCellArray, column / kCloudTiles, row / kCloudTiles, kSide / kCloudTiles);
    level.numberOfColumns = level.numberOfRows = kSide;
    KeepFirst(level.plantSaveLoadDataArray, kLongListKeeps);
    KeepFirst(level.oreSaveLoadDataArray, kLongListKeeps);
    return level;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trim_level_save IN OUT\n";
        return 2;
    }
    auto bytes = nrbf::ReadFileCapped(argv[1]);
    if (!bytes) {
        std::cerr << "trim_level_save: " << bytes.ErrorMessage() << "\n";
        return 1;
    }
    auto level = game::persistence::ReadLevelSave(bytes.Value());
    if (!level) {
        std::cerr << "trim_level_save: " << argv[1] << ": " << level.ErrorMessage() << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> out =
        game::persistence::WriteLevelSave(Trimmed(std::move(level.Value())));
    std::ofstream file(argv[2], std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        std::cerr << "trim_level_save: cannot write " << argv[2] << "\n";
        return 1;
    }
    std::cout << argv[2] << ": " << out.size() << " bytes\n";
    return 0;
}
