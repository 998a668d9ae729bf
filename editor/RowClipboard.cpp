// The row clipboard: copy, cut, paste and delete of whole rows. The copied
// rows lie in the main window's AblageGrid and nowhere else, so a paste
// inserts the rows last copied whatever was dragged or opened in the
// properties dialog since.
#include "editor/MDIEdit.h"

#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelRows.h"
#include "programlist/MessageCatalogue.h"

#include <QAction>

#include <utility>

QString ClipboardGridName;
int ClipboardFirstRow = 0;
int ClipboardLastRow = 0;
int DragFirstRow = 0;
int DragRowSpan = 0;

void ResetEditUnitValues() {
  PressedColumn = 20;
  ClipboardGridName.clear();
  ClipboardFirstRow = ClipboardLastRow = 0;
  DragFirstRow = DragRowSpan = 0;
}

namespace {

void ShowNotice(int message) {
  const int language = FrameForm->Language;
  Application->MessageBox(programlist::MessageText(language, message),
                          programlist::MessageCaption(language, 1), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void RenumberRearranged(TStringGrid& grid) {
  programlist::RenumberRows(grid.Grid());
  grid.RearrangedRows();
}

bool InsertRowsKeepingChannels(TStringGrid& grid, int at,
                               std::vector<programlist::CellRow> rows) {
  if (programlist::InsertLosesChannels(grid.Grid(), at, rows)) {
    ShowNotice(12);
    return false;
  }
  grid.Grid().InsertRows(at, std::move(rows));
  return true;
}

void CopyRows() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  const std::vector<TEditForm*> windows = FrameForm->ListWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    FrameForm->CurrentEditor = *it;
    FrameForm->Paste1->setEnabled(true);
    (*it)->SpeedBtPaste->setEnabled(true);
    (*it)->Paste2->setEnabled(true);
  }
  TStringGrid* grid = active->VisibleGrid();
  const TGridRect rows = grid->Selection();
  ClipboardGridName = grid->Name();
  ClipboardFirstRow = rows.Top;
  ClipboardLastRow = rows.Bottom;
  programlist::CellGrid& clipboard = FrameForm->AblageGrid->Grid();
  clipboard.RemoveRows(0, clipboard.RowCount());
  clipboard.InsertRows(0, grid->Grid().CopyRows(rows.Top, rows.Bottom - rows.Top + 1));
}

void CutRows() {
  CopyRows();
  DeleteRows();
  if (TEditForm* active = FrameForm->ActiveEditor()) active->Tag = 1;
}

void PasteRows() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  active->Tag = 1;
  TStringGrid* grid = active->VisibleGrid();
  if (grid->Name() != ClipboardGridName) {
    ShowNotice(10);
    return;
  }
  const int count = ClipboardLastRow - ClipboardFirstRow + 1;
  if (InsertRowsKeepingChannels(*grid, grid->Selection().Top,
                                FrameForm->AblageGrid->Grid().CopyRows(0, count))) {
    RenumberRearranged(*grid);
  }
}

void DeleteRows() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  active->Tag = 1;
  TStringGrid* grid = active->VisibleGrid();
  const TGridRect rows = grid->Selection();
  grid->Grid().RemoveRows(rows.Top, rows.Bottom - rows.Top + 1);
  RenumberRearranged(*grid);
}
