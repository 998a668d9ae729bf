/*
 * Shows a programlist::CellGrid in a QTableView whose model rows and columns are the grid's minus
 * one: grid row 0 and column 0 are painted by the two TFixedHeader views, and the corner by this
 * grid. The constructor installs this grid as event filter on the data viewport, both header
 * viewports and the corner button, so eventFilter paints the corner and passes mouse and drag
 * events to HandleMouse and HandleHeaderDrag. Those pass presses and keys on to the On* handlers
 * through Application->HandleEvent. Every cell is painted through PaintCell, and selection calls
 * convert between model selection ranges and grid rows by adding or subtracting one.
 */
#include "platform/StringGrid.h"

#include "platform/Application.h"

#include "platform/StringGridViews.h"
#include "platform/Win1252.h"

#include <algorithm>

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// VCL's default column width and a row height that fits the font.
constexpr int kDefaultColWidth = 64;

// Any button but right and middle, extra side buttons included, reports as mbLeft.
TMouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return TMouseButton::mbRight;
  if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

}  // namespace

// Rows are the font's line height plus 6 pixels: a font 16 pixels high gives 22-pixel rows.
TStringGrid::TStringGrid(int colCount, int rowCount, const QString& name, QWidget* parent)
    : QTableView(parent),
      cells_(colCount, rowCount),
      model_(new TStringGridModel(cells_, this)),
      colWidths_(static_cast<size_t>(colCount), kDefaultColWidth) {
  setObjectName(name);
  // The headers get their sizes while they still have no sections: set after
  // the model, a new default size is announced once for each of the 2000 rows.
  const int rowHeight = fontMetrics().height() + 6;
  auto* columns = new TFixedHeader(Qt::Horizontal, *this);
  auto* rows = new TFixedHeader(Qt::Vertical, *this);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(rowHeight);
  columns->setSectionResizeMode(QHeaderView::Fixed);
  columns->setFixedHeight(rowHeight);
  // Every column starts at the default width; set once for all of them.
  columns->setDefaultSectionSize(kDefaultColWidth);
  // The row-number column starts at the same width that colWidths_[0] holds, so ColWidths(0) and
  // the header agree.
  rows->setFixedWidth(kDefaultColWidth);
  setHorizontalHeader(columns);
  setVerticalHeader(rows);
  setModel(model_);
  setItemDelegate(new TGridCellDelegate(*this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);

  // These four filters are what let HandleMouse see presses on the data and both headers, and let
  // eventFilter paint the corner.
  viewport()->installEventFilter(this);
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
  // When the view has no corner button as a direct child, the corner is neither filtered nor
  // painted by PaintCell.
  if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    corner->installEventFilter(this);
  }
  connect(verticalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int oldVisual, int newVisual) {
            // The header only moved its picture of the row: put it back. The
            // header moves the row's cells once the button is released, so the
            // grid stays the one place the rows live.
            QSignalBlocker block(verticalHeader());
            verticalHeader()->moveSection(newVisual, oldVisual);
          });
  for (QWidget* area : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
    area->setAcceptDrops(true);
  // The current index goes to grid cell (1, 1) only when at least one data row and one data column
  // exist.
  if (rowCount > 1 && colCount > 1) setCurrentIndex(model_->index(0, 0));
}

TStringGrid::~TStringGrid() = default;

// A fixed-row cell repaints the column header, a fixed-column cell the row numbers, and any other
// cell the whole data viewport rather than just that cell.
void TStringGrid::SetCells(int col, int row, std::string text) {
  cells_.SetCell(col, row, std::move(text));
  if (row == 0 && col == 0) return;  // the corner shows nothing of its own
  if (row == 0) {
    horizontalHeader()->viewport()->update();
  } else if (col == 0) {
    verticalHeader()->viewport()->update();
  } else {
    viewport()->update();
  }
}

void TStringGrid::Refresh() {
  RepaintAll();
}

void TStringGrid::RearrangedRows() {
  RepaintAll();
  emit RowsRearranged();
}

void TStringGrid::RepaintAll() {
  viewport()->update();
  horizontalHeader()->viewport()->update();
  verticalHeader()->viewport()->update();
}

// col must lie in 0..ColCount()-1, as colWidths_ is indexed unchecked. The width is stored even
// when it hides the column, so ColWidths reports 0 and a later positive width shows it again.
// Column 0 is the row-number header; column n is model column n-1.
void TStringGrid::SetColWidths(int col, int width) {
  colWidths_[static_cast<size_t>(col)] = width;
  if (col == 0) {
    verticalHeader()->setVisible(width > 0);
    verticalHeader()->setFixedWidth(width);
    return;
  }
  setColumnHidden(col - 1, width <= 0);
  if (width > 0) setColumnWidth(col - 1, width);
}

int TStringGrid::DefaultRowHeight() const {
  return verticalHeader()->defaultSectionSize();
}

