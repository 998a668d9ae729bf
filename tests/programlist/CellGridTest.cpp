#include "programlist/CellGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace programlist {
namespace {

// A grid of 3 columns whose rows are told apart by column 1: row r holds
// "r<r>" there and "x<r>" in column 2; column 0 is left for the numbers.
CellGrid LabelledGrid(int rowCount) {
  CellGrid grid(3, rowCount);
  for (int row = 0; row < rowCount; ++row) {
    grid.SetCell(1, row, "r" + std::to_string(row));
    grid.SetCell(2, row, "x" + std::to_string(row));
  }
  return grid;
}

// Column 1 of every row, top to bottom ("" for an empty row).
std::vector<std::string> Labels(const CellGrid& grid) {
  std::vector<std::string> labels;
  for (int row = 0; row < grid.RowCount(); ++row) {
    // A row's cells travel together: column 2 always matches column 1.
    const std::string& label = grid.Cell(1, row);
    EXPECT_EQ(grid.Cell(2, row), label.empty() ? "" : "x" + label.substr(1)) << "row " << row;
    labels.push_back(label);
  }
  return labels;
}

using L = std::vector<std::string>;

TEST(CellGridRows, InsertPushesTheLastRowsOutAndDropsWhatDoesNotFit) {
  struct Case {
    int at;
    int count;  // rows inserted, labelled n0, n1, ...
    L expected;
  };
  const Case cases[] = {
      {1, 1, {"r0", "n0", "r1", "r2", "r3", "r4"}},
      {2, 2, {"r0", "r1", "n0", "n1", "r2", "r3"}},
      {5, 1, {"r0", "r1", "r2", "r3", "r4", "n0"}},
      {5, 2, {"r0", "r1", "r2", "r3", "r4", "n0"}},  // the second new row is dropped
      {1, 6, {"r0", "n0", "n1", "n2", "n3", "n4"}},  // every old row below is pushed out
      {0, 0, {"r0", "r1", "r2", "r3", "r4", "r5"}},
  };
  for (const Case& c : cases) {
    CellGrid grid = LabelledGrid(6);
    std::vector<CellRow> rows;
    for (int i = 0; i < c.count; ++i) {
      rows.push_back({"", "n" + std::to_string(i), "x" + std::to_string(i)});
    }
    grid.InsertRows(c.at, rows);
    EXPECT_EQ(Labels(grid), c.expected) << "at " << c.at << " count " << c.count;
  }
}

TEST(CellGridRows, InsertOfAnotherGridsRowsCopiesThemAsAnInsertOfTheirCopies) {
  struct Case {
    int at;
    int first;
    int count;
  };
  const Case cases[] = {{1, 0, 1}, {2, 3, 2}, {5, 1, 2}, {1, 0, 6}, {0, 2, 0}, {3, 4, 2}};
  const CellGrid source = LabelledGrid(6);
  for (const Case& c : cases) {
    CellGrid expected = LabelledGrid(6);
    expected.InsertRows(c.at, source.CopyRows(c.first, c.count));
    CellGrid grid = LabelledGrid(6);
    grid.InsertRowsOf(c.at, source, c.first, c.count);
    EXPECT_EQ(Labels(grid), Labels(expected))
        << "at " << c.at << " first " << c.first << " count " << c.count;
  }
  // A narrower source leaves the further columns empty.
  CellGrid narrow(2, 2);
  narrow.SetCell(1, 1, "n1");
  CellGrid grid = LabelledGrid(3);
  grid.InsertRowsOf(1, narrow, 1, 1);
  EXPECT_EQ(grid.Cell(1, 1), "n1");
  EXPECT_EQ(grid.Cell(2, 1), "");
  EXPECT_EQ(grid.Cell(1, 2), "r1");
}

TEST(CellGridRows, InsertFillsShortRowsWithEmptyCells) {
  CellGrid grid = LabelledGrid(3);
  grid.InsertRows(1, {{"7"}});
  EXPECT_EQ(grid.Cell(0, 1), "7");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(2, 1), "");
  EXPECT_EQ(grid.Cell(1, 2), "r1");
}

