/*
 * Drives TStringGrid, a Qt table view over a core cell grid, with synthetic key, mouse and drag
 * events, and checks its handlers, model, selection, column widths, owner drawing and row moving.
 * GridDragTest adds a second grid and records the drag callbacks of both to check how a drag
 * starts, is accepted and is dropped. The last test checks TSpeedButton groups. app_ is declared
 * before grid_, so the application exists before any grid is built, and SetUp sizes and shows each
 * grid so cell rectangles and hit tests have real geometry.
 */
#include "platform/Application.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "tests/support/DragLoop.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The grid runs its event handlers inside the application's exception
// display, so the tests have an application object in test mode.
class StringGridTest : public testing::Test {
 protected:
  void SetUp() override {
    // CellRect, mapFrom and MouseToCell all depend on this layout, so every test runs on a shown
    // 600×400 grid.
    grid_.resize(600, 400);
    grid_.show();
  }
  TestApplication app_;
  // The count of 15 columns and 2000 rows includes the fixed first column and row. The model
  // therefore exposes 14×1999 data cells, and grid cell (c, r) is model index (r-1, c-1).
  TStringGrid grid_{15, 2000, "Programmliste"};
};

// Every handler throws. The exceptions must reach the application's display as Exception records
// in the order they happened, while the grid's own work (moving the row, selecting on a press)
// still takes place.
TEST_F(StringGridTest, AnExceptionFromAHandlerIsShownAndTheGridGoesOn) {
  grid_.OnKeyDown = [](TStringGrid&, int&, Qt::KeyboardModifiers) {
    throw std::runtime_error("key down");
  };
  grid_.OnKeyUp = [](TStringGrid&, int&, Qt::KeyboardModifiers) {
    throw std::runtime_error("key up");
  };
  grid_.OnMouseDown = [](TStringGrid&, TMouseButton, Qt::KeyboardModifiers, int, int) {
    throw std::runtime_error("mouse down");
  };
  grid_.OnMouseUp = [](TStringGrid&, TMouseButton, Qt::KeyboardModifiers, int, int) {
    throw std::runtime_error("mouse up");
  };
  grid_.OnDblClick = [](TStringGrid&) { throw std::runtime_error("double click"); };
  // Starting on row 3 makes the Down key's effect visible as row 4, even though OnKeyDown threw
  // first.
  grid_.SetRow(3);
  PressKey(&grid_, Qt::Key_Down);
  EXPECT_EQ(grid_.Row(), 4);  // the key still moved the row
  // CellRect is in grid coordinates, but mouse events go to the viewport, so the cell centre is
  // mapped into the viewport first.
  const QPoint at = grid_.viewport()->mapFrom(&grid_, grid_.CellRect(2, 6).center());
  DoubleClickOn(grid_.viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(grid_.Row(), 6);  // and the press selected
  std::vector<std::string> shown;
  // Records come out in the order they were shown, and each one must be of kind Exception.
  for (const TShownRecord& record : app_.Shown()) {
    EXPECT_EQ(record.Kind, TShownKind::Exception);
    shown.push_back(record.Text);
  }
  // A double click: a press, its release, the double click and its release.
  EXPECT_EQ(shown, (std::vector<std::string>{"key down", "key up", "mouse down", "mouse up",
                                             "double click", "mouse up"}));
}

// Worked mapping: SetCells(1, 1) appears at model index (0, 0), and Grid().SetCell(4, 9) at index
// (8, 3).
TEST_F(StringGridTest, CellsLiveOnceInTheCoreGridAndTheModelReadsThem) {
  EXPECT_EQ(grid_.Name(), "Programmliste");
  EXPECT_EQ(grid_.objectName(), "Programmliste");
  EXPECT_EQ(grid_.model()->rowCount(), 1999);
  EXPECT_EQ(grid_.model()->columnCount(), 14);
  grid_.SetCells(1, 1, "Das Erste");
  grid_.SetCells(2, 0, "Satellit");
  grid_.SetCells(0, 7, "7");
  grid_.Grid().SetCell(4, 9, "vertikal");  // a bulk change straight into the cells
  // Called after the direct write into the core grid, which went past SetCells.
  grid_.Refresh();
  // Equal addresses show that Cells hands back a reference into the core grid rather than a copy
  // held by the widget.
  EXPECT_EQ(&grid_.Cells(1, 1), &grid_.Grid().Cell(1, 1));
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(0, 0)).toString(), "Das Erste");
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(8, 3)).toString(), "vertikal");
  // Row 0 is served as the horizontal header: cell (2, 0) is section 1. Column 0 is the vertical
  // header: cell (0, 7) is section 6.
  EXPECT_EQ(grid_.model()->headerData(1, Qt::Horizontal).toString(), "Satellit");
  EXPECT_EQ(grid_.model()->headerData(6, Qt::Vertical).toString(), "7");
  // The cell holds a code-page byte string, and the model hands it out as the decoded QString.
  grid_.SetCells(3, 2, "Astra 19,2\xB0 O");
  EXPECT_EQ(grid_.model()->data(grid_.model()->index(1, 2)).toString(),
            QString::fromUtf8("Astra 19,2° O"));
}

