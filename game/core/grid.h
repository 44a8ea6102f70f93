#pragma once
// A two-dimensional grid indexed [column, row], column-major like the battle state's grids.
// Every cell is a real object, Grid<bool> included (no packed bits), so a cell can be bound to T&.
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
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Cell{fill}) {}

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
        return cells_[Index(column, row)].value;
    }
    const T& operator()(int column, int row) const {
        assert(Contains(column, row));
        return cells_[Index(column, row)].value;
    }

private:
    struct Cell {
        T value;
    };
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace game
