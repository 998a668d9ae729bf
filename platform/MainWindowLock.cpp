/*
 * Locks a main window while the object lives: the constructor disables the menu widget and central
 * widget and filters the window's events; the destructor undoes both unless the window is already
 * gone.
 */
#include "platform/MainWindowLock.h"

#include <QEvent>
#include <QMainWindow>

namespace {

// The parts of the window the user works in.
void EnableParts(QMainWindow& window, bool enable) {
  if (QWidget* menu = window.menuWidget()) menu->setEnabled(enable);
  if (QWidget* client = window.centralWidget()) client->setEnabled(enable);
}

}  // namespace

TMainWindowLock::TMainWindowLock(QMainWindow& window) : window_(&window) {
  EnableParts(window, false);
  window.installEventFilter(this);
}

TMainWindowLock::~TMainWindowLock() {
  if (window_ == nullptr) return;
  window_->removeEventFilter(this);
  EnableParts(*window_, true);
}

bool TMainWindowLock::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Returning true alone would leave a Close event accepted; ignoring it is what keeps the
      // window open.
      event->ignore();
      return true;
    default:
      return false;
  }
}
