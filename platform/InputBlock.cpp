#include "platform/InputBlock.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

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

bool TInputBlock::Inside(const QObject* object) const {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return allowed_ != nullptr && widget != nullptr &&
         (widget == allowed_ || allowed_->isAncestorOf(widget));
}

bool TInputBlock::Allowed(QObject* receiver) const {
  if (receiver->isWidgetType()) return Inside(receiver);
  // A shortcut is judged by the widgets it belongs to: the allowed window's
  // own (its Escape, say) fire, the main window's menu items do not.
  if (const auto* shortcut = qobject_cast<QShortcut*>(receiver)) return Inside(shortcut->parent());
  if (const auto* action = qobject_cast<QAction*>(receiver)) {
    const QObjectList owners = action->associatedObjects();
    return !owners.isEmpty() &&
           std::all_of(owners.begin(), owners.end(), [this](QObject* o) { return Inside(o); });
  }
  // A window of the window system hands its input on to its widgets, which
  // are judged then.
  return receiver->isWindowType();
}

bool TInputBlock::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserAction(event->type()) || Allowed(watched)) return false;
  event->ignore();
  return true;
}