// Grid column 6 is view column 5. Width 0 hides that view column without touching its cells, and a
// positive width shows it again.
TEST_F(StringGridTest, ZeroWidthHidesAColumnAndKeepsItsCells) {
  grid_.SetCells(6, 3, "3/4");
  grid_.SetColWidths(6, 0);
  EXPECT_EQ(grid_.ColWidths(6), 0);
  EXPECT_TRUE(grid_.isColumnHidden(5));
  EXPECT_EQ(grid_.Cells(6, 3), "3/4");
  grid_.SetColWidths(6, 40);
  EXPECT_FALSE(grid_.isColumnHidden(5));
  EXPECT_EQ(grid_.columnWidth(5), 40);
  // Column 0 is the fixed column, so its width becomes the width of the vertical header.
  grid_.SetColWidths(0, 30);
  EXPECT_EQ(grid_.verticalHeader()->width(), 30);
}

TEST_F(StringGridTest, SelectionIsARangeOfWholeRows) {
  // A new grid starts on row 1, the first data row, with a one-row selection.
  EXPECT_EQ(grid_.Row(), 1);
  EXPECT_EQ(grid_.Selection().Top, 1);
  EXPECT_EQ(grid_.Selection().Bottom, 1);
  // SetSelection takes {Top, Bottom}, moves Row to Top and selects whole rows. Grid row 12 is view
  // row 11 in the selection model.
  grid_.SetSelection({5, 12});
  EXPECT_EQ(grid_.Selection().Top, 5);
  EXPECT_EQ(grid_.Selection().Bottom, 12);
  EXPECT_EQ(grid_.Row(), 5);
  EXPECT_TRUE(grid_.selectionModel()->isRowSelected(11, QModelIndex()));
  // With 2000 rows and row 0 fixed, the last data row is 1999, so a Bottom of 2500 is cut to 1999.
  grid_.SetSelection({1990, 2500});  // clamped to the data rows
  EXPECT_EQ(grid_.Selection().Bottom, 1999);
  grid_.SetTopRow(100);
  EXPECT_EQ(grid_.TopRow(), 100);
}

// SelectInPlace moves the row and the selection but does not scroll. SetSelection scrolls the
// chosen row into view.
TEST_F(StringGridTest, SelectingInPlaceLeavesTheGridWhereItIsScrolled) {
  grid_.SetTopRow(100);
  grid_.SelectInPlace({1500, 1500});
  EXPECT_EQ(grid_.TopRow(), 100);
  EXPECT_EQ(grid_.Row(), 1500);
  EXPECT_EQ(grid_.Selection().Top, 1500);
  EXPECT_EQ(grid_.Selection().Bottom, 1500);
  grid_.SetSelection({1500, 1500});  // the ordinary selection brings the row into view
  // After selecting row 1500 the top row must lie past 1400, which shows the grid scrolled.
  EXPECT_GT(grid_.TopRow(), 1400);
  grid_.SetTopRow(3);
  // A row above the current top row does not scroll the grid either.
  grid_.SelectInPlace({1, 1});
  EXPECT_EQ(grid_.TopRow(), 3);
  EXPECT_EQ(grid_.Row(), 1);
}

