// What editing rows costs in a full list window (1999 TV channels): cutting
// 500 rows and pasting them back at row 1, and dragging a block of 100 rows
// within the grid, each as the first edit of a freshly opened window and
// until the window has been painted again. Each is set against opening the
// same list in a new window (goal: at most half of it).
#include "EditorBench.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

namespace {

void CutAndPaste(TEditForm* window) {
  TStringGrid* grid = window->Programmliste;
  grid->SetSelection({1000, 1499});
  CutRows();
  Paint(window);
  grid->SetSelection({1, 1});
  PasteRows();
  Paint(window);
}

// The drag as the user makes it: a press with the grid in dragging mode,
// then the drag entering the grid and let go over row to.
void DragRows(TStringGrid* grid, int first, int last, int to) {
  grid->SetSelection({first, last});
  grid->SetDragMode(TDragMode::dmAutomatic);
  QWidget* area = grid->viewport();
  const QPoint from = area->mapFrom(grid, grid->CellRect(2, first).center());
  QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::sendEvent(area, &press);
  std::unique_ptr<QMimeData> data(NewRowDragData());
  const QPoint at = area->mapFrom(grid, grid->CellRect(2, to).center());
  QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::sendEvent(area, &enter);
  QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::sendEvent(area, &drop);
}

// The block moves down past 19 rows.
void DragFirst100Rows(TEditForm* window) {
  TStringGrid* grid = window->Programmliste;
  DragRows(grid, 1, 100, 20);
  Paint(window);
}

const bool cutRatio = RegisterRatio(
    "cut 500 rows and paste them at row 1, first edit of a fresh window / open in list window",
    OnFreshWindow(CutAndPaste), TimedOpen, 0.5);
const bool dragRatio =
    RegisterRatio("drag-move 100 rows, first edit of a fresh window / open in list window",
                  OnFreshWindow(DragFirst100Rows), TimedOpen, 0.5);

}  // namespace
