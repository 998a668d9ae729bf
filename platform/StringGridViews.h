// StringGridViews: the Qt pieces behind TStringGrid: the table model that
// reads the grid's cells in place, the delegate that paints data cells and
// the header views that paint the fixed row and column. Each hands its
// painting to TStringGrid::PaintCell, so one cell painter serves every cell.
#pragma once

#include "programlist/CellGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>

class TStringGrid;

// Model rows and columns are the data cells: model (r, c) is grid (c+1, r+1);
// the header data are the fixed cells.
class TStringGridModel : public QAbstractTableModel {
 public:
  TStringGridModel(const programlist::CellGrid& cells, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const programlist::CellGrid& cells_;
};

// Paints a data cell through the grid.
class TGridCellDelegate : public QStyledItemDelegate {
 public:
  explicit TGridCellDelegate(TStringGrid& grid);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  TStringGrid& grid_;
};

// Paints the fixed cells of row 0 (horizontal) or column 0 (vertical). The
// vertical one also ends the row move by the number cell: Qt shows the row
// travelling, but the row lands on the row under the pointer at the release,
// not between two rows as Qt would put it.
class TFixedHeader : public QHeaderView {
 public:
  TFixedHeader(Qt::Orientation orientation, TStringGrid& grid);

  // The fixed cells have the grid's sizes, not their texts': the size is the
  // one set, so the view never measures two thousand texts to lay itself out.
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The grid row under a height in the header; a point above or below the
  // rows counts as the row at that edge.
  int RowAt(int y) const;

  TStringGrid& grid_;
  int moveFrom_ = -1;    // grid row pressed for a row move, -1 for none
  int pressedAt_ = 0;    // where it was pressed
  bool moving_ = false;  // the pointer went far enough for Qt to move the row
};
