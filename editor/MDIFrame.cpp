/*
 * Builds and runs the main window. The constructor makes the start screen, the menu and a hidden
 * MDI area, then reads the settings and recent files and applies the chosen language's texts. The
 * start screen keeps a fixed size and has no maximise button until New or an open adds the button,
 * hides the panel and shows the MDI area; ShowStartScreen reverses this. List windows are known
 * only through the MDI area's activation history, and each command records the window it acts on
 * in CurrentEditor. File-scope counters number the window-menu entries and new lists for the whole
 * run.
 */
#include "editor/MDIFrame.h"

#include "editor/CaptionTables.h"
#include "editor/Info.h"
#include "editor/MDIEdit.h"
#include "editor/Pictures.h"
#include "editor/ProgramListIO.h"
#include "editor/SettingsFile.h"
#include "editor/Version.h"
#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/ProgramFolder.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/MessageCatalogue.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor and cleared by the destructor only while it still points at that frame,
// so destroying some other frame leaves it alone.
TFrameForm* FrameForm = nullptr;
// Text shown on the four recent-file items: the shortened path, or "..." for an empty entry.
QString RecentCaption1, RecentCaption2, RecentCaption3, RecentCaption4;
// Only grows. Each AddWindowMenuItem takes the current number and then increments it, so a closed
// window's number is never handed out again.
int WindowMenuCounter = 1;
// Incremented before a new list is captioned, so the first new list of a run is number 1.
int NewListCounter = 0;

namespace {

// When set, ParamStr reads these arguments instead of QCoreApplication::arguments().
std::optional<QStringList> commandLine;

}  // namespace

void ResetFrameUnitValues() {
  RecentCaption1 = RecentCaption2 = RecentCaption3 = RecentCaption4 = QString();
  WindowMenuCounter = 1;
  NewListCounter = 0;
}

void SetCommandLine(const QStringList& arguments) {
  commandLine = arguments;
}

// QStringList::value returns an empty string for an index out of range, so ParamStr(1) without
// arguments gives "".
QString ParamStr(int index) {
  const QStringList arguments = commandLine ? *commandLine : QCoreApplication::arguments();
  return arguments.value(index);
}

// Example: "/a/b/c/d.txt" has 4 separators. The second '/' is at index 2, so the result is "/a/" +
// "..." + "/d.txt", which gives "/a/.../d.txt". "list.txt" has no '/' and gives "".
QString ShortenPath(const QString& path) {
  const int separators = static_cast<int>(path.count('/'));
  if (separators == 0) return QString();
  if (separators <= 2) return path;
  const int second = path.indexOf('/', path.indexOf('/') + 1);
  return path.left(second + 1) + "..." + path.mid(path.lastIndexOf('/'));
}

// The order matters. Menus must exist before ConnectMenus binds them and before LoadSettings and
// the caption routines use them through FrameForm.
TFrameForm::TFrameForm(QWidget* owner) : QMainWindow(owner) {
  FrameForm = this;  // the creation code below (LoadSettings, caption routines) works on FrameForm
  setObjectName("FrameForm");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(WindowIconPicture());
  CreateStartScreen();
  CreateMenus();
  ConnectMenus();
  OpenFileDialog.Filter = "Text files (*.txt);;All files (*)";
  SaveDialog1.Filter = OpenFileDialog.Filter;
  SaveDialog1.DefaultExt = "txt";
  // A null window (no active subwindow) or a non-editor subwindow fails the qobject_cast, so
  // FormActivate runs only for list windows.
  connect(MDIClient, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
    if (auto* editor = qobject_cast<TEditForm*>(window)) {
      Application->HandleEvent([editor] { editor->FormActivate(editor); });
    }
  });
  FormCreate(this);

  // The recent files are cleared before LoadSettings so that entries the settings do not fill stay
  // "" and get the "..." caption.
  RecentFile1 = RecentFile2 = RecentFile3 = RecentFile4 = QString();
  // A command-line file that will be refused leaves the start screen as it is.
  if (!ParamStr(1).isEmpty() && IsReadableListFile(ParamStr(1))) {
    // Maximising before the first show makes the window open maximised with its maximise button
    // already present.
    AddMaximiseButton();
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  LoadSettings();
  const QString* paths[] = {&RecentFile1, &RecentFile2, &RecentFile3, &RecentFile4};
  QString* captions[] = {&RecentCaption1, &RecentCaption2, &RecentCaption3, &RecentCaption4};
  QAction* items[] = {Dateiname1, Dateiname2, Dateiname3, Dateiname4};
  for (int i = 0; i < 4; ++i) {
    *captions[i] = paths[i]->isEmpty() ? QString("...") : ShortenPath(*paths[i]);
    items[i]->setText(*captions[i]);
  }
  // The frame routines tick the language items of both menus themselves.
  if (ApplyTexts(SetFrameTextsGerman, SetFrameTextsEnglish)) {
    (Language == 1 ? SpeedBt_deu : SpeedBt_eng)->SetDown(true);
  }
}

