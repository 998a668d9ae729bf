// Row editing in the list windows: the row clipboard (copy, cut, paste,
// delete), the row move by the number cell, and dragging rows with Alt held,
// within a grid and onto another list window, all driven as the user does.
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "programlist/MessageCatalogue.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/DragLoop.h"
#include "tests/support/WindowInput.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using programlist::colName;

class RowEditing : public EditorFixture {
 protected:
  // Names rows first to last "K<row>" (full channels).
  static void Fill(TStringGrid* grid, int first, int last, const std::string& prefix = "K") {
    for (int row = first; row <= last; ++row) SetChannel(grid, row, prefix + std::to_string(row));
  }
  // The names of rows first to last.
  static std::vector<std::string> Names(const TStringGrid* grid, int first, int last) {
    std::vector<std::string> names;
    for (int row = first; row <= last; ++row) names.push_back(grid->Cells(colName, row));
    return names;
  }
  // Column 0 reads 1 to 1999 from top to bottom.
  static bool Numbered(const TStringGrid* grid) {
    for (int row = 1; row < grid->RowCount(); ++row) {
      if (grid->Cells(0, row) != std::to_string(row)) return false;
    }
    return true;
  }
  static void Select(TStringGrid* grid, int first, int last) { grid->SetSelection({first, last}); }

  // A key going down or up in the focused grid, with the modifiers held.
  static void Key(TStringGrid* grid, QEvent::Type type, int key, Qt::KeyboardModifiers held) {
    if (type == QEvent::KeyPress) {
      KeyDown(grid, key, held);
    } else {
      KeyUp(grid, key, held);
    }
  }
  // Alt goes down in the grid and the mouse is pressed on a row: the drag of
  // the selection starts. The grid has the focus, as the clicks that
  // selected the rows gave it.
  static void StartAltDrag(TStringGrid* grid, int row) {
    grid->setFocus();
    Key(grid, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QWidget* area = grid->viewport();
    const QPoint at = area->mapFrom(grid, grid->CellRect(2, row).center());
    EndTheDragLoopOnceItRuns(area);
    PressOn(area, Qt::LeftButton, Qt::AltModifier, at);
  }
  // The drag enters area of a grid at a grid point and is let go there;
  // returns whether the grid took it. The window system's drag events have
  // no test entry: they go, as it sends them, to the widget under the point.
  static bool DropAt(QWidget* area, const QPoint& inGrid, QWidget* grid) {
    std::unique_ptr<QMimeData> data(NewRowDragData());
    const QPoint at = area->mapFrom(grid, inGrid);
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendEvent(area, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendEvent(area, &move);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendEvent(area, &drop);
    return drop.isAccepted();
  }
  // Drops onto a data row (scrolled into view first).
  static bool DropOnRow(TStringGrid* grid, int row) {
    grid->scrollTo(grid->model()->index(row - 1, 1));
    return DropAt(grid->viewport(), grid->CellRect(2, row).center(), grid);
  }
};

// --- row clipboard -----------------------------------------------------------

TEST_F(RowEditing, CopyAndPasteInsertAboveTheSelectionAndPushOutEmptySlots) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 20);
  Select(grid, 5, 7);
  Trigger("Copy1");
  EXPECT_EQ(window->Tag, 0);  // a copy changes nothing
  EXPECT_EQ(ClipboardGridName, "Programmliste");
  EXPECT_EQ(ClipboardFirstRow, 5);
  EXPECT_EQ(ClipboardLastRow, 7);
  Select(grid, 10, 10);
  Trigger("Paste1");
  EXPECT_EQ(Names(grid, 9, 14), (std::vector<std::string>{"K9", "K5", "K6", "K7", "K10", "K11"}));
  EXPECT_EQ(grid->Cells(colName, 23), "K20");
  EXPECT_EQ(grid->Cells(colName, 24), "");
  EXPECT_EQ(grid->Cells(14, 11), "Paket A");  // whole rows
  EXPECT_TRUE(Numbered(grid));
  EXPECT_EQ(grid->Selection().Top, 10);  // the selection stays
  EXPECT_EQ(window->Tag, 1);

