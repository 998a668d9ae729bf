/*
 * Checks that TMainWindowLock, while it lives, disables the window's menu bar, MDI area and child,
 * and refuses close and file drags. Dialogs owned by the window stay enabled, and everything works
 * again once the lock is gone.
 */
#include "platform/MainWindowLock.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>

namespace {

class MainWindowLockTest : public testing::Test {
 protected:
  void SetUp() override {
    window_.menuBar()->addMenu("File")->addAction("Open");
    window_.setCentralWidget(area_);
    window_.setAcceptDrops(true);
    child_ = area_->addSubWindow(new QWidget);
    window_.show();
    child_->show();
    dialog_->show();
  }

  // Whether the window takes a drag of a file.
  bool TakesDrag() {
    QMimeData data;
    data.setText("file:///tmp/a.txt");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starting unaccepted makes the result depend only on whether a handler accepts.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&window_, &enter);
    return enter.isAccepted();
  }

  // A window that takes every drag, as the editor's main window takes files.
  class DropWindow : public QMainWindow {
   protected:
    // Accepting everything makes TakesDrag true unless the lock intervenes.
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
  };

  DropWindow window_;
  QMdiArea* area_ = new QMdiArea;
  QMdiSubWindow* child_ = nullptr;
  QDialog* dialog_ = new QDialog(&window_);
};

TEST_F(MainWindowLockTest, TheUserCannotWorkInTheWindowButItsDialogsStayUsable) {
  {
    TMainWindowLock lock(window_);
    EXPECT_FALSE(window_.menuBar()->isEnabled());
    EXPECT_FALSE(area_->isEnabled());
    EXPECT_FALSE(child_->isEnabled());
    EXPECT_TRUE(dialog_->isEnabled());
    QDialog box(&window_);  // a message box shown over the window meanwhile
    EXPECT_TRUE(box.isEnabled());
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());
    EXPECT_FALSE(TakesDrag());
  }
  EXPECT_TRUE(window_.menuBar()->isEnabled());
  EXPECT_TRUE(child_->isEnabled());
  EXPECT_TRUE(TakesDrag());
  EXPECT_TRUE(window_.close());
}

}  // namespace