// Created lazily with the frame as parent, hidden and disabled, so it never appears as a widget
// and is deleted with the frame.
TStringGrid* TFrameForm::RowClipboardGrid() {
  if (AblageGrid == nullptr) {
    AblageGrid = new TStringGrid(programlist::kChannelColumnCount,
                                 programlist::kChannelGridRowCount, "AblageGrid", this);
    AblageGrid->hide();
    AblageGrid->setEnabled(false);
  }
  return AblageGrid;
}

TFrameForm::~TFrameForm() {
  if (FrameForm == this) FrameForm = nullptr;
}

// The panel and the MDI area share one margin-free vertical layout, and only one of them is shown
// at a time.
void TFrameForm::CreateStartScreen() {
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QFrame(client);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedSize(293, 270);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setAutoFillBackground(true);
  Panel1->setPalette(QPalette(QColor(192, 192, 192)));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(1, 1, 291, 268);
  Image1->setPixmap(BackgroundPicture(Image1->size()));
  Image2 = new QLabel(Panel1);
  Image2->setObjectName("Image2");
  Image2->setGeometry(20, 15, 253, 37);
  Image2->setPixmap(LogoPicture(Image2->size()));
  Label1 = new QLabel(AnsiToQString(kVersionLine), Panel1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(0, 110, 293, 45);
  Label1->setAlignment(Qt::AlignCenter);
  QFont big("Arial");
  big.setBold(true);
  big.setPixelSize(33);
  Label1->setFont(big);
  SpeedBt_deu = new TSpeedButton("SpeedBt_deu", Panel1, 1);
  SpeedBt_deu->setIcon(GermanFlagPicture());
  SpeedBt_deu->move(118, 232);
  SpeedBt_eng = new TSpeedButton("SpeedBt_eng", Panel1, 1);
  SpeedBt_eng->setIcon(BritishFlagPicture());
  SpeedBt_eng->move(150, 232);
  // German starts pressed, matching the default Language of 1. The constructor presses the button
  // of the loaded language afterwards.
  SpeedBt_deu->SetDown(true);
  Bind(SpeedBt_deu, &QToolButton::clicked, this, &TFrameForm::Deutsch1Click);
  Bind(SpeedBt_eng, &QToolButton::clicked, this, &TFrameForm::Englisch1Click);
  layout->addWidget(Panel1);
  // Stays hidden until HideStartScreen, so the start screen alone sizes the window.
  MDIClient = new QMdiArea(client);
  MDIClient->setObjectName("MDIClient");
  MDIClient->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Closing the active list window brings forward the one active before it.
  MDIClient->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  MDIClient->hide();
  layout->addWidget(MDIClient);
  setCentralWidget(client);
  // The start screen has a fixed size until the first list opens.
  this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrameForm::FormCreate(QObject*) {
  setAcceptDrops(true);
}

std::vector<TEditForm*> TFrameForm::ListWindows() const {
  // Qt lists the activation history oldest first; the forms count from the
  // most recently activated.
  std::vector<TEditForm*> windows;
  const QList<QMdiSubWindow*> history = MDIClient->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    if (auto* editor = qobject_cast<TEditForm*>(*it)) windows.push_back(editor);
  }
  return windows;
}

TEditForm* TFrameForm::ActiveEditor() const {
  return qobject_cast<TEditForm*>(MDIClient->currentSubWindow());
}

// The same flag controls all eight list-related menu items, while the start-screen language menu
// takes the opposite state, so exactly one of the two language menus is visible.
void TFrameForm::ShowListMenus(bool withList) {
  for (QAction* item : {Save1, Saveas1, Close1, Edit1->menuAction(), List->menuAction(),
                        RS232->menuAction(), Einstellungen1->menuAction(), Window1->menuAction()}) {
    item->setVisible(withList);
  }
  Sprache1->menuAction()->setVisible(!withList);
}

void TFrameForm::AddMaximiseButton() {
  // Returns early when the button is already there, so the size limits are lifted at most once per
  // showing of the start screen.
  if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) return;
  // Drops the fixed-size constraint and the min/max limits it left behind, otherwise the window
  // could not grow when maximised.
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  if (shown) show();  // changing the flags hides a window
}

