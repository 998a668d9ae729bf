/*
 * Exercises a string grid shown through a Qt item view, and grouped speed buttons. The grid holds
 * 2000 rows and 15 columns, whose row 0 and column 0 are fixed. The model exposes only the data
 * cells, so grid cell (col, row) is model index (row - 1, col - 1), and the fixed cells serve as
 * header data. Cell text lives in the core grid that Grid() returns, and the model reads it from
 * there.
 */
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

namespace {

class StringGridTest : public testing::Test {
 protected:
  // Shown at a fixed size so that cell rectangles, scrolling and grabbed images rest on real
  // geometry.
  void SetUp() override {
    grid_.resize(600, 400);
    grid_.show();
  }
  TStringGrid grid_{15, 2000, "Programmliste"};
};

TEST_F(StringGridTest, CellsLiveOnceInTheCoreGridAndTheModelReadsThem) {
  EXPECT_EQ(grid_.Name(), "Programmliste");
  EXPECT_EQ(grid_.objectName(), "Programmliste");
  // The 2000 grid rows and 15 columns, less the fixed row and the fixed column.
  EXPECT_EQ(grid_.model()->rowCount(), 1999);
  EXPECT_EQ(grid_.model()->columnCount(), 14);
  grid_.SetCells(1, 1, "Das Erste");
  grid_.SetCells(2, 0, "Satellit");
  grid_.SetCells(0, 7, "7");
  grid_.Grid().SetCell(4, 9, "vertikal");  // a bulk change straight into the cells
  // Writes through Grid() pass by SetCells, so Refresh comes before the model is read.
  grid_.Refresh();
  // Cells hands back a reference to the core grid's own cell, not a copy.
  EXPECT_EQ(&grid_.Cells(1, 1), &grid_.Grid().Cell(1, 1));
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(0, 0)).toString(), "Das Erste");
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(8, 3)).toString(), "vertikal");
  // Header data come from the fixed cells: horizontal section 1 is cell (2, 0), and vertical
  // section 6 is cell (0, 7).
  EXPECT_EQ(grid_.model()->headerData(1, Qt::Horizontal).toString(), "Satellit");
  EXPECT_EQ(grid_.model()->headerData(6, Qt::Vertical).toString(), "7");
  grid_.SetCells(3, 2, "Astra 19,2\xB0 O");
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(1, 2)).toString(),
            QString::fromUtf8("Astra 19,2° O"));
}

TEST_F(StringGridTest, ZeroWidthHidesAColumnAndKeepsItsCells) {
  grid_.SetCells(6, 3, "3/4");
  // Grid column 6 is view column 5, which width 0 hides while its cell text stays.
  grid_.SetColWidths(6, 0);
  EXPECT_EQ(grid_.ColWidths(6), 0);
  EXPECT_TRUE(grid_.isColumnHidden(5));
  EXPECT_EQ(grid_.Cells(6, 3), "3/4");
  grid_.SetColWidths(6, 40);
  EXPECT_FALSE(grid_.isColumnHidden(5));
  EXPECT_EQ(grid_.columnWidth(5), 40);
  grid_.SetColWidths(0, 30);
  // Column 0 is drawn as the vertical header, so its width sets the header's width.
  EXPECT_EQ(grid_.verticalHeader()->width(), 30);
}

TEST_F(StringGridTest, SelectionIsARangeOfWholeRows) {
  EXPECT_EQ(grid_.Row(), 1);
  EXPECT_EQ(grid_.Selection().Top, 1);
  EXPECT_EQ(grid_.Selection().Bottom, 1);
  grid_.SetSelection({5, 12});
  EXPECT_EQ(grid_.Selection().Top, 5);
  EXPECT_EQ(grid_.Selection().Bottom, 12);
  EXPECT_EQ(grid_.Row(), 5);
  // Model row 11 is grid row 12, the bottom of the range.
  EXPECT_TRUE(grid_.selectionModel()->isRowSelected(11, QModelIndex()));
  grid_.SetSelection({1990, 2500});  // clamped to the data rows
  EXPECT_EQ(grid_.Selection().Bottom, 1999);
  grid_.SetTopRow(100);
  EXPECT_EQ(grid_.TopRow(), 100);
}

TEST_F(StringGridTest, SelectingInPlaceLeavesTheGridWhereItIsScrolled) {
  grid_.SetTopRow(100);
  grid_.SelectInPlace({1500, 1500});
  EXPECT_EQ(grid_.TopRow(), 100);
  EXPECT_EQ(grid_.Row(), 1500);
  EXPECT_EQ(grid_.Selection().Top, 1500);
  EXPECT_EQ(grid_.Selection().Bottom, 1500);
  grid_.SetSelection({1500, 1500});  // the ordinary selection brings the row into view
  // Bringing row 1500 into view moves the top row far past 100.
  EXPECT_GT(grid_.TopRow(), 1400);
  grid_.SetTopRow(3);
  grid_.SelectInPlace({1, 1});
  EXPECT_EQ(grid_.TopRow(), 3);
  EXPECT_EQ(grid_.Row(), 1);
}

