#pragma once
// A two-dimensional grid indexed [column, row], column-major like the battle state's grids.
#include <cassert>
#include <cstddef>
#include <vector>

namespace game {

template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows, const T& fill = T{})
        : columns_(columns < 0 ? 0 : columns),
          rows_(rows < 0 ? 0 : rows),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), fill) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Length of dimension 0 (columns) or 1 (rows).
    int GetLength(int dimension) const { return dimension == 0 ? columns_ : rows_; }
    bool empty() const { return cells_.empty(); }
    bool Contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }

    T& operator()(int column, int row) {
        assert(Contains(column, row));
        return cells_[Index(column, row)];
    }
    const T& operator()(int column, int row) const {
        assert(Contains(column, row));
        return cells_[Index(column, row)];
    }

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<T> cells_;
};

}  // namespace game
