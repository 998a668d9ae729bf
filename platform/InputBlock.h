// InputBlock: keeps the user out of every window of the program while a long
// task runs inside one of its handlers, except one window that may be named
// later (the task's own progress window).
//
// A progress window that is application modal blocks the others only while
// it is shown; it appears only after a while, and Escape hides it. The
// block holds from its start to its end, whatever that window does: input
// (mouse, keys, shortcuts, wheel, context menus, drops) to any other widget
// is dropped, and no widget of the program can be closed meanwhile, so no
// handler can close or change what the task is working on.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class TInputBlock : public QObject {
 public:
  // Blocks input until the block is destroyed.
  TInputBlock();
  ~TInputBlock() override;
  TInputBlock(const TInputBlock&) = delete;
  TInputBlock& operator=(const TInputBlock&) = delete;

  // Lets window and its children take input, their shortcuts included, and
  // close.
  void Allow(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Inside(const QObject* object) const;
  bool Allowed(QObject* receiver) const;

  QPointer<QWidget> allowed_;
};
