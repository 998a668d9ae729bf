#include "programlist/CellGrid.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

namespace programlist {

std::vector<CellRow> CellGrid::CopyRows(int first, int count) const {
  assert(first >= 0 && count >= 0 && first + count <= rowCount_);
  std::vector<CellRow> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int row = first; row < first + count; ++row) {
    const auto begin = cells_.begin() + static_cast<std::ptrdiff_t>(row) * colCount_;
    rows.emplace_back(begin, begin + colCount_);
  }
  return rows;
}

void CellGrid::ArrangeRowsFrom(int first, const std::vector<int>& rows) {
  assert(first >= 0 && first <= rowCount_);
  // In place, row by row from first down: each row is swapped once into its
  // slot, so no second set of cells is made (a fresh one would cost as much
  // in new memory as the arranging itself).
  const int kept = std::min(static_cast<int>(rows.size()), rowCount_ - first);
  std::vector<int> slotOf(static_cast<size_t>(rowCount_));  // where each row now lies
  std::vector<int> rowIn(static_cast<size_t>(rowCount_));   // which row now lies in a slot
  for (int row = 0; row < rowCount_; ++row)
    slotOf[static_cast<size_t>(row)] = rowIn[static_cast<size_t>(row)] = row;
  for (int i = 0; i < kept; ++i) {
    const int row = rows[static_cast<size_t>(i)];
    assert(row >= first && row < rowCount_);
    const int slot = first + i;
    const int from = slotOf[static_cast<size_t>(row)];
    if (from == slot) continue;
    std::swap_ranges(RowBegin(slot), RowBegin(slot + 1), RowBegin(from));
    const int displaced = rowIn[static_cast<size_t>(slot)];
    rowIn[static_cast<size_t>(from)] = displaced;
    slotOf[static_cast<size_t>(displaced)] = from;
    rowIn[static_cast<size_t>(slot)] = row;
    slotOf[static_cast<size_t>(row)] = slot;
  }
  // The rows left out end empty.
  std::for_each(RowBegin(first + kept), RowBegin(rowCount_),
                [](std::string& cell) { cell.clear(); });
}

template <typename Rows>
void CellGrid::InsertRowsFrom(int at, Rows& rows) {
  assert(at >= 0 && at < rowCount_);
  const int kept = std::min(static_cast<int>(rows.size()), rowCount_ - at);
  if (kept <= 0) return;
  // Shift what stays down, bottom first, then write the new rows in place.
  std::move_backward(RowBegin(at), RowBegin(rowCount_ - kept), RowBegin(rowCount_));
  for (int i = 0; i < kept; ++i) {
    auto& source = rows[static_cast<size_t>(i)];
    for (int col = 0; col < colCount_; ++col) {
      const size_t c = static_cast<size_t>(col);
      std::string& cell = cells_[Index(col, at + i)];
      if (c >= source.size()) {
        cell.clear();
      } else if constexpr (std::is_const_v<Rows>) {
        cell = source[c];
      } else {
        cell = std::move(source[c]);
      }
    }
  }
}

void CellGrid::InsertRows(int at, const std::vector<CellRow>& rows) {
  InsertRowsFrom(at, rows);
}

void CellGrid::InsertRows(int at, std::vector<CellRow>&& rows) {
  InsertRowsFrom(at, rows);
}

void CellGrid::InsertRowsOf(int at, const CellGrid& source, int first, int count) {
  assert(&source != this && at >= 0 && at < rowCount_);
  assert(first >= 0 && count >= 0 && first + count <= source.rowCount_);
  const int kept = std::min(count, rowCount_ - at);
  if (kept <= 0) return;
  std::move_backward(RowBegin(at), RowBegin(rowCount_ - kept), RowBegin(rowCount_));
  for (int i = 0; i < kept; ++i) {
    for (int col = 0; col < colCount_; ++col) {
      std::string& cell = cells_[Index(col, at + i)];
      if (col < source.colCount_) {
        cell = source.Cell(col, first + i);
      } else {
        cell.clear();
      }
    }
  }
}

void CellGrid::RemoveRows(int at, int count) {
  assert(at >= 0 && at < rowCount_ && count >= 0);
  count = std::min(count, rowCount_ - at);
  if (count == 0) return;
  std::move(RowBegin(at + count), RowBegin(rowCount_), RowBegin(at));
  std::for_each(RowBegin(rowCount_ - count), RowBegin(rowCount_),
                [](std::string& cell) { cell.clear(); });
}

void CellGrid::MoveRows(int from, int count, int to) {
  assert(from >= 0 && count >= 0 && from + count <= rowCount_);
  assert(to >= 0 && to + count <= rowCount_);
  if (count == 0 || from == to) return;
  // A move is a rotation of the rows from the upper to the lower end of both
  // blocks: the block swaps places with the rows it jumps over.
  if (to < from) {
    std::rotate(RowBegin(to), RowBegin(from), RowBegin(from + count));
  } else {
    std::rotate(RowBegin(from), RowBegin(from + count), RowBegin(to + count));
  }
}

void CellGrid::ClearCells(int firstCol, int lastCol, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) cells_[Index(col, row)].clear();
  }
}

void RenumberRows(CellGrid& grid) {
  if (grid.ColCount() == 0) return;
  // Written into each cell's own room: no new string for each of the rows.
  char digits[16];
  for (int row = 1; row < grid.RowCount(); ++row) {
    const auto end = std::to_chars(digits, digits + sizeof digits, row).ptr;
    grid.AssignCell(0, row, std::string_view(digits, static_cast<size_t>(end - digits)));
  }
}

}  // namespace programlist
