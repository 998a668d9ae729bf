/*
 * These tests drive the MDI main frame through EditorFixture. They trigger menu items by object
 * name, click the flag buttons on the start screen and in list windows, and read results back from
 * frame fields, window menu captions, recorded message boxes and the written settings bytes. The
 * fixture's app_ records boxes, help pages and modal forms instead of showing them, and its queued
 * answers supply replies to questions. UnknownLanguageTest delays the start so that a settings
 * file can be written first. Free-standing tests check the help pages beside the built program and
 * ShortenPath.
 */
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/WinMain.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace {

using MainWindowTest = EditorFixture;

// With no settings, Language is 1, which is German, as the ticked Deutsch1 and the pressed German
// flag confirm. The maximise button stays off while only the start screen shows, and starting
// alone writes no settings file.
TEST_F(MainWindowTest, FirstStartWithoutSettingsShowsTheStartScreenInGerman) {
  EXPECT_EQ(FrameForm->Language, 1);
  EXPECT_TRUE(FrameForm->Panel1->isVisible());
  EXPECT_TRUE(FrameForm->SpeedBt_deu->Down());
  EXPECT_FALSE(FrameForm->SpeedBt_eng->Down());
  // All four recent-file entries read "..." before any file has been opened.
  for (const char* name : {"Dateiname1", "Dateiname2", "Dateiname3", "Dateiname4"}) {
    EXPECT_EQ(FrameForm->MenuItem(name)->text(), "...") << name;
  }
  for (const char* name : {"File1", "Sprache1", "Help1", "New1", "Open1", "Exit1"})
    EXPECT_TRUE(Visible(name)) << name;
  for (const char* name :
       {"Edit1", "List", "RS232", "Einstellungen1", "Window1", "Close1", "Save1", "Saveas1"}) {
    EXPECT_FALSE(Visible(name)) << name;
  }
  EXPECT_TRUE(Ticked("Deutsch1"));
  EXPECT_FALSE(FrameForm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(SettingsExist());
}

}  // namespace

namespace {

// Captions keeps the order it is given, so comparing its result also checks the order that
// ListWindows returns.
QStringList Captions(const std::vector<TEditForm*>& windows) {
  QStringList captions;
  for (TEditForm* window : windows) captions.append(window->Caption());
  return captions;
}

// The list number comes from a counter that is never wound back. After three lists are closed, the
// next caption is "Liste neu4" and its window entry reads "&4", not 1.
TEST_F(MainWindowTest, NewNumbersListsAndWindowEntriesAndNeverReusesANumber) {
  TEditForm* first = NewList();
  NewList();
  NewList();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(FrameForm->Panel1->isVisible());
  EXPECT_TRUE(FrameForm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // Opening the first list hides the start screen, enables the frame's maximise button and
  // maximises the frame.
  EXPECT_TRUE(FrameMaximised());
  EXPECT_EQ(WindowMenuCaptions(), (QStringList{"&1 Liste neu1", "&2 Liste neu2", "&3 Liste neu3"}));
  // Most recently activated first.
  EXPECT_EQ(Captions(FrameForm->ListWindows()),
            (QStringList{"Liste neu3", "Liste neu2", "Liste neu1"}));
  EXPECT_EQ(first->MenuCaption, "&1 Liste neu1");
  // A new list starts with Tag 0 and no file name. The unknown-language test shows that Tag 1
  // makes closing ask about saving.
  EXPECT_EQ(first->Tag, 0);
  EXPECT_TRUE(first->ListFileName.isEmpty());

  // Each Close1 closes the active window, so three triggers empty the frame.
  for (int i = 0; i < 3; ++i) Trigger("Close1");
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(WindowMenuCaptions().isEmpty());
  EXPECT_FALSE(FrameForm->Panel1->isVisible());  // the start screen stays hidden

  TEditForm* fourth = NewList();
  EXPECT_EQ(fourth->Caption(), "Liste neu4");
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&4 Liste neu4"});
}

// Visibility depends on whether any list is open, not on how many are open. The language menu
// Sprache1 appears only when no list is open.
TEST_F(MainWindowTest, MenusFollowTheListWindows) {
  const QStringList listMenus{"Save1", "Saveas1", "Close1",         "Edit1",
                              "List",  "RS232",   "Einstellungen1", "Window1"};
  NewList();
  NewList();
  for (const QString& name : listMenus) EXPECT_TRUE(Visible(name)) << name.toStdString();
  EXPECT_FALSE(Visible("Sprache1"));

  // With one window still open, only the window menu loses an entry.
  Trigger("Close1");  // one of two: only the window menu changes
  for (const QString& name : listMenus) EXPECT_TRUE(Visible(name)) << name.toStdString();
  EXPECT_EQ(WindowMenuCaptions().size(), 1);

  Trigger("Close1");
  for (const QString& name : listMenus) EXPECT_FALSE(Visible(name)) << name.toStdString();
  EXPECT_TRUE(Visible("Sprache1"));
  EXPECT_TRUE(Visible("New1"));
}

// New1 and Save1 expect an empty key sequence, which leaves Ctrl+N free for name search and Ctrl+S
// free for sorting.
TEST_F(MainWindowTest, DesignedShortcutsAndStates) {
  const std::pair<const char*, const char*> shortcuts[] = {
      {"Cut1", "Ctrl+X"},     {"Copy1", "Ctrl+C"},          {"Paste1", "Ctrl+V"},
      {"Delete1", "Ctrl+E"},  {"Namesuchen", "Ctrl+N"},     {"Frequenzsuchen", "Ctrl+F"},
      {"Weitersuchen", "F3"}, {"Sortierennach1", "Ctrl+S"}, {"New1", ""},
      {"Save1", ""},
  };
  for (const auto& [name, keys] : shortcuts) {
    EXPECT_EQ(FrameForm->MenuItem(name)->shortcut(), QKeySequence(keys)) << name;
  }
  // Paste and find-next start disabled.
  EXPECT_FALSE(FrameForm->Paste1->isEnabled());
  EXPECT_FALSE(FrameForm->Weitersuchen->isEnabled());
  // Each pair (TV/Radio, Longlist/Shortlist, automatic/manual settings saving, Deutsch2/Englisch2)
  // starts with exactly the first item ticked.
  for (const char* name : {"TV", "Longlist", "Einstellungenautomatischspeichern1", "Deutsch2"}) {
    EXPECT_TRUE(Ticked(name)) << name;
  }
  for (const char* name : {"Radio", "Shortlist", "Einstellungenspeichern1", "Englisch2"}) {
    EXPECT_FALSE(Ticked(name)) << name;
  }
  // Separators are never dropped: the window menu shows N3 before it has entries.
  EXPECT_FALSE(FrameForm->Window1->actionGeometry(FrameForm->N3).isEmpty());
}

// Two windows get the same caption. Each window menu entry must still raise its own window. Action
// text and MenuCaption are set together so that they agree, as NewList leaves them.
TEST_F(MainWindowTest, WindowEntriesWithTheSameCaptionEachRaiseTheirOwnWindow) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  first->SetCaption("astra.txt");  // as if one file were opened twice
  second->SetCaption("astra.txt");
  FrameForm->WindowItems->actions().at(0)->setText("&1 astra.txt");
  first->MenuCaption = "&1 astra.txt";
  FrameForm->WindowItems->actions().at(1)->setText("&2 astra.txt");
  second->MenuCaption = "&2 astra.txt";

  // Triggering an entry activates its window and checks it, and checking is exclusive within
  // WindowItems.
  FrameForm->WindowItems->actions().at(0)->trigger();
  EXPECT_EQ(FrameForm->ActiveEditor(), first);
  EXPECT_TRUE(FrameForm->WindowItems->actions().at(0)->isChecked());
  FrameForm->WindowItems->actions().at(1)->trigger();
  EXPECT_EQ(FrameForm->ActiveEditor(), second);
  EXPECT_FALSE(FrameForm->WindowItems->actions().at(0)->isChecked());
  // The walk leaves CurrentEditor at the first window of the MDI order.
  EXPECT_EQ(FrameForm->CurrentEditor, FrameForm->ListWindows().front());
  // A sender that is not a menu action is ignored, so the active window stays the same.
  FrameForm->WindowMenuItemClick(FrameForm);  // not a menu item: nothing happens
  EXPECT_EQ(FrameForm->ActiveEditor(), second);
}

// Choosing German on the start screen still writes the settings and opens a list, even though
// German is already selected. The settings file uses INI sections with CRLF line ends.
TEST_F(MainWindowTest, StartScreenLanguageWritesSettingsAndOpensANewList) {
  Trigger("Deutsch1");  // German although German is chosen already
  ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
  EXPECT_EQ(FrameForm->ListWindows().front()->Caption(), "Liste neu1");
  EXPECT_TRUE(SettingsBytes().contains("[Sprache]\r\nSprache=1\r\n"));
  EXPECT_FALSE(Visible("Sprache1"));
}

// The English flag sets Language to 2, swaps the flags' down state and ticks, and opens a list
// with English captions and menu titles.
TEST_F(MainWindowTest, StartScreenFlagForEnglishSwitchesTextsAndOpensANewList) {
  ClickOn(FrameForm->SpeedBt_eng);
  ProcessEvents();
  EXPECT_EQ(FrameForm->Language, 2);
  EXPECT_TRUE(FrameForm->SpeedBt_eng->Down());
  EXPECT_FALSE(FrameForm->SpeedBt_deu->Down());
  EXPECT_TRUE(Ticked("Englisch1"));
  EXPECT_FALSE(Ticked("Deutsch1"));
  ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
  EXPECT_EQ(FrameForm->ListWindows().front()->Caption(), "New List1");
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&1 New List1"});
  EXPECT_EQ(FrameForm->File1->title(), "File");
  EXPECT_TRUE(SettingsBytes().contains("Sprache=2"));
}

// Every open list window is retexted: flag states, tooltips and grid headers. The maximised window
// stays maximised.
TEST_F(MainWindowTest, LanguageSwitchRetextsEveryListWindowAndKeepsThemMaximised) {
  NewList();
  NewList();
  TEditForm* last = NewList();
  ASSERT_TRUE(last->isMaximized());
  Trigger("Englisch2");
  EXPECT_EQ(FrameForm->Language, 2);
  for (TEditForm* window : FrameForm->ListWindows()) {
    EXPECT_TRUE(window->SpeedBtEng->Down());
    EXPECT_FALSE(window->SpeedBtDeu->Down());
    EXPECT_EQ(window->SpeedBtCopy->toolTip(), "Copy");
    EXPECT_EQ(window->Programmliste->Cells(1, 0), "Channel name");
  }
  EXPECT_TRUE(last->isMaximized());
  EXPECT_TRUE(Ticked("Englisch1"));
  EXPECT_TRUE(Ticked("Englisch2"));
  EXPECT_TRUE(SettingsBytes().contains("Sprache=2"));
  // After retexting, CurrentEditor is left at the first window in MDI order.
  EXPECT_EQ(FrameForm->CurrentEditor, FrameForm->ListWindows().front());

  // Back to German through a list window's flag button.
  Click(last, "SpeedBtDeu");
  for (TEditForm* window : FrameForm->ListWindows()) {
    EXPECT_TRUE(window->SpeedBtDeu->Down());
    EXPECT_EQ(window->SpeedBtCopy->toolTip(), "Kopieren");
    EXPECT_EQ(window->Programmliste->Cells(12, 0), "QIV");
  }
  EXPECT_TRUE(Ticked("Deutsch1"));
  EXPECT_TRUE(Ticked("Deutsch2"));
  EXPECT_EQ(FrameForm->Language, 1);
}

// What Qt itself says: the standard buttons of the close question and the
// labels of a file dialog.
std::vector<std::string> QtOwnTexts() {
  // A non-native dialog is needed so that Qt's own labels exist as child widgets. They are looked
  // up by object name, and a missing label yields "?" so the comparison fails instead of
  // dereferencing null.
  QMessageBox box(QMessageBox::Question, "", "",
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
  const auto* fileName = dialog.findChild<QLabel*>("fileNameLabel");
  return {box.button(QMessageBox::Yes)->text().toStdString(),
          box.button(QMessageBox::No)->text().toStdString(),
          box.button(QMessageBox::Cancel)->text().toStdString(),
          lookIn ? lookIn->text().toStdString() : "?",
          fileName ? fileName->text().toStdString() : "?"};
}

// Qt's own texts follow each of the three ways to change language: the start screen flag, a list
// window flag and the settings menu.
TEST_F(MainWindowTest, QtsOwnButtonsAndDialogsSpeakTheLanguageOfEveryLanguageChoice) {
  const std::vector<std::string> german{"&Ja", "&Nein", "Abbrechen", "Suchen in:", "Datei&name:"};
  const std::vector<std::string> english{"&Yes", "&No", "Cancel", "Look in:", "File &name:"};
  EXPECT_EQ(QtOwnTexts(), german);  // the default
  ClickOn(FrameForm->SpeedBt_eng);  // the start screen's flag
  ProcessEvents();
  EXPECT_EQ(QtOwnTexts(), english);
  TEditForm* window = FrameForm->ActiveEditor();
  ASSERT_NE(window, nullptr);
  Click(window, "SpeedBtDeu");  // a list window's flag
  EXPECT_EQ(QtOwnTexts(), german);
  Trigger("Englisch2");  // the settings menu
  EXPECT_EQ(QtOwnTexts(), english);
  Trigger("Deutsch2");
  EXPECT_EQ(QtOwnTexts(), german);
}

TEST_F(MainWindowTest, ClosingTheActiveWindowBringsForwardTheOneActiveBeforeIt) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  TEditForm* third = NewList();
  // Activation order is now first, third, second. Closing first brings third forward, and closing
  // third brings second forward.
  FrameForm->MDIClient->setActiveSubWindow(first);  // then: first, third, second
  ProcessEvents();
  Trigger("Close1");
  EXPECT_EQ(FrameForm->ActiveEditor(), third);
  EXPECT_TRUE(third->isMaximized());
  Trigger("Close1");
  EXPECT_EQ(FrameForm->ActiveEditor(), second);
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&2 Liste neu2"});
  // The single remaining window entry is the checked one.
  EXPECT_TRUE(FrameForm->WindowItems->actions().front()->isChecked());
}

TEST_F(MainWindowTest, TileSetsWindowsSideBySideAndCascadeOneAboveTheOther) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  // The frame is given a fixed size before arranging, so that the tile and cascade geometry can be
  // compared.
  FrameForm->resize(800, 600);
  ProcessEvents();
  // With two windows, tiling gives equal widths at one top edge, and cascading gives equal heights
  // at one left edge with offset tops.
  Trigger("Tile1");
  EXPECT_FALSE(first->isMaximized());
  EXPECT_EQ(first->geometry().top(), second->geometry().top());
  EXPECT_NE(first->geometry().left(), second->geometry().left());
  EXPECT_EQ(first->width(), second->width());
  Trigger("Cascade1");
  EXPECT_EQ(first->geometry().left(), second->geometry().left());
  EXPECT_NE(first->geometry().top(), second->geometry().top());
  EXPECT_EQ(first->height(), second->height());
}

TEST_F(MainWindowTest, HelpOpensTheLanguagesPageOrNamesTheFileInTheLanguage) {
  const std::string german = PathOf("Quorvandel_deu.html").toStdString();
  const std::string english = PathOf("Quorvandel_eng.html").toStdString();
  // Neither page exists yet, so the German "not found" box appears with an info icon and an OK
  // button.
  Trigger("Contents1");  // no page in this program folder
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Die Hilfedatei " + german + " wurde nicht gefunden.");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);

  // Only the English page is written. Language 2 then opens it as help.
  WriteFile("Quorvandel_eng.html", "<html></html>");
  FrameForm->Language = 2;
  Trigger("SearchforHelpOn1");
  ASSERT_EQ(app_.Shown().back().Kind, TShownKind::Help);
  EXPECT_EQ(app_.Shown().back().Text, english);

  // With no help viewer available, an English box tells the user to open the file with a web
  // browser.
  app_.TestHelpViewer = false;  // a desktop without a browser
  app_.ClearRecords();
  Trigger("Contents1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "No program is set up to show the help file " + english +
                                 ". Please open it with a web browser.");
  EXPECT_EQ(Boxes()[0].Caption, "Info");
  app_.TestHelpViewer = true;

  // Language 3, set directly after the start, opens the English page.
  FrameForm->Language = 3;  // only a hand-edited settings file brings this
  Trigger("Contents1");
  EXPECT_EQ(app_.HelpFile, PathOf("Quorvandel_eng.html"));

  // A program folder whose name the code page cannot spell still finds its help.
  const QString folder = PathOf(QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3")) + "/";
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(PathOf("Quorvandel_eng.html"), folder + "Quorvandel_eng.html"));
  // Help is now looked up in the new program folder, which holds its own copy of the English page.
  SetProgramFolder(folder);
  FrameForm->Language = 2;
  app_.ClearRecords();
  Trigger("Contents1");
  ASSERT_EQ(app_.Shown().size(), 1u);
  EXPECT_EQ(app_.Shown()[0].Kind, TShownKind::Help);
  EXPECT_EQ(app_.HelpFile, folder + "Quorvandel_eng.html");
}

// The help pages the build puts beside the program: one per language, with
// the build's version and what a user needs to connect the receiver.
TEST(HelpPagesTest, LieBesideTheProgramInBothLanguages) {
  // The pages are found relative to the test executable, two folders up and then in bin. Each page
  // must carry the version macro in its title, the serial device names, an environment variable
  // name and the dialout group.
  const QString programFolder = QCoreApplication::applicationDirPath() + "/../../bin/";
  for (const char* page : {"Quorvandel_deu.html", "Quorvandel_eng.html"}) {
    QFile file(programFolder + page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("<title>Quorvandel " QUORVANDEL_VERSION)) << page;
    for (const char* needed : {"/dev/ttyS0", "/dev/ttyS3", "QUORVANDEL_COM", "dialout"}) {
      EXPECT_TRUE(text.contains(needed)) << page << ": " << needed;
    }
  }
}

// The about form is shown modally and recorded under its object name, InfoForm.
TEST_F(MainWindowTest, AboutShowsTheBoxModallyInTheLanguage) {
  Trigger("About1");
  ASSERT_FALSE(app_.Shown().empty());
  EXPECT_EQ(app_.Shown().back().Kind, TShownKind::Modal);
  EXPECT_EQ(app_.Shown().back().Text, "InfoForm");
}

// Only the first folder after the root is kept, then "..." and the file name. For example,
// "/home/x/y/a.txt" becomes "/home/.../a.txt", a path with a single folder stays whole, and a name
// without a slash gives an empty string.
TEST(ShortenPathTest, KeepsTheFirstTwoFoldersAndTheFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/anna/lists/astra.txt", "/home/.../astra.txt"},
      {"/home/anna/astra.txt", "/home/.../astra.txt"},
      {"/home/astra.txt", "/home/astra.txt"},
      {"/a.txt", "/a.txt"},
      {"//server/share/dir/a.txt", "//.../a.txt"},
      {"astra.txt", ""},
      {"", ""},
  };
  for (const auto& [path, caption] : cases) EXPECT_EQ(ShortenPath(path), caption) << path;
}

}  // namespace

