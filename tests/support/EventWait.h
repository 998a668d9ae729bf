// EventWait: lets a test wait for something the event loop brings about.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs the event loop until done() holds or a generous deadline passes (a
// guard against a hang, not a measure of speed); returns done().
template <typename Pred>
bool ProcessEventsUntil(Pred done) {
  QDeadlineTimer deadline(20000);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return done();
}
