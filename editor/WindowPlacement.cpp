// Where the windows go when they are not maximised: a list window restored
// from maximised lies fully inside the main window's area and is large
// enough for the standard view's columns and twenty rows; the main window
// restored from maximised keeps room for its menus and such a list window.
#include "editor/ColumnViews.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindowStateChangeEvent>

#include <numeric>

namespace {

constexpr int kRowsShown = 20;

bool IsNormal(Qt::WindowStates state) {
  return !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

}  // namespace

QSize TEditForm::NormalSize() const {
  const TStringGrid& grid = *Programmliste;
  const int columns =
      std::accumulate(std::begin(StandardViewWidths), std::end(StandardViewWidths), 0);
  const int gridFrame = 2 * grid.frameWidth();
  const int width = columns + gridFrame + grid.verticalScrollBar()->sizeHint().width();
  // The header row is as high as a data row.
  const int height = Panel1->minimumHeight() + ControlBar1->minimumHeight() +
                     (kRowsShown + 1) * grid.DefaultRowHeight() + gridFrame;
  // The frame and title bar the window has while it is not maximised.
  QStyleOptionTitleBar title;
  title.initFrom(this);
  title.titleBarFlags = windowFlags();
  const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, this);
  return {width + 2 * border, height + titleBar + border};
}

void TEditForm::FitIntoArea() {
  const QRect area = FrameForm->MDIClient->viewport()->rect();
  if (area.isEmpty()) return;
  const QSize size = geometry().size().expandedTo(NormalSize()).boundedTo(area.size());
  QRect placed(geometry().topLeft(), size);
  placed.moveLeft(std::clamp(placed.left(), 0, area.width() - size.width()));
  placed.moveTop(std::clamp(placed.top(), 0, area.height() - size.height()));
  if (placed != geometry()) setGeometry(placed);
}

void TEditForm::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if (!IsNormal(change->oldState()) && IsNormal(windowState())) FitIntoArea();
}

QSize TFrameForm::UsefulSize() const {
  QSize size(MainMenu1->sizeHint().width(), 0);
  if (TEditForm* window = ActiveEditor()) {
    const int areaFrame = 2 * MDIClient->frameWidth();
    const QSize list = window->NormalSize();
    size = size.expandedTo(
        {list.width() + areaFrame, list.height() + areaFrame + MainMenu1->sizeHint().height()});
  }
  return size;
}

void TFrameForm::GiveUsefulNormalSize() {
  if (usefulNormalSize_) return;
  usefulNormalSize_ = true;
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // A start with a file sets the maximised state before the window is first
  // shown; it is lifted for the resize, so the size becomes the one a
  // restore returns to.
  const Qt::WindowStates state = windowState();
  if (state & Qt::WindowMaximized) setWindowState(state & ~Qt::WindowMaximized);
  // The window's own decoration counts against the screen.
  const QSize decoration = frameGeometry().size() - geometry().size();
  resize(UsefulSize().boundedTo(available.size() - decoration));
  QRect frame = frameGeometry();
  frame.moveCenter(available.center());
  move(frame.topLeft());
  if (state & Qt::WindowMaximized) setWindowState(state);
}