namespace {

// Only a hand-edited settings file brings a language other than 1 or 2; it
// reads as German, so no window, header or box is ever left without text.
class UnknownLanguageTest : public EditorFixture {
 protected:
  // A delayed start lets each test write a settings file before calling Start.
  UnknownLanguageTest() { delayStart_ = true; }
};

// Language 3 is read as 1, so menus, a new list's caption, the grid header and the row numbers all
// get German text.
TEST_F(UnknownLanguageTest, ReadsAsGermanAndOpensListsWithTheirCaptions) {
  WriteSettings("[Sprache]\r\nSprache=3\r\n");
  Start();
  EXPECT_EQ(FrameForm->Language, 1);
  EXPECT_EQ(FrameForm->Copy1->text(), "Kopieren");
  EXPECT_EQ(FrameForm->Saveas1->text(), "Speichern unter...");
  TEditForm* window = NewList();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->Caption(), "");
  EXPECT_EQ(WindowMenuCaptions().size(), 1);
  EXPECT_EQ(window->Programmliste->Cells(1, 0), "Programmname");
  EXPECT_EQ(window->Programmliste->Cells(0, 1), "1");
  // Tag 1 makes closing ask about saving. IDNO is queued as the reply so that the question returns
  // at once.
  window->Tag = 1;
  app_.QueueAnswer(IDNO);
  Trigger("Close1");
  ASSERT_EQ(Boxes().size(), 1u);  // asked with its German text and caption
  // rfind with position 0 only matches at the start, so this checks that the text begins with the
  // expected prefix.
  EXPECT_EQ(Boxes()[0].Text.rfind("\xC4nderungen im ", 0), 0u) << Boxes()[0].Text;
  EXPECT_EQ(Boxes()[0].Caption, "Speichern");
  EXPECT_EQ(Boxes()[0].Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
}

// Every item of the main menu as "name caption", submenu items indented by
// a dot, in menu order (separators by name alone).
void ListMenu(const QList<QAction*>& items, const QString& indent, QStringList& lines) {
  // A submenu item is named by its menu's object name, not its action's name. Separators add no
  // caption, and recursion adds one dot of indent per level.
  for (QAction* item : items) {
    const QString name = item->menu() ? item->menu()->objectName() : item->objectName();
    lines.append(indent + name + (item->isSeparator() ? "" : " " + item->text()));
    if (item->menu()) ListMenu(item->menu()->actions(), indent + ".", lines);
  }
}

// The menu of a start with an unknown language is the German one, item for
// item: names, captions and order.
TEST_F(UnknownLanguageTest, TheMenuIsTheGermanOne) {
  // After listing, the startup forms are destroyed and the frame's unit values are reset so that
  // the next Start in this test begins fresh. Without this, later starts would inherit the earlier
  // language.
  auto menuAfterStartWith = [this](const QByteArray& language) {
    WriteSettings("[Sprache]\r\nSprache=" + language + "\r\n");
    Start();
    QStringList lines;
    ListMenu(FrameForm->MainMenu1->actions(), "", lines);
    DestroyStartupForms();
    ResetFrameUnitValues();
    return lines;
  };
  const QStringList german = menuAfterStartWith("1");
  ASSERT_FALSE(german.isEmpty());
  EXPECT_TRUE(german.contains(".Copy1 Kopieren"));
  // Both an unknown value near the known ones and a far one give the German menu line for line.
  EXPECT_EQ(menuAfterStartWith("3"), german);
  EXPECT_EQ(menuAfterStartWith("99"), german);
}

}  // namespace
