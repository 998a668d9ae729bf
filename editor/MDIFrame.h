// MDIFrame: the main window, an MDI frame that first shows the start screen
// and then hosts the list windows.
//
// It owns the main menu (every item an action or menu named as in the designed
// form, so findChild by that name works), the recent-file list, the user's
// language and the window menu, and it carries the file and list commands that
// act on the active list window. The code is split over four files:
// MDIFrame.cpp (construction, New, window menu, language, help, arranging),
// MainMenu.cpp (the menu items and what each runs), FileCommands.cpp (open,
// recent files, command line, drops, save, close, exit) and ListCommands.cpp
// (edit, view, dialog and settings commands).
//
// A list window is a TEditForm (MDIEdit.h). The "active list window" is the
// MDI area's current subwindow when that is a TEditForm.
#pragma once

#include "platform/FileDialogs.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;
class TEditForm;
class TSpeedButton;
class TStringGrid;

class TFrameForm : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the main window; sets FrameForm to itself before anything else.
  explicit TFrameForm(QWidget* owner = nullptr);
  ~TFrameForm() override;

  // AblageGrid, made on the first call.
  TStringGrid* RowClipboardGrid();

  // --- components ---------------------------------------------------------
  QMdiArea* MDIClient;        // client area hosting the list windows
  QFrame* Panel1;             // start screen
  QLabel* Image1;             // start-screen background picture
  QLabel* Image2;             // start-screen logo
  QLabel* Label1;             // version label
  TSpeedButton* SpeedBt_deu;  // start-screen flag buttons, group 1
  TSpeedButton* SpeedBt_eng;
  // The row clipboard shared by all list windows (hidden). Made by the first
  // copy (RowClipboardGrid): a start has no use for its 2000 rows.
  TStringGrid* AblageGrid = nullptr;
  TOpenDialog OpenFileDialog;
  TSaveDialog SaveDialog1;

  QMenuBar* MainMenu1;
  QMenu *File1, *Edit1, *FAV1, *EPG1, *List, *RS232, *Einstellungen1, *Sprache2, *Sprache1,
      *Window1, *Help1;
  QAction *New1, *Open1, *Close1, *Save1, *Saveas1, *N2, *Dateiname1, *Dateiname2, *Dateiname3,
      *Dateiname4, *N1, *Exit1;
  QAction *Cut1, *Copy1, *Paste1, *Delete1, *N9, *FAV1_An, *FAV1_Aus, *N8, *EPG1_An, *EPG1_Aus, *N7,
      *Namesuchen, *Frequenzsuchen, *Weitersuchen, *N4, *Sortierennach1;
  QAction *TV, *Radio, *Longlist, *Shortlist, *RS_232;
  QAction *Einstellungenspeichern1, *Einstellungenautomatischspeichern1, *Deutsch2, *Englisch2;
  QAction *Deutsch1, *Englisch1, *Tile1, *Cascade1, *N3, *Contents1, *SearchforHelpOn1, *About1;
  QActionGroup* WindowItems;  // the window-menu entries: radio items

  // The item of the main menu named name: a menu's own action for a menu
  // (File1, Edit1, ...), else the action; null for an unknown name.
  QAction* MenuItem(const QString& name) const;

  // --- fields -------------------------------------------------------------
  QString RecentFile1, RecentFile2, RecentFile3,
      RecentFile4;   // most recent first; "" = empty entry
  int Language = 1;  // 1 German, 2 English
  // The list window a command works on; never cleared (may dangle after its
  // window closed, until a command sets it again).
  TEditForm* CurrentEditor = nullptr;
  // The last write of the settings file failed (and the user was told).
  bool SettingsWriteFailed = false;

  // The list windows in MDI child order: index 0 the most recently activated.
  std::vector<TEditForm*> ListWindows() const;
  // The active list window, or null.
  TEditForm* ActiveEditor() const;

  // --- construction, New, window menu, language, help (MDIFrame.cpp) --------
  void FormCreate(QObject* sender = nullptr);
  void New1Click(QObject* sender = nullptr);
  void AddWindowMenuItem(TEditForm* window);
  void WindowMenuItemClick(QObject* sender);
  void Deutsch1Click(QObject* sender = nullptr);
  void Englisch1Click(QObject* sender = nullptr);
  void Deutsch2Click(QObject* sender = nullptr);
  void Englisch2Click(QObject* sender = nullptr);
  void Contents1Click(QObject* sender = nullptr);
  void SearchforHelpOn1Click(QObject* sender = nullptr);
  void About1Click(QObject* sender = nullptr);
  void Tile1Click(QObject* sender = nullptr);
  void Cascade1Click(QObject* sender = nullptr);

  // --- file commands (FileCommands.cpp) -----------------------------------
  void Open1Click(QObject* sender = nullptr);
  void Dateiname1Click(QObject* sender = nullptr);
  void Dateiname2Click(QObject* sender = nullptr);
  void Dateiname3Click(QObject* sender = nullptr);
  void Dateiname4Click(QObject* sender = nullptr);
  void FormShow(QObject* sender = nullptr);
  // The files of one drop, in the drop's order.
  void WMDropFiles(const QStringList& paths);
  void Save1Click(QObject* sender = nullptr);
  void Saveas1Click(QObject* sender = nullptr);
  void Close1Click(QObject* sender = nullptr);
  void Exit1Click(QObject* sender = nullptr);
  // Save of one list window (File/Save, and the close question for the
  // window it names); through Save As when it has no file name. Returns
  // whether the list was written to a file.
  bool SaveWindow(TEditForm* window);
  // Save As of one list window; false when cancelled or not written.
  bool SaveWindowAs(TEditForm* window);

  // --- list commands (ListCommands.cpp) -----------------------------------
  void Cut1Click(QObject* sender = nullptr);
  void Copy1Click(QObject* sender = nullptr);
  void Paste1Click(QObject* sender = nullptr);
  void Delete1Click(QObject* sender = nullptr);
  void FAV1_AnClick(QObject* sender = nullptr);
  void FAV1_AusClick(QObject* sender = nullptr);
  void EPG1_AnClick(QObject* sender = nullptr);
  void EPG1_AusClick(QObject* sender = nullptr);
  void NamesuchenClick(QObject* sender = nullptr);
  void FrequenzsuchenClick(QObject* sender = nullptr);
  void WeitersuchenClick(QObject* sender = nullptr);
  void Sortierennach1Click(QObject* sender = nullptr);
  void RS_232Click(QObject* sender = nullptr);
  void TVClick(QObject* sender = nullptr);
  void RadioClick(QObject* sender = nullptr);
  void LonglistClick(QObject* sender = nullptr);
  void ShortlistClick(QObject* sender = nullptr);
  void Einstellungenspeichern1Click(QObject* sender = nullptr);
  void Einstellungenautomatischspeichern1Click(QObject* sender = nullptr);

  // Shows or hides the menus that only make sense with a list window
  // (Close1, Save1, Saveas1, Edit1, List, RS232, Einstellungen1, Window1;
  // Sprache1 the other way round).
  void ShowListMenus(bool withList);
  // Adds the maximise button to the border icons and lifts the start
  // screen's fixed size (once; never undone).
  void AddMaximiseButton();
  // Maximises the main window.
  void MaximiseFrame();
  // Hides the start screen for the rest of the run.
  void HideStartScreen();
  // Shows the start screen again, at its fixed size and without the
  // maximise button: undoes the first open of a list when the user stopped
  // its read.
  void ShowStartScreen();
  // Removes every window-menu entry whose caption is caption.
  void RemoveWindowMenuItems(const QString& caption);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenus();
  void CreateFileMenu();
  void CreateEditMenu();
  void CreateOtherMenus();
  void CreateStartScreen();
  void ConnectMenus();
  void ChooseStartLanguage(int language);
  void SwitchLanguage(int language);
  void SetHelpFileForLanguage();
  // The help page of the language in the desktop's browser; a notice naming
  // the file when it is missing or nothing can show it.
  void ShowHelp();
  void OpenRecentFile(const QString& path);
  // Opens path in a new list window, or, when it is no readable regular file,
  // says why and returns null with nothing changed.
  TEditForm* OpenListFile(const QString& path, bool addMaximiseButton, bool reapplyHeaders);
  void PushRecentFile(const QString& path);
  void SetFavQiv(const char* fav, const char* qiv);
  void ShowListKind(int kind);
  void ArrangeListWindows(Qt::Orientation direction);
  template <typename Handler>
  void On(QAction* item, Handler handler);
  void ApplyGridHeaders();
  // Room for the whole menu bar and a restored list window (WindowPlacement.cpp).
  QSize UsefulSize() const;
  // Once, before the window is first maximised: the size a later restore
  // returns to becomes UsefulSize (as far as the screen allows), centred,
  // instead of the start screen's.
  void GiveUsefulNormalSize();

  bool shownOnce_ = false;
  bool usefulNormalSize_ = false;
};

// The main window; set by its constructor.
extern TFrameForm* FrameForm;

// Unit values of the main window: recent-file captions, the number of the next
// window-menu entry (never reused) and of the last new list.
extern QString RecentCaption1, RecentCaption2, RecentCaption3, RecentCaption4;
extern int WindowMenuCounter;  // starts at 1
extern int NewListCounter;     // starts at 0
// Puts the unit values back to their start values (a new run, or a test).
void ResetFrameUnitValues();

// The caption of a recent-file item: "" for a path without '/', the whole
// path for one or two '/', else the path up to its second '/', "...", '/' and
// the file name ("/home/anna/lists/astra.txt" -> "/home/.../astra.txt").
QString ShortenPath(const QString& path);

// The program's command-line arguments (0 the program); ParamStr(1) is the
// file to open at start, "" when there is none.
QString ParamStr(int index);
// Replaces the arguments ParamStr reads (tests; the program uses its own).
void SetCommandLine(const QStringList& arguments);
