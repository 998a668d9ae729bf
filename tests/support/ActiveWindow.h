// ActiveWindow: lets a test wait until a window takes the keys, before it
// presses one through the window system.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// Waits until window is the active window, as a window manager makes a newly
// shown dialog; true once it is. Offscreen, where no window manager keeps
// the dialog in front, a list window beside it takes the focus back: there
// the application is told which window is active.
inline bool WaitUntilActive(QWidget& window) {
  if (QGuiApplication::platformName() == "offscreen") QApplication::setActiveWindow(&window);
  return QTest::qWaitFor([&window] { return window.isActiveWindow(); });
}
