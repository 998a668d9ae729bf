/*
 * Checks that the caption-table functions switch every visible text between German and English:
 * frame menu items, the frame title and label, tool-button hints and context-menu items of each
 * list window, grid header rows and column widths, and the info form's labels. Expected texts come
 * from the FrameCase tables. They are looked up by object name through FrameForm or findChild and
 * converted with QStringToAnsi, so the tables' byte escapes compare directly as std::string. The
 * editor-text and header functions work over FrameForm->ListWindows(), so most of those tests open
 * list windows with NewList first.
 */
#include "editor/CaptionTables.h"

#include "editor/ColumnViews.h"
#include "editor/Info.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "tests/editor/support/EditorFixture.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace {

using CaptionTables = EditorFixture;

// Converts back to the ANSI byte form the tables are written in, so every comparison is between
// std::string values.
std::string TextOf(const QString& text) {
  return QStringToAnsi(text);
}
// Expects a name that FrameForm->MenuItem finds, since its result is dereferenced directly.
std::string Item(const char* name) {
  return TextOf(FrameForm->MenuItem(name)->text());
}

// One row of expectations: an object name (in kHeaders, a column number) with its German and its
// English text.
struct FrameCase {
  const char* item;
  const char* german;
  const char* english;
};

// clang-format off
// Every menu item: access keys, umlauts, trailing blanks and the typo included.
const FrameCase kFrameCases[] = {
    {"File1", "&Datei", "File"},
    {"New1", "&Neu", "New"},
    {"Open1", "\xD6&" "ffnen", "Open"},
    {"Close1", "Sch&lie\xDF" "en", "Close"},
    {"Save1", "&Speichern", "Save"},
    {"Saveas1", "Speichern unter...", "Save as..."},
    {"Exit1", "&Beenden", "Exit"},
    {"Edit1", "Bearbeiten", "Edit"},
    {"Cut1", "A&usschneiden", "Cut"},
    {"Copy1", "Kopieren", "Copy"},
    {"Paste1", "&Einf\xFCgen", "Paste"},
    {"Delete1", "L\xF6schen", "Delete"},
    {"FAV1", "FAV", "FAV"},
    {"FAV1_An", "An", "On"},
    {"FAV1_Aus", "Aus", "Off"},
    {"EPG1", "QIV", "QIV"},
    {"EPG1_An", "An", "On"},
    {"EPG1_Aus", "Aus", "Off"},
    {"Namesuchen", "Name suchen", "Search for name"},
    {"Frequenzsuchen", "Frequenz suchen", "Search for frequency"},
    {"Weitersuchen", "Weiter suchen...", "Next search..."},
    {"Sortierennach1", "Sortieren nach... ", "Sort channels according to... "},
    {"List", "Ansicht", "List"},
    {"TV", "TV", "TV"},
    {"Radio", "Radio", "Radio"},
    {"Longlist", "erweiterte Spaltenansicht", "show all columns"},
    {"Shortlist", "normale Spaltenansicht", "show standard columns"},
    {"RS232", "STB<=>RS232", "STB<=>RS232"},
    {"RS_232", "STB<=>RS232", "STB<=>RS232"},
    {"Einstellungen1", "Einstellungen", "Settings"},
    {"Einstellungenspeichern1", "Einstellungen speichern", "Save editor settings"},
    {"Einstellungenautomatischspeichern1", "Einstellungen automatisch speichern",
     "Save editor settings automatically"},
    {"Sprache2", "Sprache", "Language"},
    {"Deutsch2", "Deutsch", "German"},
    {"Englisch2", "Englisch", "English"},
    {"Sprache1", "Sprache", "Language"},
    {"Deutsch1", "Deutsch", "German"},
    {"Englisch1", "Englisch", "English"},
    {"Window1", "Fenster", "Window"},
    {"Tile1", "Nebeneinander", "Tile"},
    {"Cascade1", "Untereinender", "Cascade"},
    {"Help1", "Hilfe", "Help"},
    {"Contents1", "Inhalt", "Contents"},
    {"SearchforHelpOn1", "Suchen...", "Search for Help..."},
    {"About1", "Info", "Info"},
};

