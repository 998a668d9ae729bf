#include "programlist/ChannelRows.h"

#include "programlist/ChannelColumn.h"

#include <algorithm>

namespace programlist {
namespace {

bool Named(const CellRow& row) {
  return row.size() > static_cast<size_t>(colName) && !row[colName].empty();
}

}  // namespace

bool InsertLosesChannels(const CellGrid& grid, int at, const std::vector<CellRow>& rows) {
  const int count = static_cast<int>(rows.size());
  const int room = grid.RowCount() - at;  // rows from at to the end
  // New rows from index room on would land past the end.
  if (std::any_of(rows.begin() + std::min(count, room), rows.end(), Named)) return true;
  // The grid's own rows from the end minus count on are pushed out (those
  // above at stay where they are).
  for (int row = std::max(at, grid.RowCount() - count); row < grid.RowCount(); ++row) {
    if (!grid.Cell(colName, row).empty()) return true;
  }
  return false;
}

}  // namespace programlist
