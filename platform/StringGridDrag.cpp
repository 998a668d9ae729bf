// The grid's drag and drop: the drag of a grid started by a press in
// dmAutomatic, the drag events of the grid under the pointer, and the end of
// the drag told to the dragged grid.
#include "platform/StringGrid.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace {

const char kRowDragFormat[] = "application/x-quorvandel-grid-rows";

// The grid being dragged. It stays known until its drop or the next drag:
// where the platform runs a drag without a loop of its own (offscreen), the
// drag events arrive after BeginDrag has returned.
QPointer<TStringGrid> draggedGrid;
// The drag while its loop runs; its cursor follows the grid that takes it.
QPointer<QDrag> runningDrag;

// A drop that landed while the drag's loop ran. It is handed on once the
// loop has ended: until then the drag holds the pointer, and a message box
// shown from the drop could not be clicked.
struct TLanding {
  QPointer<TStringGrid> target;
  QPoint at;
};
std::optional<TLanding> landing;

QByteArray ThisProcess() {
  return QByteArray::number(QCoreApplication::applicationPid());
}

bool IsRowDrag(const QMimeData* data) {
  return data != nullptr && data->hasFormat(kRowDragFormat) &&
         data->data(kRowDragFormat) == ThisProcess();
}

// The drag cursor: an arrow with one sheet (crDrag) or a stack of sheets
// (crMultiDrag). Qt puts a cursor picture's hot spot in its centre, so the
// arrow's tip is there.
QPixmap DrawDragCursor(TCursor cursor) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  const int sheets = cursor == crMultiDrag ? 3 : 1;
  for (int i = sheets - 1; i >= 0; --i) p.drawRect(QRect(20 + 2 * i, 24 - 2 * i, 9, 6));
  const QPolygon arrow{QPoint(16, 16), QPoint(16, 27), QPoint(19, 24), QPoint(23, 24)};
  p.drawPolygon(arrow);
  return picture;
}

const QPixmap& DragCursorPicture(TCursor cursor) {
  // Kept to the end of the process: pixmaps must not outlive the application
  // object in a static's destructor.
  static auto& single = *new QPixmap(DrawDragCursor(crDrag));
  static auto& multiple = *new QPixmap(DrawDragCursor(crMultiDrag));
  return cursor == crMultiDrag ? multiple : single;
}

// Tells the dragged grid where its drag ended.
void EndDrag(TStringGrid& source, TStringGrid& target, QPoint at) {
  draggedGrid = nullptr;
  if (source.OnEndDrag)
    Application->HandleEvent([&] { source.OnEndDrag(source, target, at.x(), at.y()); });
}

}  // namespace

QMimeData* NewRowDragData() {
  auto* data = new QMimeData;
  data->setData(kRowDragFormat, ThisProcess());
  return data;
}

void TStringGrid::BeginDrag() {
  QPointer<TStringGrid> self(this);
  draggedGrid = this;
  landing.reset();
  if (OnStartDrag) Application->HandleEvent([this] { OnStartDrag(*this); });
  if (!self) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(NewRowDragData());
  drag->setDragCursor(DragCursorPicture(dragCursor_), Qt::MoveAction);
  runningDrag = drag;
  drag->exec(Qt::MoveAction);
  runningDrag = nullptr;
  if (!self) return;
  // The drag swallowed the keys released meanwhile: a grid whose mode follows
  // the Alt key hears that the key is up when it is.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  if (!(held & Qt::AltModifier) && OnKeyUp) {
    int key = Qt::Key_Alt;
    Application->HandleEvent([&] { OnKeyUp(*this, key, held); });
  }
  if (landing && landing->target && draggedGrid == this) {
    const TLanding done = *landing;
    landing.reset();
    EndDrag(*this, *done.target, done.at);
  }
}

void TStringGrid::TakeDrag(QDropEvent& event, QPoint at, TDragState state) {
  TStringGrid* source = draggedGrid;
  bool accept = false;
  if (source != nullptr && IsRowDrag(event.mimeData()) && OnDragOver) {
    Application->HandleEvent([&] { OnDragOver(*this, *source, at.x(), at.y(), state, accept); });
  }
  if (!accept) {
    event.ignore();
    return;
  }
  event.setDropAction(Qt::MoveAction);
  event.accept();
  if (event.type() != QEvent::Drop) {
    if (runningDrag) runningDrag->setDragCursor(DragCursorPicture(dragCursor_), Qt::MoveAction);
    return;
  }
  if (runningDrag) {
    landing = TLanding{this, at};
  } else {
    EndDrag(*source, *this, at);
  }
}

void TStringGrid::dragEnterEvent(QDragEnterEvent* event) {
  TakeDrag(*event, viewport()->mapTo(this, event->position().toPoint()), TDragState::dsDragEnter);
}

void TStringGrid::dragMoveEvent(QDragMoveEvent* event) {
  QTableView::dragMoveEvent(event);  // scrolls while the pointer is near an edge
  TakeDrag(*event, viewport()->mapTo(this, event->position().toPoint()), TDragState::dsDragMove);
}

void TStringGrid::dropEvent(QDropEvent* event) {
  stopAutoScroll();
  TakeDrag(*event, viewport()->mapTo(this, event->position().toPoint()), TDragState::dsDragMove);
}

bool TStringGrid::HandleHeaderDrag(QObject* watched, QEvent* event) {
  if (watched != horizontalHeader()->viewport() && watched != verticalHeader()->viewport())
    return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* drag = static_cast<QDropEvent*>(event);
      const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, drag->position().toPoint());
      TakeDrag(
          *drag, at,
          event->type() == QEvent::DragEnter ? TDragState::dsDragEnter : TDragState::dsDragMove);
      return true;
    }
    case QEvent::DragLeave:
      return true;
    default:
      return false;
  }
}