// The ranges are merged into their outermost rows: model rows 2-4 and 7-8 give grid rows {3, 9}.
// With nothing selected the current row alone is reported.
TGridRect TStringGrid::Selection() const {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) return {Row(), Row()};
  int top = selection.first().top();
  int bottom = selection.first().bottom();
  for (const QItemSelectionRange& range : selection) {
    top = std::min(top, range.top());
    bottom = std::max(bottom, range.bottom());
  }
  return {top + 1, bottom + 1};
}

// With RowCount 10, {0, 20} becomes {1, 9} and {5, 3} becomes {5, 5}. The current index moves with
// NoUpdate so it does not disturb the selection made next, which spans every data column.
void TStringGrid::SetSelection(TGridRect rows) {
  const int last = RowCount() - 1;
  int top = std::clamp(rows.Top, 1, last);
  int bottom = std::clamp(rows.Bottom, top, last);
  selectionModel()->setCurrentIndex(model_->index(top - 1, 0), QItemSelectionModel::NoUpdate);
  selectionModel()->select(
      QItemSelection(model_->index(top - 1, 0), model_->index(bottom - 1, ColCount() - 2)),
      QItemSelectionModel::ClearAndSelect);
  scrollTo(model_->index(top - 1, 0));
}

// Both scroll positions are taken before the selection moves and written back after it, with
// auto-scroll off in between, so the view stays put.
void TStringGrid::SelectInPlace(TGridRect rows) {
  // A new current row scrolls itself into view; SetSelection scrolls too.
  const bool autoScrolls = hasAutoScroll();
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  setAutoScroll(false);
  SetSelection(rows);
  verticalScrollBar()->setValue(top);
  horizontalScrollBar()->setValue(left);
  setAutoScroll(autoScrolls);
}

// Model rows count from 0, so model row 0 is grid row 1; with no current index the first data row
// is reported.
int TStringGrid::Row() const {
  QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 1;
}

void TStringGrid::SetRow(int row) {
  SetSelection({row, row});
}

// rowAt(0) is -1 when no row lies at the top of the viewport, which reports row 1.
int TStringGrid::TopRow() const {
  int row = rowAt(0);
  return row < 0 ? 1 : row + 1;
}

// Scrolling is per item, so the vertical scroll bar counts rows: grid row 5 is value 4.
void TStringGrid::SetTopRow(int row) {
  verticalScrollBar()->setValue(std::max(0, row - 1));
}

// Partial rows are not counted: a 230-pixel viewport with 22-pixel rows holds 10.
int TStringGrid::VisibleRowCount() const {
  int height = DefaultRowHeight();
  return height > 0 ? viewport()->height() / height : 0;
}

void TStringGrid::SetRowMoving(bool on) {
  verticalHeader()->setSectionsMovable(on);
}

// A hidden row-number header gives an invalid rectangle, so nothing there counts as column 0.
// columnAt and rowAt take viewport coordinates, hence the subtraction of the viewport's origin. A
// point hitting a column but no row, or the reverse, reports both as -1.
void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  const QRect area = viewport()->geometry();
  const QRect rowNumbers = verticalHeader()->isVisible() ? verticalHeader()->geometry() : QRect();
  const QRect headers = horizontalHeader()->geometry();
  col = -1;
  row = -1;
  if (rowNumbers.isValid() && x >= rowNumbers.left() && x <= rowNumbers.right()) {
    col = 0;
  } else if (x >= area.left() && x <= area.right()) {
    int c = columnAt(x - area.left());
    if (c >= 0) col = c + 1;
  }
  if (y >= headers.top() && y <= headers.bottom()) {
    row = 0;
  } else if (y >= area.top() && y <= area.bottom()) {
    int r = rowAt(y - area.top());
    if (r >= 0) row = r + 1;
  }
  if (col < 0 || row < 0) col = row = -1;
}

// The fixed column takes its left edge from the row-number header and its width from ColWidths(0);
// the fixed row takes its top edge and height from the column header.
QRect TStringGrid::CellRect(int col, int row) const {
  const QRect area = viewport()->geometry();
  int left = col == 0 ? verticalHeader()->geometry().left()
                      : area.left() + columnViewportPosition(col - 1);
  int width = col == 0 ? ColWidths(0) : (isColumnHidden(col - 1) ? 0 : columnWidth(col - 1));
  int top =
      row == 0 ? horizontalHeader()->geometry().top() : area.top() + rowViewportPosition(row - 1);
  int height = row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
  const QRect cell(left, top, width, height);
  // A data column or row scrolled out of the viewport is not in view.
  const bool colInView = col == 0 || (cell.right() >= area.left() && cell.left() <= area.right());
  const bool rowInView = row == 0 || (cell.bottom() >= area.top() && cell.top() <= area.bottom());
  if (width <= 0 || !colInView || !rowInView) return QRect();
  return cell;
}

