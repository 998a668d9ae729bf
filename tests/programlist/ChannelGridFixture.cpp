/*
 * Builds and reads grids shaped like the list window's: an empty grid, two fixed sample channels,
 * a row writer and reader, and a count of named rows.
 */
#include "ChannelGridFixture.h"

namespace programlist::test {

CellGrid MakeChannelGrid() {
  return CellGrid(kChannelColumnCount, kChannelGridRowCount);
}

ChannelCells SampleTvChannel() {
  return {"",      "Testkanal 1", "Astra 19,2\xB0 O",
          "11836", "horizontal",  "27500",
          "3/4",   "28106",       "101",
          "102",   "101",         "ja",
          "nein",  "7",           "Paket A"};
}

ChannelCells SampleRadioChannel() {
  return {"",      "Radio Test", "EutelSat 13,0\xB0 O",
          "11054", "vertikal",   "27500",
          "5/6",   "4711",       "0",
          "1301",  "0",          "nein",
          "nein",  "0",          ""};
}

void SetRow(CellGrid& grid, int row, const ChannelCells& cells) {
  // Only the data columns are written. Column 0, the row number, keeps what it held.
  for (int col = kFirstDataColumn; col <= kLastDataColumn; ++col)
    grid.SetCell(col, row, cells[static_cast<size_t>(col)]);
}

ChannelCells RowOf(const CellGrid& grid, int row) {
  ChannelCells cells;
  // Unlike SetRow, this reads column 0 as well.
  for (int col = 0; col < kChannelColumnCount; ++col)
    cells[static_cast<size_t>(col)] = grid.Cell(col, row);
  return cells;
}

int NamedRowCount(const CellGrid& grid) {
  int count = 0;
  // Row 0 holds the headers and is skipped. Gaps are allowed: names in rows 1 and 5 give a count
  // of 2.
  for (int row = 1; row < grid.RowCount(); ++row) count += grid.Cell(colName, row).empty() ? 0 : 1;
  return count;
}

}  // namespace programlist::test
