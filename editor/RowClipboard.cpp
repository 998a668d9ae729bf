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

#include <algorithm>
#include <string_view>
#include <utility>

// Grid name and the selection's top and bottom rows at the last copy; PasteRows accepts only a
// grid of this name and inserts ClipboardLastRow - ClipboardFirstRow + 1 rows.
QString ClipboardGridName;
int ClipboardFirstRow = 0;
int ClipboardLastRow = 0;
int DragFirstRow = 0;
int DragRowSpan = 0;

// Empties the clipboard's grid name and zeroes its rows and the drag state, besides setting
// PressedColumn.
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

// When the insert would lose channels, notice 12 is shown, the grid is left untouched, and false
// tells the caller to skip renumbering.
bool InsertRowsKeepingChannels(TStringGrid& grid, int at,
                               std::vector<programlist::CellRow> rows) {
  if (programlist::InsertLosesChannels(grid.Grid(), at, rows)) {
    ShowNotice(12);
    return false;
  }
  grid.Grid().InsertRows(at, std::move(rows));
  return true;
}

// Same check, but rows first to first + count - 1 are taken straight from source rather than from
// a vector.
bool InsertRowsKeepingChannels(TStringGrid& grid, int at, const programlist::CellGrid& source,
                               int first, int count) {
  if (programlist::InsertLosesChannels(grid.Grid(), at, source, first, count)) {
    ShowNotice(12);
    return false;
  }
  grid.Grid().InsertRowsOf(at, source, first, count);
  return true;
}

void CopyRows() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  const std::vector<TEditForm*> windows = FrameForm->ListWindows();
  // Enables Paste in the frame menu and in every list window; the reverse walk leaves
  // CurrentEditor on the first window listed.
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
  // Copied cell by cell into the clipboard's own room, which its earlier
  // rows left behind: no row of copies made on the way, and nothing shifted.
  programlist::CellGrid& clipboard = FrameForm->RowClipboardGrid()->Grid();
  const programlist::CellGrid& source = grid->Grid();
  // The clipboard holds at most RowCount rows: selecting rows 3 to 7 copies 5, but a 4-row
  // clipboard takes only 4.
  const int count = std::min(rows.Bottom - rows.Top + 1, clipboard.RowCount());
  const int columns = clipboard.ColCount();
  for (int i = 0; i < count; ++i) {
    for (int col = 0; col < columns; ++col) {
      // Columns the source lacks are stored empty.
      clipboard.AssignCell(col, i,
                           col < source.ColCount() ? std::string_view(source.Cell(col, rows.Top + i))
                                                   : std::string_view());
    }
  }
  // Blanks the rows an earlier, longer copy left below the new ones.
  if (count < clipboard.RowCount()) {
    clipboard.ClearCells(0, columns - 1, count, clipboard.RowCount() - 1);
  }
}

void CutRows() {
  // Copy must come first, while the selection still marks the rows DeleteRows removes.
  CopyRows();
  DeleteRows();
  if (TEditForm* active = FrameForm->ActiveEditor()) active->Tag = 1;
}

void PasteRows() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  active->Tag = 1;
  TStringGrid* grid = active->VisibleGrid();
  // Rows go back only into a grid named like the one they came from; any other grid shows notice
  // 10 and gets nothing.
  if (grid->Name() != ClipboardGridName) {
    ShowNotice(10);
    return;
  }
  // With rows 3 to 7 copied, 5 clipboard rows from row 0 go in at the selection's top row.
  const int count = ClipboardLastRow - ClipboardFirstRow + 1;
  if (InsertRowsKeepingChannels(*grid, grid->Selection().Top,
                                FrameForm->RowClipboardGrid()->Grid(), 0, count)) {
    RenumberRearranged(*grid);
  }
}

void DeleteRows() {
  TEditForm* active = FrameForm->ActiveEditor();
  if (active == nullptr) return;
  active->Tag = 1;
  TStringGrid* grid = active->VisibleGrid();
  const TGridRect rows = grid->Selection();
  // The whole selected block goes, e.g. rows 4 to 6 remove 3 rows, and the rest is renumbered.
  grid->Grid().RemoveRows(rows.Top, rows.Bottom - rows.Top + 1);
  RenumberRearranged(*grid);
}
