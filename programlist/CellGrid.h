// CellGrid: the text cells of one channel grid, addressed by (column, row).
//
// A list window's two grids, the row clipboard and the test fixtures all keep
// their cells in a CellGrid; the editor shows them through a Qt model without
// copying them. Cells hold Windows-1252 bytes exactly as the program list file
// and the value tables spell them.
//
// The row operations (copy, insert, remove, move, clear) are the one place
// where rows change order: the list window, the row clipboard, the sort and
// the download all go through them. A grid never grows or shrinks: an insert
// pushes the last rows out, a removal leaves empty rows at the end.
#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

namespace programlist {

// The cells of one whole row, column 0 first.
using CellRow = std::vector<std::string>;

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

  // Makes room in a cell for a text of `bytes` bytes, its text unchanged, so
  // that an AssignCell of that size cannot fail.
  void ReserveCell(int col, int row, size_t bytes) {
    std::string& cell = cells_[Index(col, row)];
    if (cell.capacity() < bytes) cell.reserve(bytes);
  }

  // Replaces the text of a cell within the cell's own room where it fits (a
  // reader refilling a grid then allocates nothing).
  void AssignCell(int col, int row, std::string_view text) {
    // Cleared and appended to: the library's plain append is shorter than
    // its assign, which must allow for the text lying inside the cell.
    std::string& cell = cells_[Index(col, row)];
    cell.clear();
    cell.append(text.data(), text.size());
  }

  // Copies of count whole rows from row first on; the range must lie inside
  // the grid.
  std::vector<CellRow> CopyRows(int first, int count) const;

  // Rewrites the rows from row first on so that row first + i holds what
  // row rows[i] held before, and empties every further row. Each row in rows
  // must lie at or below first, once at most; the cells are moved, not copied.
  // Rows that would land past the last row are dropped.
  void ArrangeRowsFrom(int first, const std::vector<int>& rows);

  // Inserts rows at row at: rows at and below move down by rows.size(), and
  // those pushed past the last row are lost; new rows that would land past
  // the last row are dropped. Each new row gives as many cells as it has, up
  // to the column count; missing cells become "". at must lie inside the grid.
  void InsertRows(int at, const std::vector<CellRow>& rows);
  // The same, taking the texts over from rows instead of copying them.
  void InsertRows(int at, std::vector<CellRow>&& rows);
  // The same with copies of count rows of another grid, from its row first
  // on, made straight into this grid's cells (no row copies on the way).
  void InsertRowsOf(int at, const CellGrid& source, int first, int count);

  // Removes count rows at row at: the rows below move up by count, and the
  // last count rows become empty. A count reaching past the last row removes
  // up to the last row.
  void RemoveRows(int at, int count);

  // Moves the block of count rows that starts at row from so that it starts
  // at row to; the rows between shift by count, all others stay. Both blocks
  // must lie inside the grid (to + count <= RowCount()).
  void MoveRows(int from, int count, int to);

  // Empties the cells of columns firstCol to lastCol in rows firstRow to
  // lastRow (all inclusive, inside the grid).
  void ClearCells(int firstCol, int lastCol, int firstRow, int lastRow);

 private:
  size_t Index(int col, int row) const {
    assert(col >= 0 && col < colCount_ && row >= 0 && row < rowCount_);
    return static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(col);
  }
  // Position of a row's first cell in cells_ (row may be RowCount()).
  // InsertRows for either kind of rows: Row is const CellRow& or CellRow&.
  template <typename Rows>
  void InsertRowsFrom(int at, Rows& rows);
  std::vector<std::string>::iterator RowBegin(int row) {
    return cells_.begin() + static_cast<std::ptrdiff_t>(row) * colCount_;
  }

  int colCount_;
  int rowCount_;
  std::vector<std::string> cells_;
};

// Writes each data row's own number ("1", "2", ...) into column 0 of rows 1
// to the last row; row 0 (the headers) stays.
void RenumberRows(CellGrid& grid);

}  // namespace programlist