  // A paste always inserts as many rows as were last copied.
  Select(grid, 2, 2);
  Trigger("Delete1");
  Select(grid, 1, 1);
  Click(window, "SpeedBtPaste");
  EXPECT_EQ(Names(grid, 1, 4), (std::vector<std::string>{"K5", "K6", "K7", "K1"}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RowEditing, PasteIsAvailableInTheWindowsOpenAtTheFirstCopy) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  for (TEditForm* window : {first, second}) {
    EXPECT_FALSE(window->SpeedBtPaste->isEnabled());
    EXPECT_FALSE(window->Paste2->isEnabled());
  }
  EXPECT_FALSE(FrameForm->Paste1->isEnabled());
  Click(second, "SpeedBtCopy");
  EXPECT_TRUE(FrameForm->Paste1->isEnabled());
  for (TEditForm* window : {first, second}) {
    EXPECT_TRUE(window->SpeedBtPaste->isEnabled());
    EXPECT_TRUE(window->Paste2->isEnabled());
  }
  EXPECT_EQ(FrameForm->CurrentEditor, FrameForm->ListWindows().front());
  TEditForm* later = NewList();
  EXPECT_FALSE(later->SpeedBtPaste->isEnabled());
  EXPECT_FALSE(later->Paste2->isEnabled());
}

TEST_F(RowEditing, CutIsCopyAndDeleteAndDeletingEverythingLeavesANumberedEmptyList) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 6);
  Select(grid, 2, 3);
  ChooseFromContextMenu(grid, 2, window->Cut2);
  EXPECT_EQ(Names(grid, 1, 5), (std::vector<std::string>{"K1", "K4", "K5", "K6", ""}));
  EXPECT_EQ(window->Tag, 1);
  Select(grid, 5, 5);
  ChooseFromContextMenu(grid, 5, window->Paste2);
  EXPECT_EQ(Names(grid, 4, 7), (std::vector<std::string>{"K6", "K2", "K3", ""}));

  SetChannel(grid, 1999, "Letzter");
  Select(grid, 1, 1999);
  Click(window, "SpeedBtDelete");
  EXPECT_EQ(Names(grid, 1, 1), std::vector<std::string>{""});
  for (int row = 1; row <= 1999; ++row) ASSERT_EQ(grid->Cells(colName, row), "") << row;
  EXPECT_TRUE(Numbered(grid));
}

TEST_F(RowEditing, TVRowsNeverGoIntoTheRadioGridButIntoAnotherWindowsTVGrid) {
  TEditForm* source = NewList();
  Fill(source->Programmliste, 1, 3);
  Select(source->Programmliste, 2, 3);
  Trigger("Copy1");
  FrameForm->RadioClick(nullptr);
  Trigger("Paste1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, programlist::MessageText(1, 10));
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(source->R_Programmliste->Cells(colName, 1), "");
  EXPECT_EQ(source->Tag, 1);  // marked all the same

  TEditForm* target = NewList();
  Fill(target->Programmliste, 1, 2, "T");
  Select(target->Programmliste, 2, 2);
  Trigger("Paste1");
  EXPECT_EQ(Names(target->Programmliste, 1, 4), (std::vector<std::string>{"T1", "K2", "K3", "T2"}));
  EXPECT_EQ(Boxes().size(), 1u);
}

// Nothing falls off the end: a paste that would push a channel past row 1999
// is refused in the user's language, while empty slots may still go.
TEST_F(RowEditing, APasteThatWouldPushAChannelOffTheEndIsRefused) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 1);
  Select(grid, 1, 2);  // a channel and an empty slot
  Trigger("Copy1");
  Select(grid, 1999, 1999);
  Trigger("Paste1");  // the empty slot may fall off the end
  EXPECT_EQ(grid->Cells(colName, 1999), "K1");
  EXPECT_TRUE(Boxes().empty());

  SetChannel(grid, 2, "K2");
  Select(grid, 1, 2);
  Trigger("Copy1");
  window->Tag = 0;
  for (int at : {1999, 1998}) {  // K2 would land past the end; K1 would be pushed out
    app_.ClearRecords();
    Select(grid, at, at);
    Trigger("Paste1");
    ASSERT_EQ(Boxes().size(), 1u) << at;
    EXPECT_EQ(Boxes()[0].Text, programlist::MessageText(1, 12));
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(Names(grid, 1998, 1999), (std::vector<std::string>{"", "K1"}));
    EXPECT_EQ(window->Tag, 1);
  }

  Fill(grid, 3, 1998);  // every row holds a channel now
  FrameForm->Language = 2;
  app_.ClearRecords();
  Select(grid, 10, 10);
  Trigger("Paste1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, programlist::MessageText(2, 12));
  EXPECT_EQ(Boxes()[0].Caption, "Info");
  EXPECT_EQ(grid->Cells(colName, 10), "K10");
  EXPECT_EQ(grid->Cells(colName, 1999), "K1");
}