// Every tool-button hint (property Hint) and context-menu caption of a list window.
const FrameCase kEditorHints[] = {
    {"SpeedBtOpen", "\xD6" "ffnen", "Open"},
    {"SpeedBtSave", "Speichern", "Save"},
    {"SpeedBtPrint", "Drucken", "Printing"},
    {"SpeedBtCopy", "Kopieren", "Copy"},
    {"SpeedBtPaste", "Einf\xFCgen", "Paste"},
    {"SpeedBtCut", "Ausschneiden", "Cut"},
    {"SpeedBtDelete", "L\xF6schen", "Delete"},
    {"SpeedBtTV", "TV-Liste", "TV-list"},
    {"SpeedBtR", "Radio-Liste", "Radio-list"},
    {"SpeedBtNSuche", "Nach Name suchen", "Search for name"},
    {"SpeedBtFSuche", "Nach Frequenz suchen", "Search for frequency"},
    {"SpeedBtSTB", "STB<=>RS232", "STB<=>RS232"},
    {"SpBtStatistik", "Info \xFC" "ber die Liste(deu)", "Info \xFC" "ber die Liste(eng)"},
};
// Context-menu items of a list window, found as QAction children by ExpectEditorTexts.
const FrameCase kEditorMenu[] = {
    {"Cut2", "Ausschneiden", "Cut"},
    {"Copy2", "Kopieren", "Copy"},
    {"Paste2", "Einf\xFCgen", "Paste"},
    {"Delete2", "L\xF6schen", "Delete"},
};

// The header row, columns 1 to 14.
const FrameCase kHeaders[] = {
    {"", "", ""},
    {"1", "Programmname", "Channel name"},
    {"2", "Satellit", "Satellite"},
    {"3", "Frequenz", "Frequency"},
    {"4", "Polarit\xE4t", "Polarity"},
    {"5", "Symbolrate", "Symbolrate"},
    {"6", "FEC", "FEC"},
    {"7", "Service-ID", "Service-ID"},
    {"8", "PCR-PID", "PCR-PID"},
    {"9", "A-PID", "A-PID"},
    {"10", "V-PID", "V-PID"},
    {"11", "FAV", "FAV"},
    {"12", "QIV", "EPG"},
    {"13", "Bouquetnr.", "Bouquetno."},
    {"14", "Bouquetname", "Bouquetname"},
};

// clang-format on

void ExpectLanguageTicks(bool german) {
  // Both language pairs, Deutsch1/Englisch1 and Deutsch2/Englisch2, must agree. German ticks both
  // German items and unticks both English ones, and English does the reverse.
  EXPECT_EQ(FrameForm->Deutsch1->isChecked(), german);
  EXPECT_EQ(FrameForm->Deutsch2->isChecked(), german);
  EXPECT_EQ(FrameForm->Englisch1->isChecked(), !german);
  EXPECT_EQ(FrameForm->Englisch2->isChecked(), !german);
}

// The German flag's state is recorded first, so the final check can show that neither language
// switch moves it.
TEST_F(CaptionTables, FrameTextsOfBothLanguagesTickTheLanguageItemsAndLeaveTheFlagsAlone) {
  const bool germanFlagDown = FrameForm->SpeedBt_deu->Down();
  for (int round = 0; round < 2; ++round) {  // applying twice changes nothing
    SetFrameTextsEnglish();
    for (const FrameCase& c : kFrameCases) EXPECT_EQ(Item(c.item), c.english) << c.item;
    // The title and version label are checked only after English.
    EXPECT_EQ(TextOf(FrameForm->windowTitle()), "Quorvandel");
    EXPECT_EQ(TextOf(FrameForm->Label1->text()), "Quorvandel 1.2");
    ExpectLanguageTicks(false);
  }
  // Switching back checks the German column of the same table, access-key ampersands included.
  SetFrameTextsGerman();
  for (const FrameCase& c : kFrameCases) EXPECT_EQ(Item(c.item), c.german) << c.item;
  ExpectLanguageTicks(true);
  EXPECT_EQ(FrameForm->SpeedBt_deu->Down(), germanFlagDown);
  // Recent-file items are paths, not texts of the tables.
  EXPECT_EQ(TextOf(FrameForm->Dateiname1->text()), "...");
}

// Every item of a menu and its submenus, separators left out.
void CollectItems(QMenu* menu, std::vector<QAction*>& items) {
  // Depth first: a submenu's items follow the item that opens it, so nesting of any depth is
  // collected.
  for (QAction* item : menu->actions()) {
    if (item->isSeparator()) continue;
    items.push_back(item);
    if (item->menu()) CollectItems(item->menu(), items);
  }
}

