// Windows restored from maximised: list windows inside the main window's
// area and large enough for the standard view; the main window with room
// for its menus and such a list window.
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/EventWait.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace {

class WindowPlacementTest : public EditorFixture {
 protected:
  static QRect Area() { return FrameForm->MDIClient->viewport()->rect(); }

  // The main window restored, then given a size. A window manager grants the
  // maximise of the first list, the restore and the size later than they are
  // asked for: each is waited for, so a late one cannot undo the next.
  static void RestoreFrameTo(const QSize& size) {
    FrameMaximised();
    FrameForm->showNormal();
    ProcessEventsUntil([] { return !FrameForm->isMaximized(); });
    FrameForm->resize(size);
    ProcessEventsUntil([&] { return FrameForm->size() == size; });
    ProcessEvents();
  }

  // The main window, restored from maximised, shows every menu and has room for
  // a restored list window, as far as the screen allows.
  static void ExpectUsefulRestoredFrame() {
    TEditForm* window = FrameForm->ActiveEditor();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(FrameMaximised());
    // The restore is granted later on a desktop: it is done once the window
    // has left the maximised state and taken its size from before.
    const QSize normal = FrameForm->normalGeometry().size();
    FrameForm->showNormal();
    ProcessEventsUntil([&] { return !FrameForm->isMaximized() && FrameForm->size() == normal; });
    ProcessEvents();
    const QRect available = FrameForm->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(FrameForm->frameGeometry()));
    EXPECT_GE(FrameForm->width(), FrameForm->MainMenu1->sizeHint().width());
    const auto* folded = FrameForm->MainMenu1->findChild<QToolButton*>("qt_menubar_ext_button");
    EXPECT_TRUE(folded == nullptr || !folded->isVisible());
    const QSize frame = FrameForm->frameGeometry().size();
    EXPECT_GE(frame.width(), std::min(window->NormalSize().width(), available.width()));
    EXPECT_GE(frame.height(), std::min(window->NormalSize().height(), available.height()));
  }
};

TEST_F(WindowPlacementTest, ARestoredListWindowLiesInsideTheAreaWithTheStandardViewAndTwentyRows) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  RestoreFrameTo({1270, 960});
  ASSERT_GE(Area().width(), first->NormalSize().width());
  ASSERT_GE(Area().height(), first->NormalSize().height());
  for (TEditForm* window : {first, second}) {
    FrameForm->MDIClient->setActiveSubWindow(window);
    Trigger("Shortlist");
    window->showNormal();
    ProcessEvents();
    EXPECT_TRUE(Area().contains(window->geometry())) << window->Caption().toStdString();
    const TStringGrid& grid = *window->Programmliste;
    int dataColumns = 0;
    for (int col = 1; col < grid.ColCount(); ++col) dataColumns += grid.ColWidths(col);
    EXPECT_GE(grid.viewport()->width(), dataColumns);
    EXPECT_GE(grid.VisibleRowCount(), 20);
  }
  // A window the user made smaller stays so until it is maximised and restored.
  second->resize(500, 300);
  second->showMaximized();
  second->showNormal();
  ProcessEvents();
  EXPECT_EQ(second->size(), second->NormalSize());
}

TEST_F(WindowPlacementTest, InASmallAreaARestoredListWindowTakesTheWholeArea) {
  TEditForm* window = NewList();
  RestoreFrameTo({640, 480});
  window->move(-200, 50);  // partly off the left edge, as once after the start screen
  window->showMaximized();
  window->showNormal();
  ProcessEvents();
  EXPECT_EQ(window->geometry(), Area());
}

TEST_F(WindowPlacementTest, TheMainWindowRestoredFromMaximisedKeepsItsMenusAndRoomForAList) {
  NewList();
  ExpectUsefulRestoredFrame();
}

class StartWithFileTest : public WindowPlacementTest {
 protected:
  StartWithFileTest() { delayStart_ = true; }
};

TEST_F(StartWithFileTest, TheMainWindowRestoredFromMaximisedKeepsItsMenusAndRoomForAList) {
  Start({WriteListFile("astra.txt")});
  ExpectUsefulRestoredFrame();
}

}  // namespace
