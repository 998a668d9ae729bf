/*
 * Tests three steps over a channel grid that share one row layout: SortRecord turns a row into a
 * tab-joined record for a given column order, SortedRows orders the named rows by a collation
 * passed in, and ArrangeRows moves whole rows into a given order and renumbers them. The Channel
 * and At helpers fill every column with text that names its own row and column, so a misplaced
 * cell shows up in a failed comparison.
 */
#include "programlist/SortRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>
#include <vector>

#include "ChannelGridFixture.h"

namespace programlist {
namespace {

using test::ChannelCells;
using test::MakeChannelGrid;
using test::RowOf;
using test::SetRow;

// Each list is kByName with its first entry swapped with column 1. For example, kByFrequency swaps
// 3 and 1, and kByServiceId swaps 7 and 1.
constexpr SortColumns kByName = {1, 2, 3, 7, 11, 12, 13, 14};
constexpr SortColumns kByFrequency = {3, 2, 1, 7, 11, 12, 13, 14};
constexpr SortColumns kByServiceId = {7, 2, 3, 1, 11, 12, 13, 14};
constexpr SortColumns kByFav = {11, 2, 3, 7, 1, 12, 13, 14};
constexpr SortColumns kByBouquetName = {14, 2, 3, 7, 11, 12, 13, 1};

// Byte order with letter case ignored: stands in for the user's collation.
std::vector<size_t> CaselessOrder(const std::vector<std::string>& texts) {
  auto folded = [](std::string text) {
    // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  std::vector<size_t> order(texts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return folded(texts[a]) < folded(texts[b]); });
  return order;
}

// A channel whose cell in column c reads "<tag>.<c>", the given name and key.
ChannelCells Channel(const std::string& tag, const std::string& name) {
  ChannelCells cells;
  // Column 0 holds the row number and is left empty here. For example, Channel("c", "Name") sets
  // cell 3 to "c.3" before the name overwrites colName.
  for (int col = 1; col < kChannelColumnCount; ++col) cells[col] = tag + "." + std::to_string(col);
  cells[colName] = name;
  return cells;
}

// A record has fifteen fields: the key column's text, a tag of 1000 plus the row (5 gives 1005,
// 1999 gives 2999), then columns 2 to 14 in their places, with column 1 standing in the key's
// place.
TEST(SortRecord, KeyAndRowTagFirstThenTheOtherColumnsInTheirPlaces) {
  CellGrid grid = MakeChannelGrid();
  SetRow(grid, 5, Channel("c", "Name"));
  SetRow(grid, 1999, Channel("z", "Last"));
  struct Case {
    SortColumns columns;
    int row;
    std::string record;
  };
  const Case cases[] = {
      {kByName, 5,
       "Name\t1005\tc.2\tc.3\tc.4\tc.5\tc.6\tc.7\tc.8\tc.9\tc.10\tc.11\tc.12\tc.13\tc.14"},
      // The key's own place holds the name.
      {kByFrequency, 5,
       "c.3\t1005\tc.2\tName\tc.4\tc.5\tc.6\tc.7\tc.8\tc.9\tc.10\tc.11\tc.12\tc.13\tc.14"},
      {kByBouquetName, 1999,
       "z.14\t2999\tz.2\tz.3\tz.4\tz.5\tz.6\tz.7\tz.8\tz.9\tz.10\tz.11\tz.12\tz.13\tLast"},
      // An empty row still has all fifteen fields.
      {kByServiceId, 7, "\t1007\t\t\t\t\t\t\t\t\t\t\t\t\t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortRecord(grid, c.row, c.columns), c.record) << c.record;
  }
}

// why labels a failure, rows are placed by row number, and expected lists the row numbers
// SortedRows must return in order.
struct OrderCase {
  const char* why;
  SortColumns columns;
  std::vector<std::pair<int, ChannelCells>> rows;
  std::vector<int> expected;
};

// A channel with the given name and one cell set to value.
std::pair<int, ChannelCells> At(int row, const std::string& name, int col = colName,
                                const std::string& value = "") {
  // Every other cell reads "r<row>.<col>", so rows with equal keys still differ.
  ChannelCells cells = Channel("r" + std::to_string(row), name);
  if (col != colName) cells[static_cast<size_t>(col)] = value;
  return {row, cells};
}

// Worked case: service IDs "20", "100" and "3" compare as text, so "100" < "20" < "3" and the rows
// come out as 2, 1, 3. Rows with an empty name are dropped, while rows with an empty key follow
// the keyed ones in row order.
TEST(SortedRows, SortedChannelsFirstThenThoseWithoutKeyAndNoEmptySlots) {
  const OrderCase cases[] = {
      {"names with empty slots between them",
       kByName,
       {At(1, "b"), At(2, ""), At(3, "a"), At(4, "C"), At(5, "")},
       {3, 1, 4}},
      {"case never decides: the row tag keeps the old order",
       kByName,
       {At(3, "ARD"), At(5, "ard"), At(7, "Ard")},
       {3, 5, 7}},
      {"service IDs compare as text",
       kByServiceId,
       {At(1, "x", colServiceId, "20"), At(2, "y", colServiceId, "100"),
        At(3, "z", colServiceId, "3")},
       {2, 1, 3}},
      {"FAV ja before nein, each group in its old order",
       kByFav,
       {At(1, "a", colFav, "nein"), At(2, "b", colFav, "ja"), At(3, "c", colFav, "nein"),
        At(4, "d", colFav, "ja")},
       {2, 4, 1, 3}},
      {"channels without a bouquet name stay, behind, in their order",
       kByBouquetName,
       {At(1, "a", colBouquetName, ""), At(2, "b", colBouquetName, "Z"),
        At(3, "c", colBouquetName, ""), At(4, "d", colBouquetName, "A")},
       {4, 2, 1, 3}},
      {"a nameless row is an empty slot whatever its key holds",
       kByFav,
       {At(1, "a", colFav, "nein"), At(2, "", colFav, "ja"), At(9, "b", colFav, "ja")},
       {9, 1}},
      {"an empty list", kByName, {}, {}},
  };
  for (const OrderCase& c : cases) {
    CellGrid grid = MakeChannelGrid();
    for (const auto& [row, cells] : c.rows) SetRow(grid, row, cells);
    EXPECT_EQ(SortedRows(grid, c.columns, CaselessOrder), c.expected) << c.why;
  }
}

// ArrangeRows is given rows 1999, 4 and 2. These must land in rows 1, 2 and 3 with column 0
// renumbered, every later row must be cleared down to its number, and row 0 must stay as it was.
TEST(ArrangeRows, MovesWholeRowsClearsTheRestAndRenumbers) {
  CellGrid grid = MakeChannelGrid();
  grid.SetCell(1, 0, "Programmname");
  // Tabs inside cells must survive the move, which shows that rows are moved cell by cell and not
  // through tab-joined text.
  ChannelCells tabbed = Channel("t", "Tab\tin the name");
  tabbed[colBouquetName] = "\t";
  SetRow(grid, 2, Channel("a", "A"));
  SetRow(grid, 4, tabbed);
  SetRow(grid, 1999, Channel("z", "Z"));
  // The rows are copied before ArrangeRows, because it changes the grid in place.
  const ChannelCells a = RowOf(grid, 2);
  const ChannelCells t = RowOf(grid, 4);
  const ChannelCells z = RowOf(grid, 1999);

  ArrangeRows(grid, {1999, 4, 2});

  auto numbered = [](ChannelCells cells, int row) {
    cells[colNumber] = std::to_string(row);
    return cells;
  };
  EXPECT_EQ(RowOf(grid, 1), numbered(z, 1));
  EXPECT_EQ(RowOf(grid, 2), numbered(t, 2));
  EXPECT_EQ(RowOf(grid, 3), numbered(a, 3));
  ChannelCells empty;
  for (int row = 4; row < grid.RowCount(); ++row) {
    empty[colNumber] = std::to_string(row);
    ASSERT_EQ(RowOf(grid, row), empty) << row;
  }
  EXPECT_EQ(grid.Cell(1, 0), "Programmname");
  EXPECT_EQ(grid.Cell(0, 0), "");

  // An empty order clears every named row but keeps the numbering, so cell (0, 1999) still reads
  // "1999".
  ArrangeRows(grid, {});
  EXPECT_EQ(test::NamedRowCount(grid), 0);
  EXPECT_EQ(grid.Cell(0, 1999), "1999");
}

}  // namespace
}  // namespace programlist
