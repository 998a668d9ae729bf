/*
 * Serves the grid to Qt's table view. The model reads the CellGrid it was given by reference, so
 * every paint shows what the grid holds then. The delegate and the headers only fill a
 * TGridDrawState and pass each rectangle to the grid. The vertical header carries state from a
 * left-button press through the moves to the release, which alone calls TStringGrid::MoveRow.
 */
#include "platform/StringGridViews.h"

#include "platform/StringGrid.h"
#include "platform/Win1252.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

TStringGridModel::TStringGridModel(const programlist::CellGrid& cells, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells) {}

int TStringGridModel::rowCount(const QModelIndex& parent) const {
  // One less than the grid's rows, since grid row 0 is the header: a grid of 5 rows gives 4 model
  // rows. An index with a parent has no children, so the table stays flat.
  return parent.isValid() ? 0 : cells_.RowCount() - 1;
}

int TStringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cells_.ColCount() - 1;
}

QVariant TStringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  // Only the display role has a value; every other role gets an empty QVariant.
  return AnsiToQString(cells_.Cell(index.column() + 1, index.row() + 1));
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return AnsiToQString(cells_.Cell(section + 1, 0));
  return AnsiToQString(cells_.Cell(0, section + 1));
}

TGridCellDelegate::TGridCellDelegate(TStringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  TGridDrawState state;
  state.Selected = option.state.testFlag(QStyle::State_Selected);
  // Every cell of the grid's current row counts as focused, and only while the grid has focus;
  // Row() is a grid row, so the model row is shifted by one to match.
  state.Focused = grid_.hasFocus() && index.row() + 1 == grid_.Row();
  grid_.PaintCell(*painter, index.column() + 1, index.row() + 1, option.rect, state);
}

TFixedHeader::TFixedHeader(Qt::Orientation orientation, TStringGrid& grid)
    : QHeaderView(orientation, &grid), grid_(grid) {
  setSectionsClickable(false);
  setHighlightSections(false);
}

void TFixedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  TGridDrawState state;
  state.Fixed = true;
  if (orientation() == Qt::Horizontal) {
    grid_.PaintCell(*painter, logicalIndex + 1, 0, rect, state);
  } else {
    grid_.PaintCell(*painter, 0, logicalIndex + 1, rect, state);
  }
}

QSize TFixedHeader::sizeHint() const {
  return {minimumWidth(), minimumHeight()};
}

void TFixedHeader::mousePressEvent(QMouseEvent* event) {
  QHeaderView::mousePressEvent(event);
  // Cleared on every press, so a move left unfinished by an earlier press cannot carry over.
  moveFrom_ = -1;
  moving_ = false;
  if (orientation() != Qt::Vertical || !sectionsMovable() || event->button() != Qt::LeftButton)
    return;
  pressedAt_ = event->position().toPoint().y();
  const int section = logicalIndexAt(pressedAt_);
  // A grid row, so section 0 becomes row 1; a press below the last section leaves -1 and no move.
  if (section >= 0) moveFrom_ = section + 1;
}

void TFixedHeader::mouseMoveEvent(QMouseEvent* event) {
  QHeaderView::mouseMoveEvent(event);
  const int y = event->position().toPoint().y();
  // Qt starts moving once the pointer went the drag distance over a row.
  if (moveFrom_ > 0 && (event->buttons() & Qt::LeftButton) && y >= 0 &&
      std::abs(y - pressedAt_) >= QApplication::startDragDistance() && visualIndexAt(y) >= 0) {
    moving_ = true;
  }
}

void TFixedHeader::mouseReleaseEvent(QMouseEvent* event) {
  // A move needs all three: a press on a row, enough travel, and the left button released.
  const bool move = moveFrom_ > 0 && moving_ && event->button() == Qt::LeftButton;
  const int from = moveFrom_;
  // Read before the state is cleared below.
  const int to = move ? RowAt(event->position().toPoint().y()) : -1;
  moveFrom_ = -1;
  moving_ = false;
  QHeaderView::mouseReleaseEvent(event);  // Qt ends its picture of the move
  // from and to are grid rows, counted from 1.
  if (move) grid_.MoveRow(from, to);
}

int TFixedHeader::RowAt(int y) const {
  // y is clamped into the viewport, so a release above the header finds the first visible row.
  // Below the last row visualIndexAt gives -1 and the last logical section is used: with 10
  // sections that is 9, so grid row 10. Otherwise logicalIndex maps the visual place through any
  // moved sections.
  const int visual = visualIndexAt(std::clamp(y, 0, std::max(0, viewport()->height() - 1)));
  return (visual >= 0 ? logicalIndex(visual) : count() - 1) + 1;
}
