#include "programlist/ChannelRows.h"

#include "programlist/ChannelColumn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace programlist {
namespace {

// A grid of 10 rows (row 0 the headers) with channels in the rows named.
CellGrid GridWithChannelsIn(const std::vector<int>& rows) {
  CellGrid grid(kChannelColumnCount, 10);
  for (int row : rows) grid.SetCell(colName, row, "Sender " + std::to_string(row));
  return grid;
}

// count new rows, named where named says so ('n' named, '-' an empty slot).
std::vector<CellRow> NewRows(const std::string& named) {
  std::vector<CellRow> rows;
  for (char c : named) {
    CellRow row(kChannelColumnCount);
    if (c == 'n') row[colName] = "Neu";
    rows.push_back(row);
  }
  return rows;
}

TEST(ChannelRows, AnInsertLosesChannelsOnlyWhenANamedRowWouldLeaveTheGrid) {
  struct Case {
    std::vector<int> channels;
    int at;
    std::string inserted;
    bool loses;
  } cases[] = {
      {{1, 2, 3}, 1, "nnn", false},  // rows 7 to 9 are empty slots
      {{1, 2, 9}, 1, "n", true},     // the channel in the last row is pushed out
      {{1, 2, 8}, 1, "n", false},    // it only moves to the last row
      {{1, 2, 8}, 1, "nn", true},   {{9}, 9, "n", true},  // pushed out by a row put in its place
      {{}, 9, "nn", true},   // the second new row would land past the end
      {{}, 9, "n-", false},  // an empty slot may be dropped
      {{}, 8, "-nn", true},         {{5}, 6, "nnnn", false},      // rows above at stay
      {{5, 6}, 6, "nnnn", true},    {{}, 1, "nnnnnnnnn", false},  // exactly fills the grid
      {{}, 1, "nnnnnnnnnn", true},  {{1}, 1, "", false},
  };
  for (const Case& c : cases) {
    const CellGrid grid = GridWithChannelsIn(c.channels);
    EXPECT_EQ(InsertLosesChannels(grid, c.at, NewRows(c.inserted)), c.loses)
        << "at " << c.at << " inserting " << c.inserted;
    // The same rows taken from another grid, after a first row left out.
    CellGrid source(kChannelColumnCount, static_cast<int>(c.inserted.size()) + 2);
    source.InsertRows(1, NewRows(c.inserted));
    EXPECT_EQ(InsertLosesChannels(grid, c.at, source, 1, static_cast<int>(c.inserted.size())),
              c.loses)
        << "at " << c.at << " inserting " << c.inserted << " from a grid";
  }
}

}  // namespace
}  // namespace programlist
