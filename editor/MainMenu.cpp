// The main window's menu: every item with its designed name, caption,
// shortcut and state, and the handler each one runs.
#include "editor/MDIFrame.h"

#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/Win1252.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// A menu named name under a menu bar or a menu. Its separators stay where
// they stand, even at the end (the window menu's N3 before its first entry).
template <typename Parent>
QMenu* AddMenu(Parent* parent, const char* name, const char* caption) {
  // Captions are given as single-byte Windows-1252 text and converted with AnsiToQString. The
  // object name is what MenuItem and findChild look up.
  auto* menu = new QMenu(AnsiToQString(caption), parent);
  menu->setObjectName(name);
  menu->setSeparatorsCollapsible(false);
  parent->addMenu(menu);
  return menu;
}

// The default empty key sequence leaves the item without a shortcut.
QAction* AddItem(QMenu* menu, const char* name, const char* caption,
                 const QKeySequence& shortcut = {}) {
  QAction* item = menu->addAction(AnsiToQString(caption));
  item->setObjectName(name);
  item->setShortcut(shortcut);
  return item;
}

// A menu item that shows a tick (the handlers set the ticks themselves).
QAction* AddTickItem(QMenu* menu, const char* name, const char* caption, bool ticked) {
  QAction* item = AddItem(menu, name, caption);
  item->setCheckable(true);
  item->setChecked(ticked);
  return item;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

}  // namespace

// This is QMainWindow's own menu bar. Menus appear from left to right in creation order: Datei,
// Bearbeiten, Ansicht, RS232, Einstellungen, the start-screen Sprache menu, Window and Hilfe.
void TFrameForm::CreateMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  CreateFileMenu();
  CreateEditMenu();
  CreateOtherMenus();
}

// The four recent-file items sit between separators N2 and N1, and the constructor gives them
// their captions after LoadSettings.
void TFrameForm::CreateFileMenu() {
  File1 = AddMenu(MainMenu1, "File1", "&Datei");
  New1 = AddItem(File1, "New1", "&Neu..");
  Open1 = AddItem(File1, "Open1",
                  "&\xD6"
                  "ffnen");
  Close1 = AddItem(File1, "Close1",
                   "Sch&lie\xDF"
                   "en");
  Save1 = AddItem(File1, "Save1", "&Speichern");
  Saveas1 = AddItem(File1, "Saveas1", "Speichern &unter...");
  N2 = AddSeparator(File1, "N2");
  Dateiname1 = AddItem(File1, "Dateiname1", "...");
  Dateiname2 = AddItem(File1, "Dateiname2", "...");
  Dateiname3 = AddItem(File1, "Dateiname3", "...");
  Dateiname4 = AddItem(File1, "Dateiname4", "...");
  N1 = AddSeparator(File1, "N1");
  Exit1 = AddItem(File1, "Exit1", "&Beenden");
  // Hidden while the start screen shows. ShowListMenus makes them visible once a list window
  // exists.
  for (QAction* item : {Close1, Save1, Saveas1}) item->setVisible(false);
}

void TFrameForm::CreateEditMenu() {
  Edit1 = AddMenu(MainMenu1, "Edit1", "&Bearbeiten");
  Cut1 = AddItem(Edit1, "Cut1", "A&usschneiden", QKeySequence("Ctrl+X"));
  Copy1 = AddItem(Edit1, "Copy1", "&Kopieren", QKeySequence("Ctrl+C"));
  Paste1 = AddItem(Edit1, "Paste1", "&Einf\xFCgen", QKeySequence("Ctrl+V"));
  // Paste starts disabled, as does Weitersuchen.
  Paste1->setEnabled(false);
  Delete1 = AddItem(Edit1, "Delete1", "&L\xF6schen", QKeySequence("Ctrl+E"));
  N9 = AddSeparator(Edit1, "N9");
  FAV1 = AddMenu(Edit1, "FAV1", "FAV1");
  FAV1_An = AddItem(FAV1, "FAV1_An", "An");
  FAV1_Aus = AddItem(FAV1, "FAV1_Aus", "Aus");
  N8 = AddSeparator(Edit1, "N8");
  EPG1 = AddMenu(Edit1, "EPG1", "EPG1");
  EPG1_An = AddItem(EPG1, "EPG1_An", "An");
  EPG1_Aus = AddItem(EPG1, "EPG1_Aus", "Aus");
  N7 = AddSeparator(Edit1, "N7");
  Namesuchen = AddItem(Edit1, "Namesuchen", "Name s&uchen", QKeySequence("Ctrl+N"));
  Frequenzsuchen = AddItem(Edit1, "Frequenzsuchen", "Frequenz s&uchen", QKeySequence("Ctrl+F"));
  Weitersuchen = AddItem(Edit1, "Weitersuchen", "Weiter &suchen", QKeySequence("F3"));
  Weitersuchen->setEnabled(false);
  N4 = AddSeparator(Edit1, "N4");
  Sortierennach1 = AddItem(Edit1, "Sortierennach1", "Sortieren &nach...", QKeySequence("Ctrl+S"));
  // The whole edit menu is hidden on the start screen and shown by ShowListMenus(true).
  Edit1->menuAction()->setVisible(false);
}

