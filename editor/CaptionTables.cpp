/*
 * Holds the German and English texts of the main window, the list windows, their grids and the
 * about box, and writes them into those forms. The public per-language routines take no arguments
 * so that they fit ApplyTexts, which picks one by the main window's Language. Each routine
 * forwards a TLanguage to a routine in the anonymous namespace, which uses it as "language -
 * German" to pick between the two texts of a table: 0 for German, 1 for English. SetEditorTexts
 * runs the frame texts first and then visits every list window, and SetGridHeaders makes each
 * window the current editor in turn.
 */
#include "editor/CaptionTables.h"

#include "editor/ColumnViews.h"
#include "editor/Info.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Version.h"
#include "platform/LanguageTexts.h"
#include "platform/QtTexts.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"

#include <QLabel>

#include <string>

namespace {

// The program's Language numbers.
enum TLanguage { German = 1, English = 2 };

// clang-format off
// The main window's menu items (captions; the title and the version label
// follow in SetFrameTexts).
const TCaption kFrameCaptions[] = {
    {"File1", {"&Datei", "File"}},
    {"New1", {"&Neu", "New"}},
    {"Open1", {"\xD6&" "ffnen", "Open"}},
    {"Close1", {"Sch&lie\xDF" "en", "Close"}},
    {"Save1", {"&Speichern", "Save"}},
    {"Saveas1", {"Speichern unter...", "Save as..."}},
    {"Exit1", {"&Beenden", "Exit"}},
    {"Edit1", {"Bearbeiten", "Edit"}},
    {"Cut1", {"A&usschneiden", "Cut"}},
    {"Copy1", {"Kopieren", "Copy"}},
    {"Paste1", {"&Einf\xFCgen", "Paste"}},
    {"Delete1", {"L\xF6schen", "Delete"}},
    {"FAV1", {"FAV", "FAV"}},
    {"FAV1_An", {"An", "On"}},
    {"FAV1_Aus", {"Aus", "Off"}},
    {"EPG1", {"QIV", "QIV"}},
    {"EPG1_An", {"An", "On"}},
    {"EPG1_Aus", {"Aus", "Off"}},
    {"Namesuchen", {"Name suchen", "Search for name"}},
    {"Frequenzsuchen", {"Frequenz suchen", "Search for frequency"}},
    {"Weitersuchen", {"Weiter suchen...", "Next search..."}},
    {"Sortierennach1", {"Sortieren nach... ", "Sort channels according to... "}},
    {"List", {"Ansicht", "List"}},
    {"TV", {"TV", "TV"}},
    {"Radio", {"Radio", "Radio"}},
    {"Longlist", {"erweiterte Spaltenansicht", "show all columns"}},
    {"Shortlist", {"normale Spaltenansicht", "show standard columns"}},
    {"RS232", {"STB<=>RS232", "STB<=>RS232"}},
    {"RS_232", {"STB<=>RS232", "STB<=>RS232"}},
    {"Einstellungen1", {"Einstellungen", "Settings"}},
    {"Einstellungenspeichern1", {"Einstellungen speichern", "Save editor settings"}},
    {"Einstellungenautomatischspeichern1",
     {"Einstellungen automatisch speichern", "Save editor settings automatically"}},
    {"Sprache2", {"Sprache", "Language"}},
    {"Deutsch2", {"Deutsch", "German"}},
    {"Englisch2", {"Englisch", "English"}},
    {"Sprache1", {"Sprache", "Language"}},
    {"Deutsch1", {"Deutsch", "German"}},
    {"Englisch1", {"Englisch", "English"}},
    {"Window1", {"Fenster", "Window"}},
    {"Tile1", {"Nebeneinander", "Tile"}},
    {"Cascade1", {"Untereinender", "Cascade"}},
    {"Help1", {"Hilfe", "Help"}},
    {"Contents1", {"Inhalt", "Contents"}},
    {"SearchforHelpOn1", {"Suchen...", "Search for Help..."}},
    {"About1", {"Info", "Info"}},
};

// The list window's tool-button hints.
const TCaption kEditorHints[] = {
    {"SpeedBtOpen", {"\xD6" "ffnen", "Open"}},
    {"SpeedBtSave", {"Speichern", "Save"}},
    {"SpeedBtPrint", {"Drucken", "Printing"}},
    {"SpeedBtCopy", {"Kopieren", "Copy"}},
    {"SpeedBtPaste", {"Einf\xFCgen", "Paste"}},
    {"SpeedBtCut", {"Ausschneiden", "Cut"}},
    {"SpeedBtDelete", {"L\xF6schen", "Delete"}},
    {"SpeedBtTV", {"TV-Liste", "TV-list"}},
    {"SpeedBtR", {"Radio-Liste", "Radio-list"}},
    {"SpeedBtNSuche", {"Nach Name suchen", "Search for name"}},
    {"SpeedBtFSuche", {"Nach Frequenz suchen", "Search for frequency"}},
    {"SpeedBtSTB", {"STB<=>RS232", "STB<=>RS232"}},
    {"SpBtStatistik", {"Info \xFC" "ber die Liste(deu)", "Info \xFC" "ber die Liste(eng)"}},
};

// The list window's context-menu captions.
const TCaption kEditorMenu[] = {
    {"Cut2", {"Ausschneiden", "Cut"}},
    {"Copy2", {"Kopieren", "Copy"}},
    {"Paste2", {"Einf\xFCgen", "Paste"}},
    {"Delete2", {"L\xF6schen", "Delete"}},
};

// The grids' header row, columns 1 to 14 (column 0 keeps its empty header).
const char* const kGridHeaders[2][programlist::kChannelColumnCount] = {
    {"", "Programmname", "Satellit", "Frequenz", "Polarit\xE4t", "Symbolrate", "FEC", "Service-ID",
     "PCR-PID", "A-PID", "V-PID", "FAV", "QIV", "Bouquetnr.", "Bouquetname"},
    {"", "Channel name", "Satellite", "Frequency", "Polarity", "Symbolrate", "FEC", "Service-ID",
     "PCR-PID", "A-PID", "V-PID", "FAV", "EPG", "Bouquetno.", "Bouquetname"},
};

// clang-format on

// The about box.
const char* const kInfoContact[2] = {"Kontakt", "Contact"};

// Every literal in the tables is Windows-1252 bytes, and it reaches a widget only through this
// conversion.
QString Text(const char* bytes) {
  return AnsiToQString(bytes);
}

// The list windows from the last MDI child to the first, so that the most
// recently activated one is handled last.
std::vector<TEditForm*> ListWindowsLeastRecentFirst() {
  // The frame lists its windows from the first MDI child to the last; this copy reverses that
  // order. No windows gives an empty vector, and the callers then do nothing.
  std::vector<TEditForm*> windows = FrameForm->ListWindows();
  return std::vector<TEditForm*>(windows.rbegin(), windows.rend());
}

void SetFrameTexts(TLanguage language) {
  FrameForm->setWindowTitle(Text("Quorvandel"));
  FrameForm->Label1->setText(Text(kVersionLine));
  // Captions are found by component name, so each key in kFrameCaptions must match an object name
  // in the frame.
  SetCaptions(*FrameForm, kFrameCaptions, language);
  // There are two language menus, and both get their ticks; for either language exactly one item
  // of each pair ends up checked.
  FrameForm->Deutsch1->setChecked(language == German);
  FrameForm->Deutsch2->setChecked(language == German);
  FrameForm->Englisch1->setChecked(language == English);
  FrameForm->Englisch2->setChecked(language == English);
  // Every language choice passes here: Qt's standard buttons and file
  // dialogs follow it.
  UseQtTexts(language == German ? TQtTextsLanguage::German : TQtTextsLanguage::English);
}

void SetEditorTexts(TLanguage language) {
  // Going through SetFrameTexts keeps Qt's own texts in step whenever the editor's texts change.
  SetFrameTexts(language);
  for (TEditForm* window : ListWindowsLeastRecentFirst()) {
    // The tool buttons take the table's texts as their hints, while the context-menu entries take
    // them as captions.
    SetCaptions(*window, kEditorHints, language, TCaptionProperty::Hint);
    SetCaptions(*window, kEditorMenu, language);
  }
}

// Row numbers, header row and complete-view widths of one grid, written
// straight into its cells and repainted once.
void SetGridHeaders(TStringGrid& grid, TLanguage language) {
  programlist::CellGrid& cells = grid.Grid();
  // Row 0 is the header, so numbering starts at row 1: row 7 shows "7". The numbers are written
  // straight into the cells.
  for (int row = 1; row < cells.RowCount(); ++row) cells.SetCell(0, row, std::to_string(row));
  // Column 0 keeps its header. The loop stops at the grid's column count or at the table's width,
  // whichever comes first. For English, language 2 gives index 1.
  for (int col = 1; col < cells.ColCount() && col < programlist::kChannelColumnCount; ++col) {
    cells.SetCell(col, 0, kGridHeaders[language - German][col]);
  }
  // Widths are set from column 0 onward and are always the complete view's, even if the window was
  // showing the standard view.
  for (int col = 0; col < grid.ColCount() && col < programlist::kChannelColumnCount; ++col) {
    grid.SetColWidths(col, CompleteViewWidths[col]);
  }
  // All the direct cell writes are repainted together here, once per grid.
  grid.Refresh();
}

void SetGridHeaders(TLanguage language) {
  for (TEditForm* window : ListWindowsLeastRecentFirst()) {
    // Once the loop ends, the window handled last, the most recently activated one, stays
    // CurrentEditor.
    FrameForm->CurrentEditor = window;
    // Each list window has two grids, and both get the same headers and widths.
    SetGridHeaders(*window->Programmliste, language);
    SetGridHeaders(*window->R_Programmliste, language);
  }
}

void SetInfoTexts(TLanguage language) {
  InfoForm->Label1->setText(Text(kVersionLine));
  // The contact caption is indexed like the other tables: 0 for German, 1 for English.
  InfoForm->Label3->setText(Text(kInfoContact[language - German]));
}

}  // namespace

// These parameterless wrappers exist so that they can be passed to ApplyTexts as function
// pointers.
void SetFrameTextsGerman() {
  SetFrameTexts(German);
}
void SetFrameTextsEnglish() {
  SetFrameTexts(English);
}
void SetEditorTextsGerman() {
  SetEditorTexts(German);
}
void SetEditorTextsEnglish() {
  SetEditorTexts(English);
}
void SetGridHeadersGerman() {
  SetGridHeaders(German);
}
void SetGridHeadersEnglish() {
  SetGridHeaders(English);
}
void SetInfoTextsGerman() {
  SetInfoTexts(German);
}
void SetInfoTextsEnglish() {
  SetInfoTexts(English);
}

bool ApplyTexts(void (*german)(), void (*english)()) {
  // The choice is made by FrameForm->Language at the moment of the call, so a later change of
  // language needs a new call.
  return ApplyTextsOf(FrameForm->Language, german, english);
}
