// The menus' shortcuts, pressed as keys in an open list window.
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Sort.h"
#include "editor/Suchen.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using programlist::colName;

class MenuShortcuts : public EditorFixture {
 protected:
  // Rows 1 to 6 hold K1 to K6, the rows below are empty slots.
  static void Fill(TStringGrid* grid) {
    for (int row = 1; row <= 6; ++row) SetChannel(grid, row, "K" + std::to_string(row));
    for (int row = 7; row <= 12; ++row) grid->SetCells(colName, row, "");
  }
  static std::vector<std::string> Names(const TStringGrid* grid, int first, int last) {
    std::vector<std::string> names;
    for (int row = first; row <= last; ++row) names.push_back(grid->Cells(colName, row));
    return names;
  }
  // The single selected row (0 when more than one is selected).
  static int SelectedRow(const TStringGrid* grid) {
    const TGridRect rows = grid->Selection();
    return rows.Top == rows.Bottom ? rows.Top : 0;
  }
  // Shortcuts answer only in the active window: the main window is made
  // active again, with the keys in the list's grid, as a click there does.
  // A dialog just hidden may still be handed the activation by the window
  // manager: the main window counts as active once it still is after a
  // round trip to the window system.
  static void BackToTheList(TStringGrid* grid) {
    int asked = 0;
    EXPECT_TRUE(QTest::qWaitFor([&asked] {
      QGuiApplication::sync();
      QCoreApplication::processEvents();
      if (FrameForm->isActiveWindow()) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        if (FrameForm->isActiveWindow()) return true;
      }
      if (++asked == 50) QApplication::setActiveWindow(FrameForm);
      FrameForm->activateWindow();
      return false;
    }));
    grid->setFocus(Qt::MouseFocusReason);
  }
  // The item of the list window's system menu that carries a shortcut.
  static QAction* SystemMenuShortcut(TEditForm* window) {
    for (QAction* item : window->systemMenu()->actions()) {
      if (!item->shortcuts().isEmpty()) return item;
    }
    return nullptr;
  }
  static std::string NameOf(const QAction* item) {
    return (item->objectName().isEmpty() ? item->text() : item->objectName()).toStdString();
  }
};

// Each shortcut of the menus, pressed as a key while the list's grid has the
// keys, does its item's work. A key that two items share, or that something
// in the window takes first, does nothing and fails its row; a shortcut the
// table lacks fails too.
TEST_F(MenuShortcuts, EveryShortcutOfTheMenusWorksAsAKeyInAListWindow) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  auto select = [grid](int first, int last) { grid->SetSelection({first, last}); };
  struct Case {
    QAction* item;
    QKeySequence key;
    std::function<void()> before;
    std::function<void()> effect;
  };
  QAction* closeItem = SystemMenuShortcut(window);
  ASSERT_NE(closeItem, nullptr);
  TEditForm* closing = nullptr;
  const Case cases[] = {
      {FrameForm->Cut1, QKeySequence("Ctrl+X"), [&] { select(2, 3); },
       [&] {
         EXPECT_EQ(Names(grid, 1, 5), (std::vector<std::string>{"K1", "K4", "K5", "K6", ""}));
         EXPECT_EQ(ClipboardFirstRow, 2);
         EXPECT_EQ(ClipboardLastRow, 3);
         EXPECT_EQ(window->Tag, 1);
       }},
      {FrameForm->Copy1, QKeySequence("Ctrl+C"), [&] { select(4, 5); },
       [&] {
         EXPECT_EQ(ClipboardFirstRow, 4);
         EXPECT_EQ(ClipboardLastRow, 5);
         EXPECT_TRUE(FrameForm->Paste1->isEnabled());
         EXPECT_EQ(Names(grid, 1, 6),
                   (std::vector<std::string>{"K1", "K2", "K3", "K4", "K5", "K6"}));
         EXPECT_EQ(window->Tag, 0);
       }},
      {FrameForm->Paste1, QKeySequence("Ctrl+V"),
       [&] {
         select(5, 6);
         Trigger("Copy1");
         select(2, 2);
       },
       [&] {
         EXPECT_EQ(Names(grid, 1, 5), (std::vector<std::string>{"K1", "K5", "K6", "K2", "K3"}));
         EXPECT_EQ(window->Tag, 1);
       }},
      {FrameForm->Delete1, QKeySequence("Ctrl+E"), [&] { select(3, 3); },
       [&] {
         EXPECT_EQ(Names(grid, 1, 4), (std::vector<std::string>{"K1", "K2", "K4", "K5"}));
         EXPECT_EQ(ClipboardFirstRow, 0);  // nothing copied
         EXPECT_EQ(window->Tag, 1);
       }},
      {FrameForm->Namesuchen, QKeySequence("Ctrl+N"), [] {},
       [&] {
         EXPECT_TRUE(QTest::qWaitForWindowActive(Suchen_Form));  // in front, with the keys
         EXPECT_EQ(Suchen_Form->windowTitle(), "Name");
         EXPECT_EQ(Suchen_Form->focusWidget(), Suchen_Form->SuchFeld);
       }},
      {FrameForm->Frequenzsuchen, QKeySequence("Ctrl+F"), [] {},
       [&] {
         EXPECT_TRUE(QTest::qWaitForWindowActive(Suchen_Form));
         EXPECT_EQ(Suchen_Form->windowTitle(), "Frequenz");
       }},
      {FrameForm->Weitersuchen, QKeySequence("F3"),
       [&] {
         Trigger("Namesuchen");
         EXPECT_TRUE(QTest::qWaitForWindowActive(Suchen_Form));
         Suchen_Form->SuchFeld->setText("K");
         ClickOn(Suchen_Form->SuchButton);
         EXPECT_EQ(SelectedRow(grid), 1);
       },
       [&] { EXPECT_EQ(SelectedRow(grid), 2); }},
      {FrameForm->Sortierennach1, QKeySequence("Ctrl+S"), [] {},
       [&] {
         EXPECT_TRUE(QTest::qWaitForWindowActive(Sortieren));
         EXPECT_EQ(window->Tag, 0);  // nothing sorted yet, nothing saved
       }},
      // The list window's own system menu: Close, with the platform's key.
      {closeItem, closeItem->shortcut(),
       [&] {
         closing = NewList();
         grid = closing->Programmliste;
       },
       [&] {
         ProcessEvents();
         EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
         EXPECT_EQ(FrameForm->ActiveEditor(), window);
       }},
  };

  // The table holds every item of the menus that has a shortcut.
  std::set<std::string> table;
  for (const Case& c : cases) table.insert(NameOf(c.item));
  std::set<std::string> menus;
  for (QAction* item : FrameForm->findChildren<QAction*>()) {
    if (!item->shortcuts().isEmpty()) menus.insert(NameOf(item));
  }
  EXPECT_EQ(table, menus);

  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.item) + " " + c.key.toString().toStdString());
    EXPECT_TRUE(c.item->shortcuts().contains(c.key));
    Suchen_Form->hide();
    Sortieren->hide();
    Fill(grid);
    window->Tag = 0;
    ResetEditUnitValues();
    app_.ClearRecords();
    c.before();
    BackToTheList(grid);
    const QKeyCombination pressed = c.key[0];
    PressKey(grid, pressed.key(), pressed.keyboardModifiers());
    ProcessEvents();
    c.effect();
    EXPECT_TRUE(app_.Shown().empty());  // no box, no file dialog
  }
}

}  // namespace