// GiveUsefulNormalSize runs first so that a later restore returns to a useful size rather than the
// start screen's. A hidden window only gets the maximised state and opens maximised when first
// shown.
void TFrameForm::MaximiseFrame() {
  GiveUsefulNormalSize();
  if (isVisible()) {
    showMaximized();
  } else {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void TFrameForm::HideStartScreen() {
  Panel1->hide();
  MDIClient->show();
}

// The window is un-maximised before the button is removed and the fixed size returns, so the
// layout can shrink back to the panel.
void TFrameForm::ShowStartScreen() {
  MDIClient->hide();
  Panel1->show();
  const bool shown = isVisible();
  setWindowState(windowState() & ~Qt::WindowMaximized);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (shown) show();  // changing the flags hides a window
}

// The window is created before the counter and the start screen change. The caption and
// window-menu entry are added only when ApplyTexts succeeds, yet the frame is maximised either
// way. Example: with Language 2 and this being the third new list, the caption is "New List3".
void TFrameForm::New1Click(QObject*) {
  AddMaximiseButton();
  auto* window = new TEditForm(this);
  CurrentEditor = window;
  ++NewListCounter;
  HideStartScreen();
  if (ApplyTexts(SetGridHeadersGerman, SetGridHeadersEnglish)) {
    window->SetCaption((Language == 1 ? "Liste neu" : "New List") +
                       QString::number(NewListCounter));
    AddWindowMenuItem(window);
    ApplyTexts(SetEditorTextsGerman, SetEditorTextsEnglish);
  }
  MaximiseFrame();
}

void TFrameForm::AddWindowMenuItem(TEditForm* window) {
  // Example: with the counter at 1 and caption "New List1", the entry reads "&1 New List1", and
  // the '&' makes the digit its mnemonic.
  const QString caption = "&" + QString::number(WindowMenuCounter) + " " + window->Caption();
  QAction* item = Window1->addAction(caption);
  item->setCheckable(true);
  WindowItems->addAction(item);
  // Checking it in the exclusive group unchecks the previous entry. The text is stored as
  // MenuCaption, which WindowMenuItemClick and RemoveWindowMenuItems match against.
  item->setChecked(true);
  Bind(item, &QAction::triggered, this, &TFrameForm::WindowMenuItemClick);
  window->MenuCaption = caption;
  ++WindowMenuCounter;
}

void TFrameForm::RemoveWindowMenuItems(const QString& caption) {
  // actions() returns a list by value, so removing entries does not disturb the loop. deleteLater
  // defers destruction until control returns to the event loop.
  for (QAction* item : WindowItems->actions()) {
    if (item->text() == caption) {
      WindowItems->removeAction(item);
      Window1->removeAction(item);
      item->deleteLater();
    }
  }
}

void TFrameForm::WindowMenuItemClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  if (item == nullptr) return;
  item->setChecked(true);
  // Indexes are taken afresh each step: bringing a window to the front
  // reorders the children under the walk, as on the platform it came from.
  for (int index = static_cast<int>(ListWindows().size()) - 1; index >= 0; --index) {
    const std::vector<TEditForm*> windows = ListWindows();
    // Skips an index when the list has become shorter than the index.
    if (index >= static_cast<int>(windows.size())) continue;
    TEditForm* window = windows[static_cast<size_t>(index)];
    CurrentEditor = window;
    if (window->MenuCaption == item->text()) {
      MDIClient->setActiveSubWindow(window);
      window->setFocus();
    }
  }
}

void TFrameForm::Deutsch1Click(QObject*) {
  ChooseStartLanguage(1);
}
void TFrameForm::Englisch1Click(QObject*) {
  ChooseStartLanguage(2);
}

// Language is set before SaveSettings so that the choice is written. The frame texts are applied
// before New1Click, so the first list opens straight away in that language.
void TFrameForm::ChooseStartLanguage(int language) {
  Deutsch1->setChecked(language == 1);
  Englisch1->setChecked(language == 2);
  (language == 1 ? SpeedBt_deu : SpeedBt_eng)->SetDown(true);
  Language = language;
  SaveSettings();
  ApplyTexts(SetFrameTextsGerman, SetFrameTextsEnglish);
  New1Click(this);
}

void TFrameForm::Deutsch2Click(QObject*) {
  SwitchLanguage(1);
}
void TFrameForm::Englisch2Click(QObject*) {
  SwitchLanguage(2);
}

// Walking from the oldest window to the newest makes each window CurrentEditor in turn while its
// flag button is pressed, which leaves CurrentEditor at the most recently activated window. Texts
// and headers are applied only after Language holds the new value.
void TFrameForm::SwitchLanguage(int language) {
  const std::vector<TEditForm*> windows = ListWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    CurrentEditor = *it;
    ((language == 1) ? (*it)->SpeedBtDeu : (*it)->SpeedBtEng)->SetDown(true);
  }
  Deutsch1->setChecked(language == 1);
  Englisch1->setChecked(language == 2);
  Language = language;
  ApplyTexts(SetEditorTextsGerman, SetEditorTextsEnglish);
  ApplyTexts(SetFrameTextsGerman, SetFrameTextsEnglish);
  ApplyTexts(SetGridHeadersGerman, SetGridHeadersEnglish);
  SaveSettings();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->isMaximized()) {
      (*it)->showNormal();
      (*it)->showMaximized();
    }
  }
}