// A right press reaches OnMouseDown as mbRight and leaves the selection 2–4 untouched. The left
// press that follows selects row 7.
TEST_F(StringGridTest, ARightClickKeepsTheSelectionAndStillReportsTheButton) {
  std::vector<std::pair<TMouseButton, int>> pressed;
  grid_.OnMouseDown = [&](TStringGrid&, TMouseButton button, Qt::KeyboardModifiers, int, int y) {
    pressed.push_back({button, y});
  };
  grid_.SetSelection({2, 4});
  const QPoint at = grid_.viewport()->mapFrom(&grid_, grid_.CellRect(3, 7).center());
  // Right first, then left: the selection is checked between the two clicks, and the handler must
  // record them in this order.
  for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
    ClickOn(grid_.viewport(), button, {}, at);
    if (button == Qt::RightButton) {
      EXPECT_EQ(grid_.Selection().Top, 2);
      EXPECT_EQ(grid_.Selection().Bottom, 4);
    }
  }
  EXPECT_EQ(grid_.Selection().Top, 7);  // the left button selects
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].first, TMouseButton::mbRight);
  EXPECT_EQ(pressed[1].first, TMouseButton::mbLeft);
}

TEST_F(StringGridTest, MouseToCellCountsTheFixedCells) {
  // Gives the vertical header a width, so column 0 has an area the pointer can hit.
  grid_.SetColWidths(0, 30);
  int col = 0;
  int row = 0;
  // The pairs include the corner (0, 0), a fixed-row cell and a fixed-column cell. MouseToCell
  // must hand back the grid column and row, fixed cells counted, not view indexes.
  const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {0, 3}, {2, 5}, {4, 1}};
  for (const auto& [c, r] : cells) {
    const QRect rect = grid_.CellRect(c, r);
    ASSERT_TRUE(rect.isValid()) << c << "," << r;
    grid_.MouseToCell(rect.center().x(), rect.center().y(), col, row);
    EXPECT_EQ(col, c);
    EXPECT_EQ(row, r);
  }
  // A point left of and above the grid gives -1 for both column and row.
  grid_.MouseToCell(-5, -5, col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
}

// grab() paints the whole grid, so OnDrawCell runs for header sections with state.Fixed set and
// for data cells without it. The handler's fills must be what actually appears in the image.
TEST_F(StringGridTest, OwnerDrawingPaintsEveryVisibleCellFixedOnesIncluded) {
  std::set<std::pair<int, int>> fixed;
  std::set<std::pair<int, int>> data;
  grid_.OnDrawCell = [&](TStringGrid& sender, QPainter& canvas, int col, int row, const QRect& rect,
                         TGridDrawState state) {
    EXPECT_EQ(&sender, &grid_);
    (state.Fixed ? fixed : data).insert({col, row});
    canvas.fillRect(rect, state.Fixed ? Qt::red : Qt::green);
  };
  const QImage image = grid_.grab().toImage();
  EXPECT_TRUE(fixed.count({0, 0}));
  EXPECT_TRUE(fixed.count({3, 0}));
  EXPECT_TRUE(fixed.count({0, 4}));
  EXPECT_TRUE(data.count({1, 1}));
  // (0, 1) lies in the fixed column, so it is only ever drawn as a fixed cell.
  EXPECT_FALSE(data.count({0, 1}));
  // The image covers the whole grid widget, so CellRect's grid coordinates index it directly:
  // green for data cells, red for the fixed row and column.
  EXPECT_EQ(image.pixelColor(grid_.CellRect(2, 3).center()), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(grid_.CellRect(2, 0).center()), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(grid_.CellRect(0, 3).center()), QColor(Qt::red));
}

