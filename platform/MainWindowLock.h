// MainWindowLock: keeps the user out of the main window while a long task
// runs inside one of its handlers, and lets its own dialogs go on working.
//
// Disabling a Qt window would disable every window it owns with it; a
// disabled Windows main window leaves its owned windows alone. So the lock
// disables what the user works in, the menu bar and the central widget (and
// with it every MDI child), and has the window itself ignore what would still
// reach it: a request to close and files dragged onto it. The modeless
// dialogs owned by the window stay usable, and so do message boxes shown
// over it.
#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;

class TMainWindowLock : public QObject {
 public:
  // Locks window until the lock is destroyed.
  explicit TMainWindowLock(QMainWindow& window);
  ~TMainWindowLock() override;
  TMainWindowLock(const TMainWindowLock&) = delete;
  TMainWindowLock& operator=(const TMainWindowLock&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QMainWindow> window_;
};
