// EditorFixture: the editor as a user meets it, for the GUI tests.
//
// Each test gets a private program folder and a private settings folder
// (XDG_CONFIG_HOME, so parallel tests never share Quorvandel.ini and none
// touches the user's own), a test-mode application object that records every box and
// dialog and takes queued answers, and the six start-up forms created in
// their order with the main window shown. Helpers trigger menu items by name,
// answer boxes and dialogs, and write small list and settings files.
#pragma once

#include "platform/Application.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

class QAction;
class QWidget;
class TEditForm;
class TStringGrid;

class EditorFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the six forms and shows the main window with arguments as the
  // command line after the program name. SetUp does it, unless a derived
  // fixture set delayStart_ in its constructor to write a settings file or
  // choose a command line first.
  void Start(const QStringList& arguments = {});

  // Triggers the main menu item named name (as the user's click would).
  void Trigger(const QString& name);
  // Clicks the tool button named name of a list window, with the mouse
  // through the main window, where the button is shown.
  void Click(TEditForm* window, const QString& name);
  // Right-clicks row of a list window's grid and chooses item from the
  // context menu that opens, with the mouse through the main window.
  void ChooseFromContextMenu(TStringGrid* grid, int row, QAction* item);
  // The header cell of column col of a grid, scrolled into view: the widget
  // that shows it (the header view, or for column 0 the corner above the
  // row numbers) and its middle there.
  static std::pair<QWidget*, QPoint> HeaderCell(TStringGrid* grid, int col);
  // New list via the menu; returns the new window.
  TEditForm* NewList();
  // Opens path via File/Open with the dialog answered; returns the new window.
  TEditForm* OpenList(const QString& path);

  // Full path of name in the private program folder.
  QString PathOf(const QString& name) const;
  // Writes bytes to a file in the program folder; returns its path.
  QString WriteFile(const QString& name, const QByteArray& bytes) const;
  // The settings file: its bytes ("" when it does not exist), whether it
  // exists, writing it (with its folder) and removing it.
  QByteArray SettingsBytes() const;
  bool SettingsExist() const;
  void WriteSettings(const QByteArray& bytes) const;
  void RemoveSettings() const;
  // Puts a folder where the settings file belongs, so that every write of
  // the settings fails, also for root.
  void MakeSettingsUnwritable() const;

  // The message boxes shown so far (kind MessageBox), in order.
  std::vector<TShownRecord> Boxes() const;
  // Window-menu entry captions, in menu order.
  QStringList WindowMenuCaptions() const;
  // Whether a main-menu item (menu or action) is visible / ticked.
  bool Visible(const QString& name) const;
  bool Ticked(const QString& name) const;

  // Sets one data row of a grid: name, FAV, QIV and video PID.
  static void SetRow(TStringGrid* grid, int row, const std::string& name, const std::string& fav,
                     const std::string& qiv, const std::string& videoPid = "101");

  // Writes a complete, valid TV channel named name into a grid row.
  static void SetChannel(TStringGrid* grid, int row, const std::string& name);
  // A program list file of two TV channels and one radio channel, written
  // into the program folder under name; returns its path.
  QString WriteListFile(const QString& name) const;

  // Lets queued events run (deferred deletes, repaints).
  static void ProcessEvents();
  // Whether the main window is maximised. A window manager grants a maximise
  // later than it is asked for, so this lets events run until it has (a
  // generous bound guards against a hang); offscreen it holds at once.
  static bool FrameMaximised();

  QTemporaryDir dir_;
  TestApplication app_;
  bool delayStart_ = false;

 private:
  QByteArray savedSettingsHome_;
};
