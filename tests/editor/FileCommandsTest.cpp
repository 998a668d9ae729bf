/*
 * Drives the editor's file and view commands through menu items, tool buttons, drag and drop and
 * the command line, then checks what the user would see: list windows, captions, the four
 * recent-file slots and their menu texts, boxes recorded by app_, and files on disk. Each test
 * uses the EditorFixture helpers such as Trigger, OpenList, NewList and Boxes, and queues dialog
 * file names and answers on app_ before the command that consumes them. Two local helpers read the
 * recent-file state back in slot order. CommandLineTest sets delayStart_ so a test can prepare
 * files and settings before Start builds the frame with its arguments.
 */
#include "editor/ColumnViews.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/editor/support/EditorFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

namespace {

using FileCommandTest = EditorFixture;
using programlist::colEpg;
using programlist::colFav;

// Returns the four remembered paths in slot order, so one comparison checks both the order and
// which slots are still empty strings.
QStringList RecentFiles() {
  return {FrameForm->RecentFile1, FrameForm->RecentFile2, FrameForm->RecentFile3,
          FrameForm->RecentFile4};
}

// Collects the texts of the four recent-file actions in the same order as RecentFiles; the tests
// expect an unused slot to read "..." and a used one to show ShortenPath of its path.
QStringList RecentItemTexts() {
  QStringList texts;
  for (QAction* item : {FrameForm->Dateiname1, FrameForm->Dateiname2, FrameForm->Dateiname3,
                        FrameForm->Dateiname4}) {
    texts.append(item->text());
  }
  return texts;
}

// After astra then hotbird the slots read hotbird, astra, so the newest path goes first; opening
// astra again leaves them as they are because the path is already known, yet a third window still
// opens, as the window menu shows.
TEST_F(FileCommandTest, OpenPushesANewPathOnlyOnce) {
  const QString astra = WriteListFile("astra.txt");
  const QString hotbird = WriteListFile("hotbird.txt");
  OpenList(astra);
  OpenList(hotbird);
  OpenList(astra);  // already known: the list does not change
  EXPECT_EQ(RecentFiles(), (QStringList{hotbird, astra, "", ""}));
  EXPECT_EQ(RecentItemTexts(),
            (QStringList{ShortenPath(hotbird), ShortenPath(astra), "...", "..."}));
  EXPECT_EQ(WindowMenuCaptions(), (QStringList{"&1 astra.txt", "&2 hotbird.txt", "&3 astra.txt"}));
  // The last record is the open dialog, so these opens went through the file dialog.
  ASSERT_EQ(app_.Shown().back().Kind, TShownKind::OpenDialog);

  // A path that differs only in letter case is another file.
  const QString upper = WriteListFile("ASTRA.txt");
  // The comparison is case-sensitive: ASTRA.txt is pushed to the front and the other entries shift
  // down one slot into the last empty one.
  OpenList(upper);
  EXPECT_EQ(RecentFiles(), (QStringList{upper, hotbird, astra, ""}));
}

TEST_F(FileCommandTest, ACancelledOpenChangesNothing) {
  // A null queued file name acts as a cancelled dialog; afterwards no window exists, Panel1 stays
  // visible and no slot is filled.
  app_.QueueFileName(std::nullopt);
  Trigger("Open1");
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(FrameForm->Panel1->isVisible());
  EXPECT_EQ(RecentFiles(), (QStringList{"", "", "", ""}));
}

TEST_F(FileCommandTest, RecentItemsOpenExistingFilesAndReportMissingOnes) {
  const QString astra = WriteListFile("astra.txt");
  OpenList(astra);
  Trigger("Close1");
  // Clearing the records here makes Boxes() count only what the recent items below show.
  app_.ClearRecords();

  Trigger("Dateiname2");  // the "..." entry names no file
  // An empty slot is treated like a missing file: exactly one information box, and no window
  // opens.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Datei ist nicht vorhanden!");
  EXPECT_EQ(Boxes()[0].Caption, "Hinweis");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_TRUE(FrameForm->ListWindows().empty());

  // Opening from the slot that already holds the path leaves the slot order untouched, as the
  // RecentFiles check shows.
  Trigger("Dateiname1");
  ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
  EXPECT_EQ(FrameForm->ListWindows().front()->Caption(), "astra.txt");
  EXPECT_EQ(FrameForm->ListWindows().front()->Programmliste->Cells(1, 1), "Testkanal 1");
  EXPECT_EQ(RecentFiles(), (QStringList{astra, "", "", ""}));

  // With the file deleted and Language set to 2, the missing-file message comes in English, while
  // the open window and the remembered entry are both kept.
  QFile::remove(astra);
  FrameForm->Language = 2;
  Trigger("Dateiname1");
  EXPECT_EQ(Boxes().back().Text, "File does not exist!");
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
  EXPECT_EQ(FrameForm->RecentFile1, astra);  // the entry stays
}

// Three URLs dropped together each open a window in URL order, but only the last path is pushed to
// the recent list.
TEST_F(FileCommandTest, DroppedFilesOpenInOrderAndOnlyTheLastIsRemembered) {
  const QString a = WriteListFile("a.txt");
  const QString b = WriteListFile("b.txt");
  const QString c = WriteListFile("c.txt");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
  // The drop goes to the widget that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(FrameForm, &enter);
  // Stops the test if the frame refuses the drag, since the drop below would then prove nothing.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(FrameForm, &drop);
  // Lets events posted while the drop was handled run before the windows are counted.
  ProcessEvents();
  EXPECT_EQ(WindowMenuCaptions(), (QStringList{"&1 a.txt", "&2 b.txt", "&3 c.txt"}));
  EXPECT_EQ(RecentFiles(), (QStringList{c, "", "", ""}));
  FrameForm->WMDropFiles({c});  // no duplicate test for drops
  // Calling WMDropFiles again with c pushes it a second time, giving c in both of the first two
  // slots.
  EXPECT_EQ(RecentFiles(), (QStringList{c, c, "", ""}));
  // Panel1, visible while no list is open, is hidden once the dropped lists are open.
  EXPECT_FALSE(FrameForm->Panel1->isVisible());
}

// Saving a list without a ListFileName opens the save dialog with an empty preset, writes to the
// queued path, and updates ListFileName and the caption; the window menu entry keeps the name
// "Liste neu1".
TEST_F(FileCommandTest, SaveOnANewListAsksForANameAndRenamesOnlyTheWindow) {
  TEditForm* window = NewList();
  SetChannel(window->Programmliste, 1, "Eins");
  app_.QueueFileName(PathOf("meine.txt"));
  Trigger("Save1");
  ASSERT_EQ(app_.Shown().back().Kind, TShownKind::SaveDialog);
  EXPECT_EQ(app_.Shown().back().Text, "");  // preset: no name yet
  EXPECT_EQ(window->ListFileName, PathOf("meine.txt"));
  EXPECT_EQ(window->Caption(), "meine.txt");
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&1 Liste neu1"});
  EXPECT_TRUE(QFile::exists(PathOf("meine.txt")));

  // Save writes to the name now known, without a dialog.
  QFile::remove(PathOf("meine.txt"));
  // Counting the records first proves that the second save shows no dialog.
  const size_t shown = app_.Shown().size();
  Trigger("Save1");
  EXPECT_EQ(app_.Shown().size(), shown);
  EXPECT_TRUE(QFile::exists(PathOf("meine.txt")));
  EXPECT_EQ(window->Tag, 0);  // saving never clears or sets the flag

  // A changed list that was saved is asked about again when it closes.
  window->Tag = 1;
  // Tag 1 marks the list as changed; saving leaves it at 1, so Close1 still asks a yes/no/cancel
  // question, and the queued IDCANCEL keeps the window and the flag.
  Trigger("Save1");
  app_.QueueAnswer(IDCANCEL);
  Trigger("Close1");
  EXPECT_EQ(Boxes().back().Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(window->Tag, 1);
}

// The click comes from second's button while first is active, yet the chosen name goes to first;
// first is empty, so the save is refused with a message and no file is written, although
// ListFileName and the caption already carry the new name.
TEST_F(FileCommandTest, SaveAsWorksOnTheActiveWindowAndKeepsTheNameAfterARefusal) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  FrameForm->MDIClient->setActiveSubWindow(first);
  app_.QueueFileName(PathOf("leer.txt"));
  // A tool button works on the active window, like the menu. The window
  // behind lies out of the mouse's reach: its button is pressed from code.
  second->SpeedBtSave->click();
  EXPECT_EQ(first->ListFileName, PathOf("leer.txt"));
  EXPECT_EQ(first->Caption(), "leer.txt");
  EXPECT_TRUE(second->ListFileName.isEmpty());
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().Text, "Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!");
  EXPECT_FALSE(QFile::exists(PathOf("leer.txt")));

