// Dragging rows with the Alt key held: the dragging mode of every grid, the
// start of a drag, which grid takes it, and the drop: a move within one grid,
// a copy onto the grid of the same kind in another list window.
#include "editor/MDIEdit.h"

#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"

#include <algorithm>

namespace {

// Every grid of every list window gets the mode, the last window first.
void SetDragModeEverywhere(TDragMode mode) {
  const std::vector<TEditForm*> windows = FrameForm->ListWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    FrameForm->CurrentEditor = *it;
    for (TStringGrid* grid : (*it)->findChildren<TStringGrid*>()) grid->SetDragMode(mode);
  }
}

// The list window a grid belongs to.
TEditForm* WindowOf(QWidget* grid) {
  for (QWidget* widget = grid; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* window = qobject_cast<TEditForm*>(widget)) return window;
  }
  return nullptr;
}

}  // namespace

void TEditForm::ProgrammlisteKeyDown(TStringGrid&, int& key, Qt::KeyboardModifiers shift) {
  // The Alt key's own press counts as a key with Alt held.
  if ((shift & Qt::AltModifier) || key == Qt::Key_Alt) {
    SetDragModeEverywhere(TDragMode::dmAutomatic);
  }
}

void TEditForm::ProgrammlisteKeyUp(TStringGrid&, int& key, Qt::KeyboardModifiers shift) {
  // Letting go of Alt is a key going up without Alt, whatever the platform
  // still reports as held at that moment.
  if (!(shift & Qt::AltModifier) || key == Qt::Key_Alt) SetDragModeEverywhere(TDragMode::dmManual);
}

void TEditForm::R_ProgrammlisteStartDrag(TStringGrid& sender) {
  const TGridRect rows = sender.Selection();
  DragFirstRow = rows.Top;
  DragRowSpan = rows.Bottom - rows.Top;
}

void TEditForm::R_ProgrammlisteDragOver(TStringGrid& sender, TStringGrid& source, int, int,
                                        TDragState, bool& accept) {
  accept = sender.Name() == source.Name();
  if (accept) sender.SetDragCursor(DragRowSpan != 0 ? crMultiDrag : crDrag);
}

void TEditForm::R_ProgrammlisteEndDrag(TStringGrid& sender, TStringGrid& target, int x, int y) {
  int col = -1;
  int row = -1;
  target.MouseToCell(x, y, col, row);
  if (row < 1) return;  // the header row, or no cell: no row to drop onto
  const int count = DragRowSpan + 1;
  int first = row;
  if (&target == &sender) {
    // A block that would run past the last row ends there instead, so no
    // moved row is lost.
    first = std::min(row, target.RowCount() - count);
    target.Grid().MoveRows(DragFirstRow, count, first);
  } else if (!InsertRowsKeepingChannels(target, row, sender.Grid().CopyRows(DragFirstRow, count))) {
    return;
  }
  target.SetSelection({first, first});
  RenumberRearranged(target);
  if (TEditForm* window = WindowOf(&target)) window->Tag = 1;
}