// --- the row move by the number cell ------------------------------------------

TEST_F(RowEditing, ARowDraggedByItsNumberLandsWhereReleasedRenumberedAndMarked) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 5);
  QWidget* numbers = grid->verticalHeader()->viewport();
  const QPoint from = numbers->mapFrom(grid, grid->CellRect(0, 2).center());
  const QRect target = grid->CellRect(0, 4);
  const QPoint to = numbers->mapFrom(grid, QPoint(target.center().x(), target.top() + 2));
  PressOn(numbers, Qt::LeftButton, {}, from);
  for (int y = from.y(); y <= to.y(); y += 4) MoveOver(numbers, QPoint(from.x(), y));
  MoveOver(numbers, to);
  ReleaseOn(numbers, Qt::LeftButton, {}, to);
  EXPECT_EQ(Names(grid, 1, 5), (std::vector<std::string>{"K1", "K3", "K4", "K2", "K5"}));
  EXPECT_TRUE(Numbered(grid));
  EXPECT_EQ(window->Tag, 1);
}

// --- dragging with Alt -------------------------------------------------------------

TEST_F(RowEditing, AltSwitchesEveryGridOfEveryWindowToDraggingAndBack) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  auto modes = [&] {
    std::vector<TDragMode> all;
    for (TEditForm* window : {first, second}) {
      for (TStringGrid* grid : {window->Programmliste, window->R_Programmliste})
        all.push_back(grid->DragMode());
    }
    return all;
  };
  const std::vector<TDragMode> manual(4, TDragMode::dmManual);
  const std::vector<TDragMode> automatic(4, TDragMode::dmAutomatic);
  Key(second->Programmliste, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(modes(), manual);
  Key(second->Programmliste, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_EQ(modes(), automatic);
  EXPECT_EQ(FrameForm->CurrentEditor, FrameForm->ListWindows().front());
  Key(second->Programmliste, QEvent::KeyRelease, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(modes(), automatic);  // Alt still held
  Key(second->Programmliste, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_EQ(modes(), manual);
  Key(second->Programmliste, QEvent::KeyPress, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(modes(), automatic);
  Key(second->Programmliste, QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(modes(), manual);
}

TEST_F(RowEditing, DraggingRowsWithinAGridMovesThemToTheDropRow) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  struct Case {
    int first, last, dropRow;
    std::vector<std::string> rows4to13;
    int selected;
  } cases[] = {
      {5, 7, 10, {"K4", "K8", "K9", "K10", "K11", "K12", "K5", "K6", "K7", "K13"}, 10},
      {5, 7, 6, {"K4", "K8", "K5", "K6", "K7", "K9", "K10", "K11", "K12", "K13"}, 6},
      {10, 12, 5, {"K4", "K10", "K11", "K12", "K5", "K6", "K7", "K8", "K9", "K13"}, 5},
      {6, 6, 6, {"K4", "K5", "K6", "K7", "K8", "K9", "K10", "K11", "K12", "K13"}, 6},
  };
  for (const Case& c : cases) {
    Fill(grid, 1, 20);
    window->Tag = 0;
    Select(grid, c.first, c.last);
    StartAltDrag(grid, c.first);
    EXPECT_EQ(DragFirstRow, c.first);
    EXPECT_EQ(DragRowSpan, c.last - c.first);
    EXPECT_TRUE(DropOnRow(grid, c.dropRow));
    EXPECT_EQ(Names(grid, 4, 13), c.rows4to13) << c.first << "-" << c.last << " on " << c.dropRow;
    EXPECT_EQ(grid->Selection().Top, c.selected);
    EXPECT_EQ(grid->Selection().Bottom, c.selected);
    EXPECT_TRUE(Numbered(grid));
    EXPECT_EQ(window->Tag, 1);
  }
  EXPECT_TRUE(Boxes().empty());
}

// Alt+D opens the File menu, which takes the keys that follow: the grid
// never hears Alt go up, so the dragging mode stays on. A plain click after
// Escape must still only select.
TEST_F(RowEditing, AClickAfterAMenuOpenedWithAltOnlySelects) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 8);
  SetChannel(grid, 1, "Das Erste");
  window->Tag = 0;
  ASSERT_TRUE(QTest::qWaitForWindowActive(FrameForm));
  grid->setFocus();
  QWidget* area = grid->viewport();
  auto click = [&](int row) {
    const QPoint at = area->mapFrom(grid, grid->CellRect(2, row).center());
    EndTheDragLoopOnceItRuns(area);  // a faulty drag must not hang the test
    ClickOn(area, Qt::LeftButton, {}, at);
    ProcessEvents();
  };
  click(1);
  EXPECT_EQ(grid->Row(), 1);
  KeyDown(grid, Qt::Key_Alt);
  KeyDown(grid, Qt::Key_D, Qt::AltModifier, "d");
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  QWidget* menu = QApplication::activePopupWidget();
  EXPECT_EQ(menu, static_cast<QWidget*>(FrameForm->File1));
  KeyUp(menu, Qt::Key_D, Qt::AltModifier, "d");
  KeyUp(menu, Qt::Key_Alt, Qt::AltModifier);
  PressKey(menu, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(grid->DragMode(), TDragMode::dmAutomatic);  // as the grid last heard
  click(6);
  EXPECT_EQ(Names(grid, 1, 6),
            (std::vector<std::string>{"Das Erste", "K2", "K3", "K4", "K5", "K6"}));
  EXPECT_EQ(grid->Selection().Top, 6);
  EXPECT_EQ(grid->Selection().Bottom, 6);
  EXPECT_EQ(window->Tag, 0);
  EXPECT_TRUE(Boxes().empty());
}

// A block moved within its grid that would run past the last row ends there.
TEST_F(RowEditing, AMovedBlockStopsAtTheLastRowAndLosesNothing) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 1999);
  Select(grid, 3, 4);
  StartAltDrag(grid, 3);
  EXPECT_TRUE(DropOnRow(grid, 1999));
  EXPECT_EQ(Names(grid, 1996, 1999), (std::vector<std::string>{"K1998", "K1999", "K3", "K4"}));
  EXPECT_EQ(Names(grid, 3, 3), std::vector<std::string>{"K5"});
  EXPECT_EQ(grid->Selection().Top, 1998);
  EXPECT_TRUE(Numbered(grid));
}

TEST_F(RowEditing, DroppingOnAnotherWindowCopiesIntoItsGridOfTheSameKindOnly) {
  TEditForm* target = NewList();
  TEditForm* source = NewList();
  Fill(source->Programmliste, 1, 10, "S");
  Fill(target->Programmliste, 1, 10, "T");
  Fill(source->R_Programmliste, 1, 3, "R");
  // A radio grid never takes TV rows.
  FrameForm->MDIClient->setActiveSubWindow(target);
  FrameForm->RadioClick(nullptr);
  FrameForm->MDIClient->setActiveSubWindow(source);
  Select(source->Programmliste, 4, 5);
  StartAltDrag(source->Programmliste, 4);
  EXPECT_FALSE(DropOnRow(target->R_Programmliste, 3));
  // The TV grid takes them, showing the cursor of several rows.
  FrameForm->MDIClient->setActiveSubWindow(target);
  FrameForm->TVClick(nullptr);
  EXPECT_TRUE(DropOnRow(target->Programmliste, 3));
  EXPECT_EQ(target->Programmliste->DragCursor(), crMultiDrag);
  EXPECT_EQ(Names(target->Programmliste, 1, 6),
            (std::vector<std::string>{"T1", "T2", "S4", "S5", "T3", "T4"}));
  EXPECT_EQ(Names(source->Programmliste, 3, 6), (std::vector<std::string>{"S3", "S4", "S5", "S6"}));
  EXPECT_EQ(target->Programmliste->Selection().Top, 3);
  EXPECT_EQ(target->Tag, 1);
  EXPECT_EQ(source->Tag, 0);
  EXPECT_TRUE(Numbered(target->Programmliste));
  EXPECT_EQ(target->R_Programmliste->Cells(colName, 3), "");

  // A single radio row shows the single-row cursor.
  FrameForm->MDIClient->setActiveSubWindow(source);
  FrameForm->RadioClick(nullptr);
  Select(source->R_Programmliste, 2, 2);
  StartAltDrag(source->R_Programmliste, 2);
  EXPECT_TRUE(DropOnRow(source->R_Programmliste, 1));
  EXPECT_EQ(source->R_Programmliste->DragCursor(), crDrag);
  EXPECT_EQ(Names(source->R_Programmliste, 1, 3), (std::vector<std::string>{"R2", "R1", "R3"}));
}

TEST_F(RowEditing, ADropThatWouldPushAChannelOutOfAFullWindowIsRefused) {
  TEditForm* target = NewList();
  TEditForm* source = NewList();
  Fill(source->Programmliste, 1, 2, "S");
  Fill(target->Programmliste, 1, 1999, "T");
  Select(source->Programmliste, 1, 2);
  StartAltDrag(source->Programmliste, 1);
  DropOnRow(target->Programmliste, 5);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, programlist::MessageText(1, 12));
  EXPECT_EQ(Names(target->Programmliste, 4, 6), (std::vector<std::string>{"T4", "T5", "T6"}));
  EXPECT_EQ(target->Programmliste->Cells(colName, 1999), "T1999");
  EXPECT_EQ(target->Tag, 0);
}

