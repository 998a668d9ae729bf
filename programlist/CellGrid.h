// CellGrid: the text cells of one channel grid, addressed by (column, row).
//
// A list window's two grids, the row clipboard and the test fixtures all keep
// their cells in a CellGrid; the editor shows them through a Qt model without
// copying them. Cells hold Windows-1252 bytes exactly as the program list file
// and the value tables spell them.
#pragma once

#include <cassert>
#include <string>
#include <vector>

namespace programlist {

class CellGrid {
 public:
  CellGrid(int colCount, int rowCount)
      : colCount_(colCount),
        rowCount_(rowCount),
        cells_(static_cast<size_t>(colCount) * static_cast<size_t>(rowCount)) {}

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }

  // The text of a cell; column and row must lie inside the grid.
  const std::string& Cell(int col, int row) const { return cells_[Index(col, row)]; }

  // Replaces the text of a cell; column and row must lie inside the grid.
  void SetCell(int col, int row, std::string text) { cells_[Index(col, row)] = std::move(text); }

 private:
  size_t Index(int col, int row) const {
    assert(col >= 0 && col < colCount_ && row >= 0 && row < rowCount_);
    return static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(col);
  }

  int colCount_;
  int rowCount_;
  std::vector<std::string> cells_;
};

}  // namespace programlist