// A fixed cell's rectangle is in the grid's coordinates and is mapped into the header viewport
// before updating; an invisible fixed cell repaints nothing.
void TStringGrid::InvalidateCell(int col, int row) {
  if (row == 0 || col == 0) {
    QRect rect = CellRect(col, row);
    QWidget* header = row == 0 ? horizontalHeader()->viewport() : verticalHeader()->viewport();
    if (rect.isValid()) header->update(QRect(header->mapFrom(this, rect.topLeft()), rect.size()));
  } else {
    viewport()->update(visualRect(model_->index(row - 1, col - 1)));
  }
}

// Saving and restoring around the clip keeps a handler's pen, brush or transform from reaching the
// next cell painted.
void TStringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                            TGridDrawState state) {
  painter.save();
  painter.setClipRect(rect);
  if (OnDrawCell) {
    OnDrawCell(*this, painter, col, row, rect, state);
  } else {
    DefaultPaint(painter, col, row, rect, state);
  }
  painter.restore();
}

// Fixed wins over Selected, and Focused changes nothing here. Text starts 2 pixels in, is centred
// vertically and is converted from the cell's bytes by AnsiToQString.
void TStringGrid::DefaultPaint(QPainter& painter, int col, int row, const QRect& rect,
                               TGridDrawState state) {
  const QPalette& colours = palette();
  QColor background = state.Fixed      ? colours.color(QPalette::Button)
                      : state.Selected ? colours.color(QPalette::Highlight)
                                       : colours.color(QPalette::Base);
  QColor text = state.Fixed      ? colours.color(QPalette::ButtonText)
                : state.Selected ? colours.color(QPalette::HighlightedText)
                                 : colours.color(QPalette::Text);
  painter.fillRect(rect, background);
  painter.setPen(text);
  painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   AnsiToQString(Cells(col, row)));
}

// Moving a row onto itself returns before RowsRearranged and OnRowMoved, so neither fires for it.
void TStringGrid::MoveRow(int fromRow, int toRow) {
  if (fromRow == toRow) return;
  cells_.MoveRows(fromRow, 1, toRow);
  RearrangedRows();
  if (OnRowMoved) Application->HandleEvent([&] { OnRowMoved(*this, fromRow, toRow); });
}

// A paint event from a widget that is none of the three viewports can only come from the corner
// button, the one other widget filtered; its own painting is replaced.
bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched != viewport() &&
      watched != horizontalHeader()->viewport() && watched != verticalHeader()->viewport()) {
    // The corner above the row numbers is fixed cell (0, 0).
    auto* corner = static_cast<QWidget*>(watched);
    QPainter painter(corner);
    PaintCell(painter, 0, 0, corner->rect(), TGridDrawState{false, false, true});
    return true;
  }
  if (HandleMouse(watched, event) || HandleHeaderDrag(watched, event)) return true;
  return QTableView::eventFilter(watched, event);
}

bool TStringGrid::HandleMouse(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick) {
    return false;
  }
  // A release never starts a drag, so letting go with Alt held still reaches OnMouseUp.
  auto* mouse = static_cast<QMouseEvent*>(event);
  // The mode may outlive the Alt key (let go in a menu or another program):
  // only a press with Alt held drags, any other press selects.
  if (dragMode_ == TDragMode::dmAutomatic && mouse->button() == Qt::LeftButton &&
      (mouse->modifiers() & Qt::AltModifier) && type != QEvent::MouseButtonRelease) {
    BeginDrag();  // instead of selecting, moving a row or telling of the press
    return true;
  }
  // The position is mapped from whichever filtered widget got it into the grid's coordinates, the
  // same ones MouseToCell and CellRect use.
  const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
  if (type == QEvent::MouseButtonDblClick) {
    if (OnDblClick) Application->HandleEvent([&] { OnDblClick(*this); });
  } else if (type == QEvent::MouseButtonPress) {
    if (OnMouseDown) {
      Application->HandleEvent([&] {
        OnMouseDown(*this, ButtonOf(mouse->button()), mouse->modifiers(), at.x(), at.y());
      });
    }
  } else if (OnMouseUp) {
    Application->HandleEvent(
        [&] { OnMouseUp(*this, ButtonOf(mouse->button()), mouse->modifiers(), at.x(), at.y()); });
  }
  // Only the left button selects: a right click opens the context menu on the
  // selection as it stands, so a block of rows can be cut or copied from it.
  return mouse->button() == Qt::RightButton && type != QEvent::MouseButtonDblClick;
}

// OnKeyDown gets the key by reference: setting it to 0 keeps the table view from acting on it,
// such as moving the current row.
void TStringGrid::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (OnKeyDown) Application->HandleEvent([&] { OnKeyDown(*this, key, event->modifiers()); });
  if (key != 0) QTableView::keyPressEvent(event);
}

// As in keyPressEvent, a handler that sets key to 0 keeps the release from the table view.
void TStringGrid::keyReleaseEvent(QKeyEvent* event) {
  int key = event->key();
  if (OnKeyUp) Application->HandleEvent([&] { OnKeyUp(*this, key, event->modifiers()); });
  if (key != 0) QTableView::keyReleaseEvent(event);
}