  // Cancelling Save As afterwards leaves the name from the refused save in place.
  app_.QueueFileName(std::nullopt);
  Trigger("Saveas1");
  EXPECT_EQ(first->ListFileName, PathOf("leer.txt"));
}

TEST_F(FileCommandTest, AToolButtonClickedInAWindowBehindWorksOnThatWindow) {
  TEditForm* first = NewList();
  TEditForm* second = NewList();
  SetChannel(second->Programmliste, 1, "Das Erste");
  // Tiling places both windows side by side, so Click can reach second's button with mouse input.
  Trigger("Tile1");
  FrameForm->MDIClient->setActiveSubWindow(first);
  ProcessEvents();
  // Confirms first is active before the click, so the switch to second below can only come from
  // the click.
  ASSERT_EQ(FrameForm->MDIClient->activeSubWindow(), first);
  // Side by side, the second window's buttons lie under the mouse: a click
  // there is a click into that window, which makes it the active one.
  app_.QueueFileName(PathOf("zweite.txt"));
  Click(second, "SpeedBtSave");
  EXPECT_EQ(FrameForm->MDIClient->activeSubWindow(), second);
  EXPECT_EQ(second->ListFileName, PathOf("zweite.txt"));
  EXPECT_TRUE(first->ListFileName.isEmpty());
  EXPECT_TRUE(QFile::exists(PathOf("zweite.txt")));
}

