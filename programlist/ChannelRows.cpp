#include "programlist/ChannelRows.h"

#include "programlist/ChannelColumn.h"

#include <algorithm>

namespace programlist {
namespace {

bool Named(const CellRow& row) {
  return row.size() > static_cast<size_t>(colName) && !row[colName].empty();
}

// Whether inserting count rows at row at pushes a named row of grid past
// its last row (those above at stay where they are).
bool PushesOutChannels(const CellGrid& grid, int at, int count) {
  for (int row = std::max(at, grid.RowCount() - count); row < grid.RowCount(); ++row) {
    if (!grid.Cell(colName, row).empty()) return true;
  }
  return false;
}

}  // namespace

bool InsertLosesChannels(const CellGrid& grid, int at, const std::vector<CellRow>& rows) {
  const int count = static_cast<int>(rows.size());
  const int room = grid.RowCount() - at;  // rows from at to the end
  // New rows from index room on would land past the end.
  if (std::any_of(rows.begin() + std::min(count, room), rows.end(), Named)) return true;
  return PushesOutChannels(grid, at, count);
}

bool InsertLosesChannels(const CellGrid& grid, int at, const CellGrid& source, int first,
                         int count) {
  const int room = grid.RowCount() - at;
  for (int i = std::min(count, room); i < count; ++i) {
    if (source.ColCount() > colName && !source.Cell(colName, first + i).empty()) return true;
  }
  return PushesOutChannels(grid, at, count);
}

}  // namespace programlist
