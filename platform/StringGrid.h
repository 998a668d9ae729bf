// StringGrid: the channel grid of a list window, a string grid as the forms
// know it, on a Qt table view.
//
// The cells live once, in a programlist::CellGrid that the core reads into and
// writes from; the view shows them through a table model that reads the cells
// on demand, so nothing is copied and no per-cell item exists. Grid row 0 and
// grid column 0 are the fixed cells: they are drawn by the two header views
// and stay in place while the data scrolls. Grid coordinates (col, row) used
// here always count the fixed cells, as the forms do: data starts at (1, 1).
//
// Changing a cell only schedules a repaint, so a bulk change costs no more
// than the change itself. Owner drawing: when OnDrawCell is set it is called
// for every cell painted, fixed cells included, with a painter clipped to the
// cell's rectangle; it paints the whole cell, so the grid's own painting of
// the cell (its text on the normal colours) is left out then.
//
// The selection is always a range of whole data rows (top to bottom), at
// least the current row.
//
// Row moving: a row dragged by its number cell ends at the row under the
// pointer where the button is released. Dragging: in dmAutomatic a left press
// with Alt held anywhere on the grid starts dragging the grid at once
// (OnStartDrag); a press without Alt selects as in dmManual. The
// grid under the pointer decides with OnDragOver whether it takes the drop,
// and the dragged grid hears of the drop with OnEndDrag once the drag is over.
#pragma once

#include "programlist/CellGrid.h"

#include <QTableView>

#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QPainter;
class TFixedHeader;
class TStringGridModel;

// What the grid tells a cell painter about the cell.
struct TGridDrawState {
  bool Selected = false;  // the cell lies in the selection (data cells only)
  bool Focused = false;   // the cell is in the current row and the grid has the focus
  bool Fixed = false;     // header row or row-number column
};

// A range of selected whole rows, grid rows.
struct TGridRect {
  int Top = 1;
  int Bottom = 1;
};

