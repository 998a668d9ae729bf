// MDIEdit: the list window, one open program list in an MDI child of the main
// window: the TV grid Programmliste and the radio grid R_Programmliste (one
// of them shown), a row of tool buttons, a context menu and the modified flag.
//
// The window draws its cells in the list's colours, turns a click on a
// column header into a sort, shows the list's statistics and asks before a
// modified list is closed. Closing frees the window. Its entry in the main
// window's window menu is found by its MenuCaption alone.
#pragma once

#include "printing/PrintedList.h"
#include "programlist/CellGrid.h"

#include <QMdiSubWindow>
#include <QString>

#include <string>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QPainter;
class TSpeedButton;
class TStringGrid;
struct TGridDrawState;
enum class TDragState;
enum class TMouseButton;

// What closing does with the window.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TEditForm : public QMdiSubWindow, public TPrintedList {
  Q_OBJECT

 public:
  // Builds the window in the main window's MDI area, shown maximised and
  // active; runs FormCreate. ListFileName and MenuCaption start empty.
  explicit TEditForm(QWidget* owner = nullptr);
  ~TEditForm() override;

  // --- components ---------------------------------------------------------
  TStringGrid* Programmliste;    // TV grid, shown at start
  TStringGrid* R_Programmliste;  // radio grid, hidden at start
  QFrame* Panel1;                // tool-button bar, top
  QFrame* ControlBar1;           // empty bar, bottom
  QMenu* PopupMenu1;
  QAction *Cut2, *Copy2, *Paste2, *Delete2;
  TSpeedButton *SpeedBtOpen, *SpeedBtSave, *SpeedBtPrint, *SpeedBtCopy, *SpeedBtPaste, *SpeedBtCut,
      *SpeedBtDelete, *SpeedBtTV, *SpeedBtR, *SpeedBtDeu, *SpeedBtEng, *SpeedBtNSuche,
      *SpeedBtFSuche, *SpeedBtSTB, *SpBtStatistik;

  // --- fields -------------------------------------------------------------
  QString ListFileName;  // path of the list file; "" for a new list
  int PrintRow = 0;      // next row a running report prints
  QString MenuCaption;   // caption of this window's window-menu entry
  int ColumnView = 1;    // 1 all columns, 2 standard columns
  int ListKind = 1;      // 1 TV grid shown, 2 radio grid shown
  int Tag = 0;           // modified flag: 1 once the list was changed

  // The window caption (its title).
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  // The grid now shown (Programmliste for ListKind 1, else R_Programmliste).
  TStringGrid* VisibleGrid() const;

  // --- event handlers -----------------------------------------------------
  void FormCreate(QObject* sender = nullptr);
  void FormActivate(QObject* sender = nullptr);
  void FormCloseQuery(QObject* sender, bool& canClose);
  void FormClose(QObject* sender, TCloseAction& action);
  void ProgrammlisteDrawCell(TStringGrid& sender, QPainter& canvas, int col, int row,
                             const QRect& rect, TGridDrawState state);
  void R_ProgrammlisteDrawCell(TStringGrid& sender, QPainter& canvas, int col, int row,
                               const QRect& rect, TGridDrawState state);
  void ProgrammlisteDblClick(TStringGrid& sender);
  void R_ProgrammlisteDblClick(TStringGrid& sender);
  void R_ProgrammlisteMouseDown(TStringGrid& sender, TMouseButton button,
                                Qt::KeyboardModifiers shift, int x, int y);
  void R_ProgrammlisteMouseUp(TStringGrid& sender, TMouseButton button, Qt::KeyboardModifiers shift,
                              int x, int y);
  void ProgrammlisteRowMoved(TStringGrid& sender, int fromIndex, int toIndex);
  void R_ProgrammlisteRowMoved(TStringGrid& sender, int fromIndex, int toIndex);
  // Dragging rows with Alt held (RowDragging.cpp), on both grids.
  void ProgrammlisteKeyDown(TStringGrid& sender, int& key, Qt::KeyboardModifiers shift);
  void ProgrammlisteKeyUp(TStringGrid& sender, int& key, Qt::KeyboardModifiers shift);
  void R_ProgrammlisteStartDrag(TStringGrid& sender);
  void R_ProgrammlisteDragOver(TStringGrid& sender, TStringGrid& source, int x, int y,
                               TDragState state, bool& accept);
  void R_ProgrammlisteEndDrag(TStringGrid& sender, TStringGrid& target, int x, int y);
  void SpBtStatistikClick(QObject* sender = nullptr);
  void SpeedBtPrintClick(QObject* sender = nullptr);
  void SpeedBtDeuClick(QObject* sender = nullptr);
  void SpeedBtEngClick(QObject* sender = nullptr);
  void SpeedBtOpenClick(QObject* sender = nullptr);
  void SpeedBtSaveClick(QObject* sender = nullptr);
  void SpeedBtTVClick(QObject* sender = nullptr);
  void SpeedBtRClick(QObject* sender = nullptr);
  void SpeedBtNSucheClick(QObject* sender = nullptr);
  void SpeedBtFSucheClick(QObject* sender = nullptr);
  void SpeedBtSTBClick(QObject* sender = nullptr);
  void SpeedBtCopyClick(QObject* sender = nullptr);
  void Copy2Click(QObject* sender = nullptr);
  void SpeedBtCutClick(QObject* sender = nullptr);
  void Cut2Click(QObject* sender = nullptr);
  void SpeedBtPasteClick(QObject* sender = nullptr);
  void Paste2Click(QObject* sender = nullptr);
  void SpeedBtDeleteClick(QObject* sender = nullptr);
  void Delete2Click(QObject* sender = nullptr);

  // Makes sure the window keeps its system menu (close, minimise and
  // maximise buttons) after its state changed.
  void RefreshSystemMenu();

  // The statistics text of this window's two grids (what SpBtStatistikClick shows).
  std::string StatisticsText() const;

  // Fills the properties dialog from the current row of the active list
  // window's visible grid (not necessarily this window's).
  void FillPropertiesDialog();

  // --- what printing reads (EditFormPrinting.cpp) --------------------------
  const TStringGrid& PrintedGrid() const override;
  const TStringGrid& HeadingGrid() const override;
  QString PrintedCaption() const override;
  int& PrintRowField() override;
  int PrintLanguage() const override;

  // The size the window takes when it is not maximised: the standard view's
  // columns and twenty rows, with the tool buttons, the bottom bar, the frame
  // and the title bar (WindowPlacement.cpp).
  QSize NormalSize() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Restored from maximised or minimised: FitIntoArea.
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Shown for the first time: its grid takes the keys.
  void showEvent(QShowEvent* event) override;
  // A press on a tool button of a window behind makes that window the
  // active one first (the buttons take no focus, which would).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateToolButtons();
  // Both grids, children of the window's body so they take its font.
  void CreateGrids(QWidget* body);
  void CreatePopupMenu();
  // Fully inside the main window's area, and NormalSize where the area has room.
  void FitIntoArea();

  bool shownBefore_ = false;
};

