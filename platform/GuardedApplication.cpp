#include "platform/GuardedApplication.h"

#include "platform/Application.h"

#include <exception>

bool DeliverGuarded(const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (const std::exception& e) {
    // With no Application the exception is dropped without being shown; either way false reports
    // the event as not handled.
    if (Application) Application->ShowException(e);
    return false;
  }
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}
