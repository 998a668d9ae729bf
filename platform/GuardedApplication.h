// GuardedApplication: the Qt application object of the running program, with
// the guard that keeps the message loop alive when a handler fails.
//
// An exception that leaves an event handler is caught where Qt delivers the
// event, shown by the application's exception display (message, title,
// stop icon) and the loop goes on with the next event, as the forms expect.
#pragma once

#include <QApplication>

#include <functional>

// Runs deliver and returns its result; an exception out of it is shown by
// the application's exception display and gives false.
bool DeliverGuarded(const std::function<bool()>& deliver);

class TGuardedApplication : public QApplication {
  Q_OBJECT

 public:
  TGuardedApplication(int& argc, char** argv);

  // Delivers the event; an exception out of its handler is shown and the
  // event counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;
};