// With row moving on, a press on a row number followed by a drag moves that row to the row under
// the release point, at any depth inside that row. Example {2, 4, 0.2}: press at the centre of row
// 2, release 20% down row 4, and cell (1, 4) then holds "K2".
TEST_F(StringGridTest, ARowDraggedByItsNumberEndsOnTheRowWhereTheButtonIsReleased) {
  grid_.SetRowMoving(true);
  std::vector<std::pair<int, int>> moves;
  grid_.OnRowMoved = [&](TStringGrid&, int from, int to) { moves.push_back({from, to}); };
  QWidget* numbers = grid_.verticalHeader()->viewport();
  // Where the pointer is released: the row and how far down inside it.
  struct Case {
    int from;
    int releasedOn;
    double depth;
  } cases[] = {{2, 4, 0.2}, {2, 4, 0.8}, {6, 3, 0.8}, {6, 3, 0.2}, {5, 6, 0.1}, {3, 3, 0.9}};
  for (const Case& c : cases) {
    // Rows 1–8 are refilled with K1..K8 for each case, because the previous case moved them about.
    for (int row = 1; row <= 8; ++row) grid_.SetCells(1, row, "K" + std::to_string(row));
    moves.clear();
    const QRect from = grid_.CellRect(0, c.from);
    const QRect to = grid_.CellRect(0, c.releasedOn);
    const QPoint press = numbers->mapFrom(&grid_, from.center());
    const QPoint release = numbers->mapFrom(
        &grid_, QPoint(to.center().x(), to.top() + static_cast<int>(to.height() * c.depth)));
    PressOn(numbers, Qt::LeftButton, {}, press);
    // The hand travels over the rows between before it lets go.
    const int step = press.y() < release.y() ? 3 : -3;
    for (int y = press.y() + step; (step > 0) ? y < release.y() : y > release.y(); y += step) {
      MoveOver(numbers, QPoint(press.x(), y));
    }
    MoveOver(numbers, release);
    ReleaseOn(numbers, Qt::LeftButton, {}, release);
    const std::string label = std::to_string(c.from) + "->" + std::to_string(c.releasedOn);
    // Releasing on the row it started from must not report any move.
    if (c.from == c.releasedOn) {
      EXPECT_TRUE(moves.empty()) << label;
      continue;
    }
    EXPECT_EQ(grid_.Cells(1, c.releasedOn), "K" + std::to_string(c.from)) << label;
    ASSERT_EQ(moves.size(), 1u) << label;
    // The move is reported exactly once, as (from, to).
    EXPECT_EQ(moves[0], std::make_pair(c.from, c.releasedOn)) << label;
    // View row from-1 must still show grid row from-1. The header's own section order is left
    // unchanged, and only the cells move.
    EXPECT_EQ(grid_.verticalHeader()->logicalIndex(c.from - 1), c.from - 1) << label;
  }
  // A click on a number without travelling moves nothing.
  moves.clear();
  // A press and release at the same point, without moves in between.
  const QPoint click = numbers->mapFrom(&grid_, grid_.CellRect(0, 2).center());
  ClickOn(numbers, Qt::LeftButton, {}, click);
  EXPECT_TRUE(moves.empty());
}

// Two grids of the same name, as in two list windows, with the drag events
// recorded.
class GridDragTest : public StringGridTest {
 protected:
  // Both grids get the same handlers, so the shared records capture which grid was asked, started
  // or dropped on. takes_ is the answer every OnDragOver gives.
  void SetUp() override {
    StringGridTest::SetUp();
    other_.resize(600, 400);
    other_.show();
    for (TStringGrid* grid : {&grid_, &other_}) {
      grid->OnStartDrag = [this](TStringGrid& sender) { started_.push_back(&sender); };
      grid->OnDragOver = [this](TStringGrid& sender, TStringGrid& source, int x, int y, TDragState,
                                bool& accept) {
        // Records the asked grid, the grid being dragged and the point.
        asked_.push_back({&sender, &source, QPoint(x, y)});
        accept = takes_;
      };
      grid->OnEndDrag = [this](TStringGrid& sender, TStringGrid& target, int x, int y) {
        // Stored with the target first, matching Seen::grid. The sender is the grid the drag came
        // from.
        ended_.push_back({&target, &sender, QPoint(x, y)});
      };
      grid->OnMouseDown = [this](TStringGrid&, TMouseButton, Qt::KeyboardModifiers, int, int) {
        // Counts only the presses that reached OnMouseDown. A press that starts a drag does not.
        ++mouseDowns_;
      };
    }
  }