// Column whose header cell is drawn pressed; 20 = none. Shared by all grids.
extern int PressedColumn;

// The row clipboard (RowClipboard.cpp): the name of the grid the rows were
// copied from and the range copied; the copies themselves lie in the main
// window's AblageGrid, which holds nothing else.
extern QString ClipboardGridName;
extern int ClipboardFirstRow;
extern int ClipboardLastRow;
// The rows being dragged: the first one and how many follow it.
extern int DragFirstRow;
extern int DragRowSpan;
// Puts the unit values above back to their start values (a test).
void ResetEditUnitValues();

// The row commands, on the selected rows of the active list window's visible
// grid; nothing without a list window. Copy fills the row clipboard and makes
// paste available in every open list window; paste inserts the rows last
// copied above the selection, only into a grid of the kind they came from
// (message 10 otherwise). Cut, paste (also a refused one) and delete mark the
// window as changed.
void CopyRows();
void CutRows();
void PasteRows();
void DeleteRows();

// Inserts rows into a list grid at row at, unless that would push a channel
// off its end: then message 12 says so and the grid stays as it is. Returns
// whether the rows went in.
bool InsertRowsKeepingChannels(TStringGrid& grid, int at,
                               std::vector<programlist::CellRow> rows);
// The same with count rows of source from its row first on, copied straight
// from there.
bool InsertRowsKeepingChannels(TStringGrid& grid, int at, const programlist::CellGrid& source,
                               int first, int count);
// Numbers a list grid's rows again after they changed order, and tells
// whoever holds on to one of its rows.
void RenumberRearranged(TStringGrid& grid);

// Loads a program list file into a list window just created: file name,
// caption (the part after the last '/'), grid headers of the language, the
// list itself; maximises the main window. Returns false when the user
// stopped the read: the window then holds no list and the main window is
// left as it was, for the caller to remove the window.
bool LoadListFile(TEditForm* window, const QString& path);

// Draws text in rect, the brush filling the whole rect: alignment 0 left + 2,
// 1 right - 2, anything else centred; always vertically centred.
void DrawCellText(QPainter& canvas, const std::string& text, const QRect& rect, int alignment);

// Drops the laid-out cell texts DrawCellText keeps (a cold start, as after
// the program's start).
void ForgetLaidOutCellTexts();

// The file name part of a path: what follows its last '/'.
QString FileNamePart(const QString& path);
