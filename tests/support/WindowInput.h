// WindowInput: keys and clicks as the window system delivers a user's input,
// for the Qt tests.
//
// QTest given a widget hands the key or click straight to that widget: the
// shortcut map, the focus and the widget under the mouse play no part, so a
// shortcut that two actions share, a field that has not got the focus or a
// button that something covers would all pass. These go in through the
// top-level window instead, the way the platform feeds a real key or click:
//
// - a key is offered to the shortcut map first, then goes to whatever has
//   the focus in that window (or to the popup that is open);
// - a click lands on the widget under the point, with the mouse grab,
//   popups and modal windows taking part; a right click also brings the
//   context-menu event there.
//
// The widget a key is meant for is named, and a test fails when that widget
// has not got the focus; a click is aimed at a point of a widget (its middle
// when none is given, as QTest does), and a test fails when something else
// lies on top of that point.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>

namespace windowinput {

// How a failure names a widget: by its name, or its class where it has
// none, and Qt's own parts by the widget they belong to as well.
inline std::string NameOf(const QWidget* widget) {
  if (widget == nullptr) return "nothing";
  const QString name = widget->objectName();
  std::string named =
      (name.isEmpty() ? QString(widget->metaObject()->className()) : name).toStdString();
  if ((name.isEmpty() || name.startsWith("qt_")) && widget->parentWidget() != nullptr)
    named += " in " + NameOf(widget->parentWidget());
  return named;
}

// The native window that input for widget comes through; null, failing the
// test, when the widget is not shown.
inline QWindow* WindowOf(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  const bool shown = window != nullptr && widget->isVisible();
  EXPECT_TRUE(shown) << NameOf(widget) << " is not shown";
  return shown ? window : nullptr;
}

// The point at of widget (its middle for a null point) in its window's
// coordinates; fails the test when another widget lies on top of it there.
inline QPoint PointInWindow(QWidget* widget, QPoint at) {
  if (at.isNull()) at = widget->rect().center();
  QWidget* top = widget->window();
  const QPoint inWindow = widget->mapTo(top, at);
  QWidget* hit = top->childAt(inWindow);
  if (hit == nullptr) hit = top;
  EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit))
      << "the mouse meant for " << NameOf(widget) << " is over " << NameOf(hit);
  return inWindow;
}

// Whether a key pressed in target's window reaches target: it, or a child
// of it, or the control it hands its focus to, has the focus there (or, with
// a popup open, the popup takes the keys and target lies in it).
inline bool TakesTheKeys(QWidget* target) {
  QWidget* top = target->window();
  if (target == top) return true;  // whatever has the focus in it
  QWidget* taker = QApplication::activePopupWidget();
  if (taker == nullptr) taker = top;
  if (taker->focusWidget() != nullptr) taker = taker->focusWidget();
  for (QWidget* w = target; w != nullptr; w = w->focusProxy()) {
    if (w == taker || w->isAncestorOf(taker)) return true;
  }
  return false;
}

inline void ExpectTakesTheKeys(QWidget* target) {
  EXPECT_TRUE(TakesTheKeys(target))
      << "a key meant for " << NameOf(target) << " goes to "
      << NameOf(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                  : target->window()->focusWidget());
}

}  // namespace windowinput

// --- mouse: the point at is in widget's coordinates; null is its middle ---

inline void ClickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {}, QPoint at = QPoint()) {
  if (QWindow* window = windowinput::WindowOf(widget))
    QTest::mouseClick(window, button, modifiers, windowinput::PointInWindow(widget, at));
}

// Clicks a check box or a radio button on its mark, where a user clicks it:
// the free part of a box wider than its text takes no click.
inline void ClickMark(QAbstractButton* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  const QStyle::SubElement mark = qobject_cast<QRadioButton*>(box) != nullptr
                                      ? QStyle::SE_RadioButtonIndicator
                                      : QStyle::SE_CheckBoxIndicator;
  ClickOn(box, Qt::LeftButton, {}, box->style()->subElementRect(mark, &option, box).center());
}

inline void DoubleClickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                          Qt::KeyboardModifiers modifiers = {}, QPoint at = QPoint()) {
  if (QWindow* window = windowinput::WindowOf(widget))
    QTest::mouseDClick(window, button, modifiers, windowinput::PointInWindow(widget, at));
}

inline void PressOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {}, QPoint at = QPoint()) {
  if (QWindow* window = windowinput::WindowOf(widget))
    QTest::mousePress(window, button, modifiers, windowinput::PointInWindow(widget, at));
}

// The release goes where the mouse is; while a button is held Qt hands it to
// the widget the press went to, as for a real mouse.
inline void ReleaseOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {}, QPoint at = QPoint()) {
  if (at.isNull()) at = widget->rect().center();
  if (QWindow* window = windowinput::WindowOf(widget))
    QTest::mouseRelease(window, button, modifiers, widget->mapTo(widget->window(), at));
}

// Moves the mouse over a point of widget, with whatever buttons are held.
inline void MoveOver(QWidget* widget, QPoint at = QPoint()) {
  if (QWindow* window = windowinput::WindowOf(widget))
    QTest::mouseMove(window, windowinput::PointInWindow(widget, at));
}

// --- keys: each meant for target, which must have the focus in its window
// when the key goes down ---

// A key pressed and let go, with the modifier keys going down before it and
// up after it.
inline void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  windowinput::ExpectTakesTheKeys(target);
  if (QWindow* window = windowinput::WindowOf(target)) QTest::keyClick(window, key, modifiers);
}

// Types text, one key per character.
inline void TypeKeys(QWidget* target, const QString& text) {
  windowinput::ExpectTakesTheKeys(target);
  QWindow* window = windowinput::WindowOf(target);
  if (window == nullptr) return;
  for (const QChar c : text) {
    const char latin = c.toLatin1();
    QTest::sendKeyEvent(QTest::Click, window, QTest::asciiToKey(latin), QString(c), Qt::NoModifier);
  }
}

// One key event alone, going down or up (the modifiers it says are held go
// neither down nor up), carrying text as the platform put it there. A key
// goes up wherever the focus is by then: what it went down in may have
// passed the focus on.
inline void KeyDown(QWidget* target, int key, Qt::KeyboardModifiers held = {},
                    const QString& text = QString()) {
  windowinput::ExpectTakesTheKeys(target);
  if (QWindow* window = windowinput::WindowOf(target))
    QTest::simulateEvent(window, true, key, held, text, false);
}

inline void KeyUp(QWidget* inWindowOf, int key, Qt::KeyboardModifiers held = {},
                  const QString& text = QString()) {
  if (QWindow* window = inWindowOf->window()->windowHandle())
    QTest::simulateEvent(window, false, key, held, text, false);
}