  // Delivers a drag event of the kind a drag over widget produces; returns
  // whether it was accepted.
  static bool Deliver(QWidget* widget, QEvent::Type type, QPoint at, QMimeData* data) {
    // Each event carries a move action, the left button and Alt. It is sent synchronously, and
    // acceptance is read back from the event.
    bool accepted = false;
    if (type == QEvent::Drop) {
      QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::AltModifier);
      QCoreApplication::sendEvent(widget, &drop);
      accepted = drop.isAccepted();
    } else if (type == QEvent::DragEnter) {
      QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::AltModifier);
      QCoreApplication::sendEvent(widget, &enter);
      accepted = enter.isAccepted();
    } else {
      // Any type other than Drop or DragEnter is sent as a drag move.
      QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::AltModifier);
      QCoreApplication::sendEvent(widget, &move);
      accepted = move.isAccepted();
    }
    return accepted;
  }

  struct Seen {
    TStringGrid* grid;  // the grid asked, or the drop's target
    TStringGrid* source;
    QPoint at;
  };
  // Same size and name as grid_, so the two grids differ only as objects.
  TStringGrid other_{15, 2000, "Programmliste"};
  std::vector<TStringGrid*> started_;
  std::vector<Seen> asked_;
  std::vector<Seen> ended_;
  int mouseDowns_ = 0;
  // Flipped by the tests to make OnDragOver refuse or accept.
  bool takes_ = true;
};

// First in the default dmManual mode, where a press selects and reaches OnMouseDown. Then in
// dmAutomatic with Alt held, where a press on a data cell or on a row number starts a drag
// instead.
TEST_F(GridDragTest, APressInAutomaticModeStartsADragAndKeepsTheSelection) {
  grid_.SetSelection({4, 6});
  const QPoint at = grid_.viewport()->mapFrom(&grid_, grid_.CellRect(2, 9).center());
  PressOn(grid_.viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(started_.empty());  // dmManual: the press selects
  EXPECT_EQ(grid_.Selection().Top, 9);
  EXPECT_EQ(mouseDowns_, 1);
  ReleaseOn(grid_.viewport(), Qt::LeftButton, {}, at);

  // The selection is reset before the mode changes, so the drag presses can be seen to leave 4–6
  // untouched.
  grid_.SetSelection({4, 6});
  grid_.SetDragMode(TDragMode::dmAutomatic);
  for (QWidget* area : {grid_.viewport(), grid_.verticalHeader()->viewport()}) {
    const QPoint inArea =
        area->mapFrom(&grid_, grid_.CellRect(area == grid_.viewport() ? 2 : 0, 9).center());
    // Armed before each press that is expected to start a drag.
    EndTheDragLoopOnceItRuns(area);
    PressOn(area, Qt::LeftButton, Qt::AltModifier, inArea);
  }
  // Two drags started, one for each area, and the first came from grid_.
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[0], &grid_);
  EXPECT_EQ(grid_.Selection().Top, 4);
  EXPECT_EQ(grid_.Selection().Bottom, 6);
  EXPECT_EQ(mouseDowns_, 1);  // the drag takes the press
}