TEST_F(StringGridTest, ARightClickKeepsTheSelectionAndStillReportsTheButton) {
  std::vector<std::pair<TMouseButton, int>> pressed;
  grid_.OnMouseDown = [&](TStringGrid&, TMouseButton button, Qt::KeyboardModifiers, int, int y) {
    pressed.push_back({button, y});
  };
  grid_.SetSelection({2, 4});
  // Events go to the viewport, so the cell's centre is mapped from grid to viewport coordinates;
  // row 7 lies outside the selected rows 2 to 4.
  const QPoint at = grid_.viewport()->mapFrom(&grid_, grid_.CellRect(3, 7).center());
  for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, grid_.viewport()->mapToGlobal(at), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(grid_.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid_.viewport()->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid_.viewport(), &release);
    if (button == Qt::RightButton) {
      EXPECT_EQ(grid_.Selection().Top, 2);
      EXPECT_EQ(grid_.Selection().Bottom, 4);
    }
  }
  EXPECT_EQ(grid_.Selection().Top, 7);  // the left button selects
  ASSERT_EQ(pressed.size(), 2u);
  // OnMouseDown fires for both buttons, in the order they were pressed.
  EXPECT_EQ(pressed[0].first, TMouseButton::mbRight);
  EXPECT_EQ(pressed[1].first, TMouseButton::mbLeft);
}

TEST_F(StringGridTest, MouseToCellCountsTheFixedCells) {
  grid_.SetColWidths(0, 30);
  int col = 0;
  int row = 0;
  // Fixed cells are included: points on the headers map back to column 0 or row 0.
  const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {0, 3}, {2, 5}, {4, 1}};
  for (const auto& [c, r] : cells) {
    const QRect rect = grid_.CellRect(c, r);
    ASSERT_TRUE(rect.isValid()) << c << "," << r;
    grid_.MouseToCell(rect.center().x(), rect.center().y(), col, row);
    EXPECT_EQ(col, c);
    EXPECT_EQ(row, r);
  }
  grid_.MouseToCell(-5, -5, col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
}

TEST_F(StringGridTest, OwnerDrawingPaintsEveryVisibleCellFixedOnesIncluded) {
  std::set<std::pair<int, int>> fixed;
  std::set<std::pair<int, int>> data;
  grid_.OnDrawCell = [&](TStringGrid& sender, QPainter& canvas, int col, int row, const QRect& rect,
                         TGridDrawState state) {
    EXPECT_EQ(&sender, &grid_);
    (state.Fixed ? fixed : data).insert({col, row});
    canvas.fillRect(rect, state.Fixed ? Qt::red : Qt::green);
  };
  // Grabbing paints the widget, which calls OnDrawCell for each visible cell, the fixed row and
  // column included.
  const QImage image = grid_.grab().toImage();
  EXPECT_TRUE(fixed.count({0, 0}));
  EXPECT_TRUE(fixed.count({3, 0}));
  EXPECT_TRUE(fixed.count({0, 4}));
  EXPECT_TRUE(data.count({1, 1}));
  // (0, 1) lies in the fixed column, so it is drawn as fixed only.
  EXPECT_FALSE(data.count({0, 1}));
  // CellRect is in grid coordinates, the same as the grabbed image's, so its centre shows the
  // colour the handler filled.
  EXPECT_EQ(image.pixelColor(grid_.CellRect(2, 3).center()), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(grid_.CellRect(2, 0).center()), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(grid_.CellRect(0, 3).center()), QColor(Qt::red));
}

TEST(SpeedButtonTest, GroupsKeepAtMostOneButtonDown) {
  QWidget panel;
  // The arguments after the parent are the group index and whether the whole group may be up at
  // once.
  TSpeedButton tv("SpeedBtTV", &panel, 1, true);
  TSpeedButton radio("SpeedBtR", &panel, 1, true);
  TSpeedButton deu("SpeedBtDeu", &panel, 2);
  TSpeedButton eng("SpeedBtEng", &panel, 2);
  TSpeedButton plain("SpeedBtOpen", &panel);
  tv.SetDown(true);
  deu.SetDown(true);
  radio.click();
  EXPECT_TRUE(radio.Down());
  EXPECT_FALSE(tv.Down());
  EXPECT_TRUE(deu.Down());  // other groups are left alone
  radio.click();            // AllowAllUp: a down button comes up
  EXPECT_FALSE(radio.Down());
  eng.click();
  EXPECT_TRUE(eng.Down());
  EXPECT_FALSE(deu.Down());
  eng.click();  // without AllowAllUp one stays down
  EXPECT_TRUE(eng.Down());
  plain.click();
  // An ungrouped button does not stay down when clicked, and it has a default size of 25 by 25.
  EXPECT_FALSE(plain.Down());
  EXPECT_EQ(plain.size(), QSize(25, 25));
}

}  // namespace