enum class TDragMode { dmManual, dmAutomatic };
// Where a drag stands when OnDragOver is asked.
enum class TDragState { dsDragEnter, dsDragMove };
// The drag cursors a grid can show while it takes a drop (the numbers are
// the forms' cursor constants).
enum TCursor : int { crDrag = -12, crMultiDrag = -16 };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  // A grid of colCount x rowCount cells, fixed row 0 and fixed column 0, named
  // name (also its objectName).
  TStringGrid(int colCount, int rowCount, const QString& name, QWidget* parent = nullptr);
  ~TStringGrid() override;

  int ColCount() const { return cells_.ColCount(); }
  int RowCount() const { return cells_.RowCount(); }
  QString Name() const { return objectName(); }

  // The text of a cell (bytes); col and row inside the grid.
  const std::string& Cells(int col, int row) const { return cells_.Cell(col, row); }
  // Replaces a cell's text and schedules the repaint of what shows it.
  void SetCells(int col, int row, std::string text);

  // The cells themselves, for the core's reader and writer. Call Refresh()
  // after changing them directly.
  programlist::CellGrid& Grid() { return cells_; }
  const programlist::CellGrid& Grid() const { return cells_; }
  // Repaints every cell, after a bulk change through Grid().
  void Refresh();
  // After rows were inserted, removed, moved or sorted, or the whole list was
  // replaced, through Grid(): repaints every cell and emits RowsRearranged,
  // so whoever holds on to a row number of this grid knows it may now name
  // another channel. The grid's own row move by the number cell does it too.
  void RearrangedRows();

  // Column width in pixels; 0 hides the column (its cells stay).
  int ColWidths(int col) const { return colWidths_[static_cast<size_t>(col)]; }
  void SetColWidths(int col, int width);
  // Height of every row in pixels.
  int DefaultRowHeight() const;

  // The selected rows. Setting moves the current row to top and scrolls it
  // into view; rows are clamped to the data rows.
  TGridRect Selection() const;
  void SetSelection(TGridRect rows);
  // Selects rows as SetSelection does, but leaves the grid where it is
  // scrolled, even when the rows lie out of view.
  void SelectInPlace(TGridRect rows);
  // Current row (grid row, >= 1); setting selects that single row.
  int Row() const;
  void SetRow(int row);
  // First data row in view; setting scrolls.
  int TopRow() const;
  void SetTopRow(int row);
  // Number of data rows fully in view.
  int VisibleRowCount() const;

  // Drag mode: dmAutomatic lets a left mouse press with Alt held start
  // dragging the grid instead of selecting or moving a row; the selection
  // stays as it was.
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode mode) { dragMode_ = mode; }
  // The cursor shown while this grid takes a drop; crDrag at start.
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }
  // Starts dragging this grid: OnStartDrag, then the drag until the button
  // is released. A drop that lands while it runs reaches OnEndDrag after it.
  void BeginDrag();

  // Row moving: dragging a row-number cell moves that row; off by default.
  void SetRowMoving(bool on);

  // The cell under a point given in the grid's own coordinates; col and row
  // are -1 where the point hits no cell.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // The rectangle of a cell in the grid's own coordinates (empty when the
  // cell is not in view).
  QRect CellRect(int col, int row) const;
  // Repaints one cell.
  void InvalidateCell(int col, int row);

  // Events of the grid, each given the grid as sender. x and y are in the
  // grid's own coordinates. Every handler but OnDrawCell runs inside the
  // application's exception display (TApplication::HandleEvent), as the
  // handlers bound by EventBinding do: an exception is shown and the grid
  // goes on. OnDrawCell runs as it is: a paint must not open a message box.
  std::function<void(TStringGrid& sender, QPainter& canvas, int col, int row, const QRect& rect,
                     TGridDrawState state)>
      OnDrawCell;
  std::function<void(TStringGrid& sender)> OnDblClick;
  std::function<void(TStringGrid& sender, TMouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y)>
      OnMouseDown;
  std::function<void(TStringGrid& sender, TMouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y)>
      OnMouseUp;
  std::function<void(TStringGrid& sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  std::function<void(TStringGrid& sender, int& key, Qt::KeyboardModifiers shift)> OnKeyUp;
  // A row was moved by its row-number cell from fromIndex to toIndex (grid rows).
  std::function<void(TStringGrid& sender, int fromIndex, int toIndex)> OnRowMoved;
  // A drag of this grid starts.
  std::function<void(TStringGrid& sender)> OnStartDrag;
  // The dragged grid source is over this grid at (x, y): set accept to take
  // the drop there. Without a handler nothing is taken.
  std::function<void(TStringGrid& sender, TStringGrid& source, int x, int y, TDragState state,
                     bool& accept)>
      OnDragOver;
  // The drag of this grid ended with a drop on target at (x, y), in the
  // target's coordinates. A drag cancelled or released where nothing takes it
  // ends without a call.
  std::function<void(TStringGrid& sender, TStringGrid& target, int x, int y)> OnEndDrag;

  // Paints one cell as the grid would (used by the header views and the
  // delegate); public so the views can call it.
  void PaintCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state);

 signals:
  // Rows changed places or the list was replaced (see RearrangedRows).
  void RowsRearranged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Typing letters does not jump to a matching row: a string grid has no
  // such search.
  void keyboardSearch(const QString&) override {}
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class TFixedHeader;  // ends the row move by the number cell
  void DefaultPaint(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state);
  bool HandleMouse(QObject* watched, QEvent* event);
  // The drag events of the header rows and columns, as the grid's own.
  bool HandleHeaderDrag(QObject* watched, QEvent* event);
  // Asks OnDragOver whether the grid takes the drag event at (x, y) and
  // accepts or ignores the event by the answer; a drop taken ends the drag.
  void TakeDrag(QDropEvent& event, QPoint at, TDragState state);
  void MoveRow(int fromRow, int toRow);
  void RepaintAll();

  programlist::CellGrid cells_;
  TStringGridModel* model_;
  std::vector<int> colWidths_;
  TDragMode dragMode_ = TDragMode::dmManual;
  TCursor dragCursor_ = crDrag;
};

// What a drag of grid rows carries: a private format that names this
// process, so a drag from anywhere else is never taken. Tests hand it to the
// drag events they deliver to a grid.
QMimeData* NewRowDragData();