// The mode can stay automatic after Alt was let go where no grid heard it
// (a menu, another program): a press without Alt then only selects.
TEST_F(GridDragTest, InAutomaticModeOnlyAPressWithAltDrags) {
  // The modifiers held during the press, and whether that press must start a drag.
  const struct {
    Qt::KeyboardModifiers held;
    bool drags;
  } cases[] = {
      {Qt::NoModifier, false},
      {Qt::ShiftModifier, false},
      {Qt::ControlModifier, false},
      {Qt::AltModifier, true},
      {Qt::AltModifier | Qt::ShiftModifier, true},
  };
  for (const auto& c : cases) {
    // The trace shows the modifier bits as a number, to identify the failing case.
    SCOPED_TRACE(static_cast<int>(c.held));
    started_.clear();
    mouseDowns_ = 0;
    grid_.SetSelection({4, 6});
    grid_.SetDragMode(TDragMode::dmAutomatic);
    const QPoint at = grid_.viewport()->mapFrom(&grid_, grid_.CellRect(2, 9).center());
    // Only armed when a drag is expected, matching the earlier test.
    if (c.drags) EndTheDragLoopOnceItRuns(grid_.viewport());
    PressOn(grid_.viewport(), Qt::LeftButton, c.held, at);
    ReleaseOn(grid_.viewport(), Qt::LeftButton, c.held, at);
    EXPECT_EQ(started_.size(), c.drags ? 1u : 0u);
    // A drag press never reaches OnMouseDown, while a plain press does.
    EXPECT_EQ(mouseDowns_, c.drags ? 0 : 1);
    if (c.drags) {
      EXPECT_EQ(grid_.Selection().Top, 4);
      EXPECT_EQ(grid_.Selection().Bottom, 6);
    } else {
      EXPECT_EQ(grid_.Row(), 9);  // the press selected
    }
    EXPECT_EQ(grid_.DragMode(), TDragMode::dmAutomatic);  // the press leaves the mode alone
  }
}