// 1000 filled rows in R_Programmliste exceed the limit of 999; with Language 2 the save is refused
// with the English stop box and no file is written.
TEST_F(FileCommandTest, MoreThan999FavouritesAreRefusedWithMessage11) {
  TEditForm* window = NewList();
  for (int row = 1; row <= 1000; ++row) SetChannel(window->R_Programmliste, row, "R");
  // A preset ListFileName makes Save1 skip the dialog, so the refusal is the only box.
  window->ListFileName = PathOf("viele.txt");
  FrameForm->Language = 2;
  Trigger("Save1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "More than 999 programs selected. Select fewer, please!");
  EXPECT_EQ(Boxes()[0].Caption, "Info");
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_FALSE(QFile::exists(PathOf("viele.txt")));
}

TEST_F(FileCommandTest, FavAndQivCommandsSetTheSelectedRowsOfTheVisibleGrid) {
  TEditForm* window = NewList();
  // RadioClick switches the window to its radio grid, making R_Programmliste the visible grid the
  // commands act on.
  FrameForm->RadioClick(nullptr);
  TStringGrid* grid = window->R_Programmliste;
  SetRow(grid, 2, "a", "nein", "nein");
  SetRow(grid, 3, "b", "ja", "ja");
  SetRow(grid, 4, "", "", "");  // empty slots are set too
  grid->SetSelection({2, 4});
  // The cases run in order on the same grid, so each starts from the previous result: EPG1_An
  // turns row 2's fav from "nein" to "ja" along with epg, EPG1_Aus then clears only epg, and
  // FAV1_An sets fav without touching epg.
  struct Case {
    const char* item;
    const char* fav[3];
    const char* qiv[3];
  } cases[] = {
      {"EPG1_An", {"ja", "ja", "ja"}, {"ja", "ja", "ja"}},
      {"EPG1_Aus", {"ja", "ja", "ja"}, {"nein", "nein", "nein"}},
      {"FAV1_Aus", {"nein", "nein", "nein"}, {"nein", "nein", "nein"}},
      {"FAV1_An", {"ja", "ja", "ja"}, {"nein", "nein", "nein"}},
  };
  for (const Case& c : cases) {
    Trigger(c.item);
    for (int i = 0; i < 3; ++i) {
      // Streaming the item and row names the failing case and row in the test output.
      EXPECT_EQ(grid->Cells(colFav, 2 + i), c.fav[i]) << c.item << " row " << 2 + i;
      EXPECT_EQ(grid->Cells(colEpg, 2 + i), c.qiv[i]) << c.item << " row " << 2 + i;
    }
  }
  // Rows 1 and 5 lie outside the selection and the TV grid is not visible, so all three stay
  // empty.
  EXPECT_EQ(grid->Cells(colFav, 1), "");
  EXPECT_EQ(grid->Cells(colFav, 5), "");
  EXPECT_EQ(window->Programmliste->Cells(colFav, 2), "");
  // A change like any other: closing asks before it is thrown away.
  EXPECT_EQ(window->Tag, 1);
  // The queued IDCANCEL answers the close question, so the window remains and exactly one box was
  // shown.
  app_.QueueAnswer(IDCANCEL);
  Trigger("Close1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);
}

// Clicking SpeedBtR sets ListKind to 2, shows the radio grid, presses that button and ticks the
// Radio item; the TV item reverses each of these with ListKind 1.
TEST_F(FileCommandTest, TvAndRadioShowTheirGridAndTick) {
  TEditForm* window = NewList();
  Click(window, "SpeedBtR");
  EXPECT_EQ(window->ListKind, 2);
  EXPECT_TRUE(window->R_Programmliste->isVisible());
  EXPECT_FALSE(window->Programmliste->isVisible());
  EXPECT_TRUE(window->SpeedBtR->Down());
  EXPECT_FALSE(window->SpeedBtTV->Down());
  EXPECT_TRUE(Ticked("Radio"));
  EXPECT_FALSE(Ticked("TV"));
  EXPECT_EQ(window->VisibleGrid(), window->R_Programmliste);
  Trigger("TV");
  EXPECT_EQ(window->ListKind, 1);
  EXPECT_TRUE(window->Programmliste->isVisible());
  EXPECT_TRUE(window->SpeedBtTV->Down());
  EXPECT_TRUE(Ticked("TV"));
  EXPECT_FALSE(Ticked("Radio"));
}

// Reads the widths of columns 0 to 14, the span compared against the two width tables.
std::vector<int> Widths(const TStringGrid* grid) {
  std::vector<int> widths;
  for (int col = 0; col < 15; ++col) widths.push_back(grid->ColWidths(col));
  return widths;
}

// Shortlist changes only the active window's two grids to the standard widths and hides column 10
// without clearing its data; the other window keeps the complete widths.
TEST_F(FileCommandTest, ColumnViewsChangeOnlyTheActiveWindowsWidths) {
  const std::vector<int> complete(std::begin(CompleteViewWidths), std::end(CompleteViewWidths));
  const std::vector<int> standard(std::begin(StandardViewWidths), std::end(StandardViewWidths));
  TEditForm* other = NewList();
  TEditForm* window = NewList();
  window->Programmliste->SetCells(10, 5, "511");
  Trigger("Shortlist");
  EXPECT_EQ(Widths(window->Programmliste), standard);
  EXPECT_EQ(Widths(window->R_Programmliste), standard);
  EXPECT_TRUE(window->Programmliste->isColumnHidden(10 - 1));
  EXPECT_EQ(window->Programmliste->Cells(10, 5), "511");  // hidden, not lost
  EXPECT_EQ(Widths(other->Programmliste), complete);
  EXPECT_EQ(window->ColumnView, 2);
  EXPECT_TRUE(Ticked("Shortlist"));
  EXPECT_FALSE(Ticked("Longlist"));

  // A new list restores the complete widths everywhere; the view choice stays.
  NewList();
  // Creating a new list reset the existing window's widths to complete, while its ColumnView stays
  // 2 and the Shortlist tick returns once it is active again.
  EXPECT_EQ(Widths(window->Programmliste), complete);
  FrameForm->MDIClient->setActiveSubWindow(window);
  EXPECT_EQ(window->ColumnView, 2);
  EXPECT_TRUE(Ticked("Shortlist"));
  // Triggering Shortlist again reapplies the standard widths; Longlist then restores the complete
  // widths, sets ColumnView to 1 and shows column 10 again.
  Trigger("Shortlist");
  EXPECT_EQ(Widths(window->R_Programmliste), standard);
  Trigger("Longlist");
  EXPECT_EQ(Widths(window->R_Programmliste), complete);
  EXPECT_EQ(window->ColumnView, 1);
  EXPECT_FALSE(window->Programmliste->isColumnHidden(10 - 1));
}

// The two settings items behave as a pair: triggering either ticks it and unticks the other, only
// Einstellungenspeichern1 writes the settings, and triggering the ticked item again keeps it
// ticked.
TEST_F(FileCommandTest, SettingsItemsFormAPairAndOnlyTheFirstWrites) {
  Trigger("Einstellungenspeichern1");
  EXPECT_TRUE(SettingsExist());
  EXPECT_TRUE(Ticked("Einstellungenspeichern1"));
  EXPECT_FALSE(Ticked("Einstellungenautomatischspeichern1"));
  // Removing the settings first shows that the second item writes nothing.
  RemoveSettings();
  Trigger("Einstellungenautomatischspeichern1");
  EXPECT_FALSE(SettingsExist());
  EXPECT_TRUE(Ticked("Einstellungenautomatischspeichern1"));
  EXPECT_FALSE(Ticked("Einstellungenspeichern1"));
  Trigger("Einstellungenautomatischspeichern1");  // a second click does not untick it
  EXPECT_TRUE(Ticked("Einstellungenautomatischspeichern1"));
  EXPECT_FALSE(Ticked("Einstellungenspeichern1"));
}

TEST_F(FileCommandTest, SettingsItemsStayAPairWhenSavingTheSettingsFails) {
  NewList();
  MakeSettingsUnwritable();
  // With the settings unwritable, each trigger of Einstellungenspeichern1 adds one box, while the
  // pair still switches as usual.
  for (int click = 1; click <= 2; ++click) {
    Trigger("Einstellungenspeichern1");
    EXPECT_TRUE(Ticked("Einstellungenspeichern1"));
    EXPECT_FALSE(Ticked("Einstellungenautomatischspeichern1"));
    // Asked for in so many words, the failure is told every time.
    EXPECT_EQ(Boxes().size(), static_cast<size_t>(click));
  }
  Trigger("Einstellungenautomatischspeichern1");
  EXPECT_TRUE(Ticked("Einstellungenautomatischspeichern1"));
  EXPECT_FALSE(Ticked("Einstellungenspeichern1"));
}

// With the settings folder read-only, every close question writes the
// settings and fails: Yes still saves, No still closes, the program still ends.
TEST_F(FileCommandTest, AFailingSettingsFileNeverKeepsTheUserFromSavingClosingOrLeaving) {
  // Three changed lists follow: saved gets a Yes, discarded gets a No, and other is left for the
  // exit.
  MakeSettingsUnwritable();
  TEditForm* saved = OpenList(WriteListFile("astra.txt"));
  SetChannel(saved->Programmliste, 3, "Neu");
  // Tag 1 marks each list as changed, so closing it asks first.
  saved->Tag = 1;
  TEditForm* discarded = NewList();
  discarded->Tag = 1;
  TEditForm* other = NewList();
  other->Tag = 1;

  FrameForm->MDIClient->setActiveSubWindow(saved);
  app_.QueueAnswer(IDYES);
  Trigger("Close1");
  EXPECT_EQ(FrameForm->ListWindows().size(), 2u);
  // Yes wrote the edited list to astra.txt despite the settings failure, as the quoted channel
  // name in the file shows.
  QFile file(PathOf("astra.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("\"Neu\""));

  FrameForm->MDIClient->setActiveSubWindow(discarded);
  app_.QueueAnswer(IDNO);
  Trigger("Close1");
  EXPECT_EQ(FrameForm->ListWindows().size(), 1u);

  app_.QueueAnswer(IDNO);
  // Exit1 asks once more for the remaining list; the No answer lets the program end, and the frame
  // is hidden.
  Trigger("Exit1");
  EXPECT_FALSE(FrameForm->isVisible());
  // Three questions, and the failed settings write told once only.
  size_t questions = 0;
  size_t settingsBoxes = 0;
  // Questions are recognised by their flags and the settings failure by its text, so the order of
  // the boxes does not matter.
  for (const TShownRecord& box : Boxes()) {
    questions += box.Flags == (MB_YESNOCANCEL | MB_ICONQUESTION) ? 1 : 0;
    settingsBoxes += box.Text.find("Einstellungen") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(questions, 3u);
  EXPECT_EQ(settingsBoxes, 1u);
}

TEST_F(FileCommandTest, CommandsWithoutAListWindowDoNothing) {
  // Each command is enabled by hand so the trigger reaches its handler; with no list window open,
  // none may open a window or show anything.
  for (const char* name :
       {"Save1", "Saveas1", "Close1", "FAV1_An", "EPG1_Aus", "TV", "Radio", "Longlist", "Shortlist",
        "Cut1", "Copy1", "Paste1", "Delete1", "Sortierennach1", "Namesuchen"}) {
    FrameForm->MenuItem(name)->setEnabled(true);
    Trigger(name);
  }
  EXPECT_TRUE(FrameForm->ListWindows().empty());
  EXPECT_TRUE(app_.Shown().empty());
}

// The command line is read while the main window is built and shown.
class CommandLineTest : public EditorFixture {
 protected:
  // Setting delayStart_ lets each test write files and settings before it calls Start with its own
  // arguments.
  CommandLineTest() { delayStart_ = true; }
};

// The settings already hold astra in slot D2, yet the first argument is pushed to the front
// anyway, so astra appears twice and /x/4.txt drops out; the second argument opens nothing, and
// the frame starts maximised with its maximise button.
TEST_F(CommandLineTest, TheFirstArgumentOpensAndIsPushedEvenWhenKnown) {
  const QString astra = WriteListFile("astra.txt");
  // The settings text uses CRLF line ends, and astra is converted to UTF-8 bytes so it can join
  // the byte string.
  WriteSettings("[Dateiname]\r\nD1=/x/1.txt\r\nD2=" + astra.toUtf8() +
                "\r\nD3=/x/3.txt\r\nD4=/x/4.txt\r\n");
  Start({astra, "ignored.txt"});
  ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
  EXPECT_EQ(FrameForm->ListWindows().front()->Caption(), "astra.txt");
  EXPECT_EQ(WindowMenuCaptions(), QStringList{"&1 astra.txt"});
  EXPECT_EQ(RecentFiles(), (QStringList{astra, "/x/1.txt", astra, "/x/3.txt"}));
  EXPECT_TRUE(FrameMaximised());
  EXPECT_TRUE(FrameForm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(CommandLineTest, ARelativeArgumentIsMadeAbsoluteAgainstTheStartFolder) {
  const QString astra = WriteListFile("astra.txt");
  ASSERT_TRUE(QDir().mkpath(PathOf("lists")));
  const QString started = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(PathOf("lists")));
  // Start runs from the lists folder, so "../astra.txt" must resolve against that folder to
  // astra's absolute path.
  Start({"../astra.txt"});
  // The working folder is restored at once, before any assertion can end the test and leave it
  // changed.
  QDir::setCurrent(started);
  ASSERT_EQ(FrameForm->ListWindows().size(), 1u);
  TEditForm* window = FrameForm->ListWindows().front();
  EXPECT_EQ(window->ListFileName, astra);
  EXPECT_EQ(window->Caption(), "astra.txt");
  EXPECT_EQ(window->Programmliste->Cells(1, 1), "Testkanal 1");
  EXPECT_EQ(FrameForm->RecentFile1, astra);
  EXPECT_EQ(FrameForm->Dateiname1->text(), ShortenPath(astra));
  EXPECT_FALSE(FrameForm->Dateiname1->text().isEmpty());
}

}  // namespace