TEST_F(CaptionTables, EnglishFrameTextsReachEveryMenuItem) {
  SetFrameTextsEnglish();
  std::vector<QAction*> items;
  // Top-level menu-bar items are added themselves, then their submenus are walked.
  for (QAction* top : FrameForm->MainMenu1->actions()) {
    items.push_back(top);
    if (top->menu()) CollectItems(top->menu(), items);
  }
  // 45 equals the number of rows in kFrameCases. The check is only a lower bound, so recent-file
  // items and any other entries beyond the table may add to it.
  EXPECT_GE(items.size(), 45u);
  for (QAction* item : items) {
    if (item->objectName().startsWith("Dateiname")) continue;  // paths, not table texts
    // The designed captions carry access keys; no English text does.
    EXPECT_FALSE(item->text().contains('&')) << item->objectName().toStdString();
  }
}

// Every hint and context-menu caption of every list window in one language.
void ExpectEditorTexts(bool german) {
  // With no list window open, the loop checks nothing, so callers open windows first.
  for (TEditForm* w : FrameForm->ListWindows()) {
    for (const FrameCase& c : kEditorHints) {
      const auto* button = w->findChild<TSpeedButton*>(c.item);
      // ASSERT returns from this helper at the first missing control, before the next line would
      // dereference it.
      ASSERT_NE(button, nullptr) << c.item;
      EXPECT_EQ(TextOf(button->toolTip()), german ? c.german : c.english) << c.item;
    }
    for (const FrameCase& c : kEditorMenu) {
      const auto* item = w->findChild<QAction*>(c.item);
      ASSERT_NE(item, nullptr) << c.item;
      EXPECT_EQ(TextOf(item->text()), german ? c.german : c.english) << c.item;
    }
  }
}

// Two windows show that the texts reach each window, not only the active one.
TEST_F(CaptionTables, EditorTextsReachEveryListWindowAndTheFrame) {
  NewList();
  NewList();
  // English runs first, so the German checks prove a switch back and not merely the designed
  // texts.
  SetEditorTextsEnglish();
  SetEditorTextsGerman();
  ExpectLanguageTicks(true);
  EXPECT_EQ(Item("Edit1"), "Bearbeiten");
  ExpectEditorTexts(true);
  // These are spot checks through member names, independent of the object-name lookups in
  // ExpectEditorTexts.
  for (TEditForm* w : FrameForm->ListWindows()) {
    EXPECT_EQ(TextOf(w->SpeedBtCopy->toolTip()), "Kopieren");
    EXPECT_EQ(TextOf(w->SpeedBtOpen->toolTip()),
              "\xD6"
              "ffnen");
    EXPECT_EQ(TextOf(w->SpBtStatistik->toolTip()),
              "Info \xFC"
              "ber die Liste(deu)");
    EXPECT_EQ(TextOf(w->Paste2->text()),
              "Einf\xFC"
              "gen");
    EXPECT_EQ(TextOf(w->SpeedBtDeu->toolTip()), "");  // the flags get no hint
    EXPECT_EQ(TextOf(w->SpeedBtTV->text()), "TV");    // captions stay
  }
  SetEditorTextsEnglish();
  ExpectLanguageTicks(false);
  ExpectEditorTexts(false);
  for (TEditForm* w : FrameForm->ListWindows()) {
    EXPECT_EQ(TextOf(w->SpeedBtPrint->toolTip()), "Printing");
    EXPECT_EQ(TextOf(w->SpeedBtR->toolTip()), "Radio-list");
    EXPECT_EQ(TextOf(w->SpBtStatistik->toolTip()),
              "Info \xFC"
              "ber die Liste(eng)");
    EXPECT_EQ(TextOf(w->Delete2->text()), "Delete");
    // The radio button's caption stays "R" while its hint changes: only hints are switched, not
    // captions.
    EXPECT_EQ(TextOf(w->SpeedBtR->text()), "R");
  }
}

// No list window is opened here, yet the editor-text function must still switch the frame menus
// and ticks.
TEST_F(CaptionTables, EditorTextsWithoutListWindowsApplyTheFrameTextsOnly) {
  SetEditorTextsEnglish();
  EXPECT_EQ(Item("File1"), "File");
  ExpectLanguageTicks(false);
}