// A drag is started from grid_, and drag events are then delivered by hand to other_'s viewport.
TEST_F(GridDragTest, TheGridUnderThePointerDecidesAndTheDraggedGridHearsOfTheDrop) {
  grid_.SetDragMode(TDragMode::dmAutomatic);
  EndTheDragLoopOnceItRuns(grid_.viewport());
  PressOn(grid_.viewport(), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
  const QRect cell = other_.CellRect(3, 4);
  const QPoint in = other_.viewport()->mapFrom(&other_, cell.center());

  // A drag from anywhere else is never taken, and its grid is not asked.
  QMimeData text;
  // Text data is not grid row data: the enter is refused and OnDragOver is never called.
  text.setText("Sender");
  EXPECT_FALSE(Deliver(other_.viewport(), QEvent::DragEnter, in, &text));
  EXPECT_TRUE(asked_.empty());

  // Data of a row drag. The asked_ records below show it is tied to grid_ as the source.
  std::unique_ptr<QMimeData> rows(NewRowDragData());
  takes_ = false;
  // A refused enter still asks the grid, so asked_ gets three entries: refused enter, accepted
  // enter and move.
  EXPECT_FALSE(Deliver(other_.viewport(), QEvent::DragEnter, in, rows.get()));
  takes_ = true;
  EXPECT_TRUE(Deliver(other_.viewport(), QEvent::DragEnter, in, rows.get()));
  EXPECT_TRUE(Deliver(other_.viewport(), QEvent::DragMove, in, rows.get()));
  ASSERT_EQ(asked_.size(), 3u);
  EXPECT_EQ(asked_.back().grid, &other_);
  EXPECT_EQ(asked_.back().source, &grid_);
  // The point arrives in viewport coordinates and reaches OnDragOver converted to other_'s grid
  // coordinates.
  EXPECT_EQ(asked_.back().at, cell.center());  // in the target grid's own coordinates

  // The grid is asked again at the drop.
  takes_ = false;
  // A drop asks OnDragOver again, and a refusal there means OnEndDrag is not called.
  EXPECT_FALSE(Deliver(other_.viewport(), QEvent::Drop, in, rows.get()));
  EXPECT_TRUE(ended_.empty());
  takes_ = true;
  // A fresh enter comes before the accepted drop.
  EXPECT_TRUE(Deliver(other_.viewport(), QEvent::DragEnter, in, rows.get()));
  EXPECT_TRUE(Deliver(other_.viewport(), QEvent::Drop, in, rows.get()));
  ASSERT_EQ(ended_.size(), 1u);
  EXPECT_EQ(ended_[0].grid, &other_);
  EXPECT_EQ(ended_[0].source, &grid_);
  int col = 0;
  int row = 0;
  // The drop point is in the target's grid coordinates, so MouseToCell maps it back to row 4.
  other_.MouseToCell(ended_[0].at.x(), ended_[0].at.y(), col, row);
  EXPECT_EQ(row, 4);

  // The drag is over: nothing takes its data any more.
  EXPECT_FALSE(Deliver(other_.viewport(), QEvent::DragEnter, in, rows.get()));
  EXPECT_EQ(ended_.size(), 1u);
}

// Drops land on the header viewports: the vertical header for column 0 and the horizontal header
// for row 0. OnEndDrag's point must map back to that fixed cell.
TEST_F(GridDragTest, TheFixedCellsTakeDropsAtTheirOwnCells) {
  std::unique_ptr<QMimeData> rows(NewRowDragData());
  const std::pair<int, int> cells[] = {{0, 6}, {3, 0}};
  for (const auto& [c, r] : cells) {
    grid_.SetDragMode(TDragMode::dmAutomatic);
    EndTheDragLoopOnceItRuns(grid_.viewport());
    // Each case starts a new drag, because the drop in the previous case ended the last one.
    PressOn(grid_.viewport(), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
    QWidget* header =
        c == 0 ? grid_.verticalHeader()->viewport() : grid_.horizontalHeader()->viewport();
    const QPoint in = header->mapFrom(&grid_, grid_.CellRect(c, r).center());
    EXPECT_TRUE(Deliver(header, QEvent::DragEnter, in, rows.get()));
    EXPECT_TRUE(Deliver(header, QEvent::Drop, in, rows.get()));
    ASSERT_FALSE(ended_.empty());
    int col = -1;
    int row = -1;
    grid_.MouseToCell(ended_.back().at.x(), ended_.back().at.y(), col, row);
    EXPECT_EQ(col, c);
    EXPECT_EQ(row, r);
  }
  // One OnEndDrag for each case.
  EXPECT_EQ(ended_.size(), 2u);
}

// The buttons are built from a name, a parent, a group number and, judging by the checks, whether
// the group allows all buttons up. Pressing a button in a group releases the others in that group
// only.
TEST(SpeedButtonTest, GroupsKeepAtMostOneButtonDown) {
  QWidget panel;
  auto* row = new QHBoxLayout(&panel);
  // Group 1 allows all buttons up, so clicking its down button raises it again.
  TSpeedButton tv("SpeedBtTV", &panel, 1, true);
  TSpeedButton radio("SpeedBtR", &panel, 1, true);
  // Group 2 keeps one button down, so a second click on eng leaves it down.
  TSpeedButton deu("SpeedBtDeu", &panel, 2);
  TSpeedButton eng("SpeedBtEng", &panel, 2);
  // Built without a group, so a click does not leave it down.
  TSpeedButton plain("SpeedBtOpen", &panel);
  for (TSpeedButton* button : {&tv, &radio, &deu, &eng, &plain}) row->addWidget(button);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  tv.SetDown(true);
  deu.SetDown(true);
  ClickOn(&radio);
  EXPECT_TRUE(radio.Down());
  EXPECT_FALSE(tv.Down());
  EXPECT_TRUE(deu.Down());  // other groups are left alone
  ClickOn(&radio);          // AllowAllUp: a down button comes up
  EXPECT_FALSE(radio.Down());
  ClickOn(&eng);
  EXPECT_TRUE(eng.Down());
  EXPECT_FALSE(deu.Down());
  ClickOn(&eng);  // without AllowAllUp one stays down
  EXPECT_TRUE(eng.Down());
  ClickOn(&plain);
  EXPECT_FALSE(plain.Down());
  // Its size stays 25×25 even inside a layout.
  EXPECT_EQ(plain.size(), QSize(25, 25));
}

}  // namespace