TEST(CellGridRows, RemoveMovesTheRestUpAndEmptiesTheEnd) {
  struct Case {
    int at;
    int count;
    L expected;
  };
  const Case cases[] = {
      {1, 1, {"r0", "r2", "r3", "r4", ""}},
      {1, 3, {"r0", "r4", "", "", ""}},
      {4, 1, {"r0", "r1", "r2", "r3", ""}},
      {3, 9, {"r0", "r1", "r2", "", ""}},  // a count past the end stops there
      {2, 0, {"r0", "r1", "r2", "r3", "r4"}},
  };
  for (const Case& c : cases) {
    CellGrid grid = LabelledGrid(5);
    grid.RemoveRows(c.at, c.count);
    EXPECT_EQ(Labels(grid), c.expected) << "at " << c.at << " count " << c.count;
  }
}

TEST(CellGridRows, MoveBlockLandsWhereAskedAndKeepsEveryOtherRowInOrder) {
  struct Case {
    int from;
    int count;
    int to;
    L expected;
  };
  const Case cases[] = {
      {1, 1, 1, {"r0", "r1", "r2", "r3", "r4", "r5", "r6"}},  // onto itself
      {1, 2, 4, {"r0", "r3", "r4", "r5", "r1", "r2", "r6"}},  // down
      {4, 2, 1, {"r0", "r4", "r5", "r1", "r2", "r3", "r6"}},  // up
      {1, 3, 2, {"r0", "r4", "r1", "r2", "r3", "r5", "r6"}},  // overlapping, down by one
      {3, 1, 6, {"r0", "r1", "r2", "r4", "r5", "r6", "r3"}},  // to the last row
      {6, 1, 1, {"r0", "r6", "r1", "r2", "r3", "r4", "r5"}},  // from the last row
  };
  for (const Case& c : cases) {
    CellGrid grid = LabelledGrid(7);
    grid.MoveRows(c.from, c.count, c.to);
    EXPECT_EQ(Labels(grid), c.expected) << c.from << "+" << c.count << " -> " << c.to;
  }
}

TEST(CellGridRows, MoveEqualsRemoveThenInsertOfTheSameRows) {
  // The list window's drag move is defined as taking the rows out and putting
  // them back in at the drop row; the rotation must agree for every pair.
  constexpr int kRows = 9;
  for (int from = 1; from < kRows; ++from) {
    for (int count = 1; from + count <= kRows; ++count) {
      for (int to = 1; to + count <= kRows; ++to) {
        CellGrid moved = LabelledGrid(kRows);
        moved.MoveRows(from, count, to);
        CellGrid reference = LabelledGrid(kRows);
        const std::vector<CellRow> rows = reference.CopyRows(from, count);
        reference.RemoveRows(from, count);
        reference.InsertRows(to, rows);
        ASSERT_EQ(Labels(moved), Labels(reference)) << from << "+" << count << " -> " << to;
      }
    }
  }
}

TEST(CellGridRows, CopyClearAndRenumber) {
  CellGrid grid = LabelledGrid(5);
  const std::vector<CellRow> rows = grid.CopyRows(2, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (CellRow{"", "r2", "x2"}));
  EXPECT_EQ(rows[1], (CellRow{"", "r3", "x3"}));

  grid.ClearCells(1, 2, 1, 3);
  EXPECT_EQ(Labels(grid), (L{"r0", "", "", "", "r4"}));

  grid.SetCell(0, 0, "header");
  grid.SetCell(0, 2, "99");
  RenumberRows(grid);
  EXPECT_EQ(grid.Cell(0, 0), "header");
  for (int row = 1; row < grid.RowCount(); ++row) EXPECT_EQ(grid.Cell(0, row), std::to_string(row));
}

}  // namespace
}  // namespace programlist