// Checks the header cells, the row numbers in column 0, and that every width equals
// CompleteViewWidths whatever view the grid had before.
void ExpectGridHeaders(const TStringGrid& grid, const char* qivHeader, const char* nameHeader) {
  EXPECT_EQ(grid.Cells(0, 0), "");
  EXPECT_EQ(grid.Cells(1, 0), nameHeader);
  EXPECT_EQ(grid.Cells(12, 0), qivHeader);
  EXPECT_EQ(grid.Cells(0, 1), "1");
  // Row 1999 shows that the numbering reaches at least that far down the grid.
  EXPECT_EQ(grid.Cells(0, 1999), "1999");
  int sum = 0;
  // The 15 columns are the number column 0 and the 14 data columns of kHeaders.
  for (int col = 0; col < 15; ++col) {
    EXPECT_EQ(grid.ColWidths(col), CompleteViewWidths[col]) << col;
    sum += grid.ColWidths(col);
  }
  EXPECT_EQ(sum, 1001);  // the designed 1000 and one pixel more for "Service-ID"
}

// kHeaders is indexed by column, so its first row gives the empty corner cell.
void ExpectHeaderRow(const TStringGrid& grid, bool german) {
  for (int col = 0; col < 15; ++col) {
    const FrameCase& c = kHeaders[col];
    EXPECT_EQ(grid.Cells(col, 0), german ? c.german : c.english) << col;
  }
}

TEST_F(CaptionTables, GridHeadersGiveBothGridsOfEveryWindowHeadersNumbersAndTheCompleteView) {
  NewList();
  NewList();
  const std::vector<TEditForm*> windows = FrameForm->ListWindows();
  ASSERT_EQ(windows.size(), 2u);
  // Index 1 is taken before any reactivation; that window is made active so that ShortlistClick
  // acts on it.
  TEditForm* older = windows[1];
  FrameForm->MDIClient->setActiveSubWindow(older);
  FrameForm->ShortlistClick();  // the older window in the standard view
  // A width of 0 for column 6 confirms that the standard view hides it before the header switch.
  ASSERT_EQ(older->Programmliste->ColWidths(6), 0);

  // Applying the headers must give both windows the complete-view widths, including the window
  // left in the standard view.
  SetGridHeadersEnglish();
  for (TEditForm* w : FrameForm->ListWindows()) {
    ExpectGridHeaders(*w->Programmliste, "EPG", "Channel name");
    ExpectGridHeaders(*w->R_Programmliste, "EPG", "Channel name");
    ExpectHeaderRow(*w->Programmliste, false);
    ExpectHeaderRow(*w->R_Programmliste, false);
    EXPECT_EQ(w->Programmliste->Cells(4, 0), "Polarity");
    EXPECT_EQ(w->Programmliste->Cells(13, 0), "Bouquetno.");
  }
  // ColumnView still reads 2 although the widths are now those of the complete view.
  EXPECT_EQ(older->ColumnView, 2);  // the view's record stays
  EXPECT_EQ(FrameForm->CurrentEditor,
            FrameForm->ListWindows().front());  // most recently activated last

  // Back in German, the full width and numbering check runs on one grid only, while header rows
  // are checked in all grids.
  SetGridHeadersGerman();
  ExpectGridHeaders(*older->R_Programmliste, "QIV", "Programmname");
  for (TEditForm* w : FrameForm->ListWindows()) {
    ExpectHeaderRow(*w->Programmliste, true);
    ExpectHeaderRow(*w->R_Programmliste, true);
  }
  EXPECT_EQ(older->Programmliste->Cells(4, 0), "Polarit\xE4t");
  EXPECT_EQ(older->Programmliste->Cells(13, 0), "Bouquetnr.");
  EXPECT_EQ(older->Programmliste->Cells(14, 0), "Bouquetname");
}

// Label1 is overwritten first, so the English call must set it rather than leave the designed
// value.
TEST_F(CaptionTables, InfoTextsSetTheVersionAndTheContactCaption) {
  InfoForm->Label1->setText("changed");
  SetInfoTextsEnglish();
  EXPECT_EQ(TextOf(InfoForm->Label1->text()), "Quorvandel 1.2");
  EXPECT_EQ(TextOf(InfoForm->Label3->text()), "Contact");
  // Label1's version text is the same in both languages; only Label3 differs.
  SetInfoTextsGerman();
  EXPECT_EQ(TextOf(InfoForm->Label1->text()), "Quorvandel 1.2");
  EXPECT_EQ(TextOf(InfoForm->Label3->text()), "Kontakt");
}

}  // namespace
