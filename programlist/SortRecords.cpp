#include "programlist/SortRecords.h"

#include "programlist/ChannelColumn.h"

#include <utility>

namespace programlist {

std::string SortRecord(const CellGrid& grid, int row, const SortColumns& columns) {
  // Fields 3 to 15: the key's partners and the columns that never sort,
  // which keep their fixed places.
  const int rest[] = {columns[1], columns[2], colPolarity, colSymbolRate, colFec,
                      columns[3], colPcrPid,  colAudioPid, colVideoPid,   columns[4],
                      columns[5], columns[6], columns[7]};
  // Sized once: the record is put together from some thirty short pieces.
  const std::string tag = std::to_string(row + 1000);
  size_t size = grid.Cell(columns[0], row).size() + 1 + tag.size();
  for (int col : rest) size += 1 + grid.Cell(col, row).size();
  std::string record;
  record.reserve(size);
  record += grid.Cell(columns[0], row);
  record += '\t';
  record += tag;
  for (int col : rest) {
    record += '\t';
    record += grid.Cell(col, row);
  }
  return record;
}

std::vector<int> SortedRows(const CellGrid& grid, const SortColumns& columns,
                            const TextOrder& order) {
  std::vector<int> keyed;
  std::vector<std::string> records;
  std::vector<int> keyless;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (grid.Cell(colName, row).empty()) continue;  // an empty slot
    if (grid.Cell(columns[0], row).empty()) {
      keyless.push_back(row);
    } else {
      keyed.push_back(row);
      records.push_back(SortRecord(grid, row, columns));
    }
  }
  std::vector<int> rows;
  rows.reserve(keyed.size() + keyless.size());
  for (size_t index : order(records)) rows.push_back(keyed[index]);
  rows.insert(rows.end(), keyless.begin(), keyless.end());
  return rows;
}

void ArrangeRows(CellGrid& grid, const std::vector<int>& rows) {
  if (grid.RowCount() < 2) return;  // headers only
  grid.ArrangeRowsFrom(1, rows);
  RenumberRows(grid);
}

}  // namespace programlist
