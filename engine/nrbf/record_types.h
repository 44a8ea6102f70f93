#pragma once
// Field types of save records that have no direct C++ counterpart: C#'s nullable arrays,
// rectangular grids and List<int>, and how large a decoded record may be. Kept apart from the
// mapping so record headers stay light.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nrbf {

// What decoding one record may allocate for its arrays, grids and strings. A full level decodes
// to well under a megabyte.
inline constexpr std::size_t kMaxDecodedBytes = std::size_t{64} << 20;

// A rectangular two-dimensional array indexed [column, row]; rows vary fastest in memory, as
// in the stream.
template <class T>
struct Grid {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(std::int32_t columnCount, std::int32_t rowCount, const T& fill = T{})
        : columns(columnCount),
          rows(rowCount),
          cells(static_cast<std::size_t>(columnCount) * rowCount, fill) {}

    T& At(std::int32_t column, std::int32_t row) {
        return cells[static_cast<std::size_t>(column) * rows + row];
    }
    const T& At(std::int32_t column, std::int32_t row) const {
        return cells[static_cast<std::size_t>(column) * rows + row];
    }
    bool operator==(const Grid&) const = default;
};

// The stream's System.Collections.Generic.List<int>; holds the list's entries only.
struct IntList {
    std::vector<std::int32_t> values;
    bool operator==(const IntList&) const = default;
};

// C#'s T[] and T[,]: absent (null) or present, possibly empty.
template <class T>
using NullableArray = std::optional<std::vector<T>>;
template <class T>
using NullableGrid = std::optional<Grid<T>>;
// C#'s R[] of a record class R: the array and each entry may be null.
template <class R>
using NullableRecordArray = std::optional<std::vector<std::optional<R>>>;
using NullableIntList = std::optional<IntList>;

}  // namespace nrbf