TEST_F(RowEditing, ADropOnTheHeaderRowChangesNothing) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Fill(grid, 1, 5);
  Select(grid, 2, 3);
  StartAltDrag(grid, 2);
  QWidget* headers = grid->horizontalHeader()->viewport();
  EXPECT_TRUE(DropAt(headers, grid->CellRect(2, 0).center(), grid));
  EXPECT_EQ(Names(grid, 1, 5), (std::vector<std::string>{"K1", "K2", "K3", "K4", "K5"}));
  EXPECT_EQ(grid->Cells(colName, 0), "Programmname");
  EXPECT_EQ(grid->Selection().Top, 2);
  EXPECT_EQ(window->Tag, 0);
}

// The row clipboard, the drag and the properties dialog keep their rows
// apart: a paste after a drag inserts the rows last copied.
TEST_F(RowEditing, APasteAfterADragInsertsTheRowsLastCopied) {
  TEditForm* target = NewList();
  TEditForm* source = NewList();
  Fill(source->Programmliste, 1, 10, "S");
  Select(source->Programmliste, 1, 2);
  Trigger("Copy1");
  Select(source->Programmliste, 6, 8);
  StartAltDrag(source->Programmliste, 6);
  EXPECT_TRUE(DropOnRow(source->Programmliste, 9));  // a move within the grid
  StartAltDrag(source->Programmliste, 9);
  EXPECT_TRUE(DropOnRow(target->Programmliste, 1));  // a copy into the other window
  FrameForm->MDIClient->setActiveSubWindow(target);
  Select(target->Programmliste, 1, 1);
  Trigger("Paste1");
  EXPECT_EQ(Names(target->Programmliste, 1, 3), (std::vector<std::string>{"S1", "S2", "S6"}));
}

}  // namespace