void TFrameForm::SetHelpFileForLanguage() {
  // Any Language other than 1 or 2 leaves HelpFile as it was.
  if (Language == 2) {
    Application->HelpFile = ProgramFolder() + "Quorvandel_eng.html";
  } else if (Language == 1) {
    Application->HelpFile = ProgramFolder() + "Quorvandel_deu.html";
  }
}

void TFrameForm::ShowHelp() {
  SetHelpFileForLanguage();
  const THelpResult result = Application->OpenHelp();
  if (result == THelpResult::Opened) return;
  // The Missing result picks message 30 and any other failure picks 31. Both name the help file,
  // converted to ANSI, as the format argument.
  const int message = result == THelpResult::Missing ? 30 : 31;
  Application->MessageBox(programlist::FormatMessage(programlist::MessageText(Language, message),
                                                     {QStringToAnsi(Application->HelpFile)}),
                          programlist::MessageCaption(Language, 1), MB_OK | MB_ICONINFORMATION);
}

void TFrameForm::Contents1Click(QObject*) {
  ShowHelp();
}

void TFrameForm::SearchforHelpOn1Click(QObject*) {
  // A browser has no search entry point to open a page at: the help page
  // opens, and the browser's own find serves the search.
  ShowHelp();
}

void TFrameForm::About1Click(QObject*) {
  // The info texts are applied before the modal dialog shows, so it opens in the current language.
  ApplyTexts(SetInfoTextsGerman, SetInfoTextsEnglish);
  Application->ShowModal(*InfoForm);
}

void TFrameForm::Tile1Click(QObject*) {
  ArrangeListWindows(Qt::Horizontal);
}
void TFrameForm::Cascade1Click(QObject*) {
  ArrangeListWindows(Qt::Vertical);
}

void TFrameForm::ArrangeListWindows(Qt::Orientation direction) {
  // Both commands tile: side by side (Tile) or one above the other (Cascade).
  const QList<QMdiSubWindow*> windows = MDIClient->subWindowList(QMdiArea::CreationOrder);
  const int count = static_cast<int>(std::count_if(
      windows.begin(), windows.end(), [](QMdiSubWindow* w) { return !w->isMinimized(); }));
  // Returning here also avoids dividing by zero when every window is minimised.
  if (count == 0) return;
  const QRect area = MDIClient->viewport()->rect();
  int index = 0;
  for (QMdiSubWindow* window : windows) {
    if (window->isMinimized()) continue;
    window->showNormal();
    if (direction == Qt::Horizontal) {
      const int width = area.width() / count;
      window->setGeometry(index * width, 0, width, area.height());
    } else {
      const int height = area.height() / count;
      window->setGeometry(0, index * height, area.width(), height);
    }
    ++index;
  }
}

QAction* TFrameForm::MenuItem(const QString& name) const {
  // Menus are searched first, so a menu's name yields its own action rather than nothing.
  // findChild searches all descendants of the frame.
  if (auto* menu = findChild<QMenu*>(name)) return menu->menuAction();
  return findChild<QAction*>(name);
}

void TFrameForm::closeEvent(QCloseEvent* event) {
  // Every list window is asked in turn; one refusal keeps the program running.
  for (TEditForm* window : ListWindows()) {
    bool canClose = true;
    // A handler that HandleEvent reports as failed counts as a refusal. Windows are asked from the
    // most recently activated one onwards.
    if (!Application->HandleEvent([&] { window->FormCloseQuery(window, canClose); }))
      canClose = false;
    if (!canClose) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

void TFrameForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;  // later shows only follow changes of the border icons
  shownOnce_ = true;
  // Only the first show centres the window on the primary screen's available area and runs
  // FormShow. A window that is already maximised is not moved.
  if (!isMaximized()) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  Application->HandleEvent([this] { FormShow(this); });
}
