// ConsoleWindow: the window a console tool writes into while the editor runs
// it, as the tool's own console window would show it.
//
// The tool's standard output and error arrive as bytes and are placed as a
// terminal places them (ConsoleText: CR returns to the line start, so a
// progress counter updates in place). The view follows a little behind the
// bytes, so a tool that writes a counter thousands of times a second costs a
// repaint only every few dozen milliseconds. Closing the window tells whoever
// listens to Closed; the tool runner ends the tool then, as closing a console
// ends the program in it.
#pragma once

#include "platform/ConsoleText.h"

#include <QTimer>
#include <QWidget>

class QByteArray;
class QPlainTextEdit;

class TConsoleWindow : public QWidget {
  Q_OBJECT

 public:
  // A hidden console window (a window of its own, also with an owner).
  explicit TConsoleWindow(QWidget* owner = nullptr);

  // Places the bytes (Windows-1252) on the screen.
  void Write(const QByteArray& bytes);
  // Empties the screen.
  void Clear();
  // What the window shows now (pending bytes included), lines joined by LF.
  QString Text();

 signals:
  // The user closed the window.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowScreen();

  TConsoleText screen_;
  QPlainTextEdit* view_;
  QTimer repaint_;
};