// There are two language menus: Sprache2 inside Einstellungen, used with lists, and Sprache1 at
// the top level, used on the start screen. Both start with German ticked, matching the default
// Language of 1.
void TFrameForm::CreateOtherMenus() {
  List = AddMenu(MainMenu1, "List", "&Ansicht");
  TV = AddTickItem(List, "TV", "&TV", true);
  Radio = AddTickItem(List, "Radio", "R&adio", false);
  Longlist = AddTickItem(List, "Longlist", "L&ang", true);
  Shortlist = AddTickItem(List, "Shortlist", "&Kurz", false);
  RS232 = AddMenu(MainMenu1, "RS232", "STB<=>RS232");
  RS_232 = AddItem(RS232, "RS_232", "STB<=>RS232");
  Einstellungen1 = AddMenu(MainMenu1, "Einstellungen1", "Einstellungen");
  Einstellungenspeichern1 =
      AddTickItem(Einstellungen1, "Einstellungenspeichern1", "Einstellungen speichern", false);
  Einstellungenautomatischspeichern1 =
      AddTickItem(Einstellungen1, "Einstellungenautomatischspeichern1",
                  "Einstellungen automatisch speichern", true);
  // Deutsch2 and Englisch2 call SwitchLanguage, which retranslates the open list windows. Deutsch1
  // and Englisch1 call ChooseStartLanguage, which also opens a new list.
  Sprache2 = AddMenu(Einstellungen1, "Sprache2", "Sprache");
  Deutsch2 = AddTickItem(Sprache2, "Deutsch2", "Deutsch", true);
  Englisch2 = AddTickItem(Sprache2, "Englisch2", "Englisch", false);
  Sprache1 = AddMenu(MainMenu1, "Sprache1", "&Sprache");
  Deutsch1 = AddTickItem(Sprache1, "Deutsch1", "Deutsch", true);
  Englisch1 = AddTickItem(Sprache1, "Englisch1", "Englisch", false);
  Window1 = AddMenu(MainMenu1, "Window1", "Window");
  Tile1 = AddItem(Window1, "Tile1", "Tile");
  Cascade1 = AddItem(Window1, "Cascade1", "Cascade");
  // Because separators do not collapse, N3 stays visible at the menu's end until the first window
  // entry is added after it.
  N3 = AddSeparator(Window1, "N3");
  // The group keeps only one window entry checked. It is not a menu, so AddWindowMenuItem adds
  // each entry both to Window1 and to this group.
  WindowItems = new QActionGroup(this);
  WindowItems->setExclusive(true);
  Help1 = AddMenu(MainMenu1, "Help1", "&Hilfe");
  Contents1 = AddItem(Help1, "Contents1", "&Inhalt");
  SearchforHelpOn1 = AddItem(Help1, "SearchforHelpOn1", "&Suchen...");
  About1 = AddItem(Help1, "About1", "In&fo...");
  // Only Datei, Sprache1 and Hilfe remain visible on the start screen.
  for (QMenu* menu : {List, RS232, Einstellungen1, Window1}) menu->menuAction()->setVisible(false);
}

// Binds an item's triggered signal to a member handler of the frame through Bind.
template <typename Handler>
void TFrameForm::On(QAction* item, Handler handler) {
  Bind(item, &QAction::triggered, this, handler);
}

// Each fixed menu item is bound here once. Window-menu entries are created later and are bound in
// AddWindowMenuItem, and separators get no handler.
void TFrameForm::ConnectMenus() {
  On(New1, &TFrameForm::New1Click);
  On(Open1, &TFrameForm::Open1Click);
  On(Close1, &TFrameForm::Close1Click);
  On(Save1, &TFrameForm::Save1Click);
  On(Saveas1, &TFrameForm::Saveas1Click);
  On(Dateiname1, &TFrameForm::Dateiname1Click);
  On(Dateiname2, &TFrameForm::Dateiname2Click);
  On(Dateiname3, &TFrameForm::Dateiname3Click);
  On(Dateiname4, &TFrameForm::Dateiname4Click);
  On(Exit1, &TFrameForm::Exit1Click);
  On(Cut1, &TFrameForm::Cut1Click);
  On(Copy1, &TFrameForm::Copy1Click);
  On(Paste1, &TFrameForm::Paste1Click);
  On(Delete1, &TFrameForm::Delete1Click);
  On(FAV1_An, &TFrameForm::FAV1_AnClick);
  On(FAV1_Aus, &TFrameForm::FAV1_AusClick);
  On(EPG1_An, &TFrameForm::EPG1_AnClick);
  On(EPG1_Aus, &TFrameForm::EPG1_AusClick);
  On(Namesuchen, &TFrameForm::NamesuchenClick);
  On(Frequenzsuchen, &TFrameForm::FrequenzsuchenClick);
  On(Weitersuchen, &TFrameForm::WeitersuchenClick);
  On(Sortierennach1, &TFrameForm::Sortierennach1Click);
  On(TV, &TFrameForm::TVClick);
  On(Radio, &TFrameForm::RadioClick);
  On(Longlist, &TFrameForm::LonglistClick);
  On(Shortlist, &TFrameForm::ShortlistClick);
  On(RS_232, &TFrameForm::RS_232Click);
  On(Einstellungenspeichern1, &TFrameForm::Einstellungenspeichern1Click);
  On(Einstellungenautomatischspeichern1, &TFrameForm::Einstellungenautomatischspeichern1Click);
  On(Deutsch2, &TFrameForm::Deutsch2Click);
  On(Englisch2, &TFrameForm::Englisch2Click);
  On(Deutsch1, &TFrameForm::Deutsch1Click);
  On(Englisch1, &TFrameForm::Englisch1Click);
  On(Tile1, &TFrameForm::Tile1Click);
  On(Cascade1, &TFrameForm::Cascade1Click);
  On(Contents1, &TFrameForm::Contents1Click);
  On(SearchforHelpOn1, &TFrameForm::SearchforHelpOn1Click);
  On(About1, &TFrameForm::About1Click);
}
