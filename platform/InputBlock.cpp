#include "platform/InputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// What a user does to a window: pointing, typing, dropping, closing.
bool IsUserAction(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

TInputBlock::TInputBlock() {
  QCoreApplication::instance()->installEventFilter(this);
}

TInputBlock::~TInputBlock() {
  QCoreApplication::instance()->removeEventFilter(this);
}

void TInputBlock::Allow(QWidget* window) {
  allowed_ = window;
}

bool TInputBlock::Allowed(QObject* receiver) const {
  if (auto* widget = qobject_cast<QWidget*>(receiver)) {
    return allowed_ != nullptr && (widget == allowed_ || allowed_->isAncestorOf(widget));
  }
  // A window of the window system hands its input on to its widgets, which
  // are judged then; shortcuts go to actions, which are never allowed.
  return receiver->isWindowType();
}

bool TInputBlock::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserAction(event->type()) || Allowed(watched)) return false;
  event->ignore();
  return true;
}
