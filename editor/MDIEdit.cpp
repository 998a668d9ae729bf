// The list window: construction, activation, closing and loading a file.
// Cell drawing, header clicks and statistics live in EditFormGrid.cpp.
#include "editor/MDIEdit.h"

#include "editor/CaptionTables.h"
#include "editor/MDIFrame.h"
#include "editor/Pictures.h"
#include "editor/ProgramListIO.h"
#include "editor/SettingsFile.h"
#include "platform/Application.h"
#include "platform/DesignedFont.h"
#include "platform/EventBinding.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/MessageCatalogue.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QMdiArea>
#include <QMenu>
#include <QVBoxLayout>

int PressedColumn = 20;

QString FileNamePart(const QString& path) {
  // A colon is an ordinary character in a Linux file name: only '/' separates.
  return path.mid(path.lastIndexOf('/') + 1);
}

namespace {

// The tool-button pictures are the same in every list window: drawn once.
const QIcon& ToolIcon(const QString& name) {
  // Kept to the end of the process: icons must not outlive the application
  // object in a static's destructor.
  static auto& icons = *new QHash<QString, QIcon>;
  auto it = icons.find(name);
  if (it == icons.end()) {
    QIcon icon;
    if (name == "SpeedBtPaste") {
      icon = PasteButtonIcon();
    } else if (name == "EditForm") {
      icon = WindowIconPicture();
    } else {
      icon = QIcon(ToolButtonPicture(name));
    }
    it = icons.insert(name, icon);
  }
  return *it;
}

}  // namespace

TEditForm::TEditForm(QWidget*) : QMdiSubWindow(nullptr) {
  setObjectName("EditForm");
  auto* body = new QWidget(this);
  body->setAutoFillBackground(true);
  // The form's designed font; every control on it, the grids first, takes it.
  body->setFont(DesignedFont("MS Sans Serif", -11));
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QFrame(body);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(41);
  layout->addWidget(Panel1);
  CreateToolButtons();
  CreateGrids(body);
  layout->addWidget(Programmliste, 1);
  layout->addWidget(R_Programmliste, 1);
  ControlBar1 = new QFrame(body);
  ControlBar1->setObjectName("ControlBar1");
  ControlBar1->setFixedHeight(23);
  ControlBar1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  layout->addWidget(ControlBar1);
  CreatePopupMenu();
  setWidget(body);
  setWindowIcon(ToolIcon("EditForm"));
  Application->HandleEvent([this] { FormCreate(this); });
  FrameForm->MDIClient->addSubWindow(this);
  showMaximized();
  FrameForm->MDIClient->setActiveSubWindow(this);
  RefreshSystemMenu();
}

void TEditForm::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  // The keys go to the list from the start: arrows move through the rows.
  // Not before: the start screen may still hide the window when it is made.
  VisibleGrid()->setFocus(Qt::OtherFocusReason);
}

bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
  // The buttons work on the active window, as the menu does; the window the
  // user clicks into must be that window by then, as any other click into it
  // makes it.
  if (event->type() == QEvent::MouseButtonPress && mdiArea() != nullptr &&
      mdiArea()->activeSubWindow() != this) {
    mdiArea()->setActiveSubWindow(this);
  }
  return QMdiSubWindow::eventFilter(watched, event);
}

TEditForm::~TEditForm() = default;

void TEditForm::CreateToolButtons() {
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(4, 8, 4, 8);
  row->setSpacing(2);
  auto add = [this, row](TSpeedButton*& button, const char* name,
                         void (TEditForm::*handler)(QObject*), int group = 0,
                         bool allowAllUp = false) {
    button = new TSpeedButton(name, Panel1, group, allowAllUp);
    button->installEventFilter(this);
    button->setIcon(ToolIcon(name));
    row->addWidget(button);
    Bind(button, &QToolButton::clicked, this, handler);
  };
  add(SpeedBtOpen, "SpeedBtOpen", &TEditForm::SpeedBtOpenClick);
  add(SpeedBtSave, "SpeedBtSave", &TEditForm::SpeedBtSaveClick);
  add(SpeedBtPrint, "SpeedBtPrint", &TEditForm::SpeedBtPrintClick);
  add(SpeedBtCopy, "SpeedBtCopy", &TEditForm::SpeedBtCopyClick);
  add(SpeedBtPaste, "SpeedBtPaste", &TEditForm::SpeedBtPasteClick);
  SpeedBtPaste->setEnabled(false);
  add(SpeedBtCut, "SpeedBtCut", &TEditForm::SpeedBtCutClick);
  add(SpeedBtDelete, "SpeedBtDelete", &TEditForm::SpeedBtDeleteClick);
  add(SpeedBtTV, "SpeedBtTV", &TEditForm::SpeedBtTVClick, 1, true);
  add(SpeedBtR, "SpeedBtR", &TEditForm::SpeedBtRClick, 1, true);
  for (TSpeedButton* button : {SpeedBtTV, SpeedBtR}) {
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setIcon(QIcon());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  SpeedBtTV->setText("TV");
  SpeedBtR->setText("R");
  SpeedBtTV->SetDown(true);
  add(SpeedBtDeu, "SpeedBtDeu", &TEditForm::SpeedBtDeuClick, 2);
  add(SpeedBtEng, "SpeedBtEng", &TEditForm::SpeedBtEngClick, 2);
  SpeedBtDeu->SetDown(true);
  add(SpeedBtNSuche, "SpeedBtNSuche", &TEditForm::SpeedBtNSucheClick);
  add(SpeedBtFSuche, "SpeedBtFSuche", &TEditForm::SpeedBtFSucheClick);
  add(SpeedBtSTB, "SpeedBtSTB", &TEditForm::SpeedBtSTBClick);
  add(SpBtStatistik, "SpBtStatistik", &TEditForm::SpBtStatistikClick);
  row->addStretch(1);
}

void TEditForm::CreateGrids(QWidget* body) {
  using programlist::kChannelColumnCount;
  using programlist::kChannelGridRowCount;
  using namespace std::placeholders;
  Programmliste = new TStringGrid(kChannelColumnCount, kChannelGridRowCount, "Programmliste", body);
  R_Programmliste =
      new TStringGrid(kChannelColumnCount, kChannelGridRowCount, "R_Programmliste", body);
  R_Programmliste->hide();
  for (TStringGrid* grid : {Programmliste, R_Programmliste}) {
    grid->SetRowMoving(true);
    grid->OnDblClick = [this](TStringGrid& sender) {
      if (&sender == Programmliste) {
        ProgrammlisteDblClick(sender);
      } else {
        R_ProgrammlisteDblClick(sender);
      }
    };
    grid->OnMouseDown = std::bind(&TEditForm::R_ProgrammlisteMouseDown, this, _1, _2, _3, _4, _5);
    grid->OnMouseUp = std::bind(&TEditForm::R_ProgrammlisteMouseUp, this, _1, _2, _3, _4, _5);
    grid->OnKeyDown = std::bind(&TEditForm::ProgrammlisteKeyDown, this, _1, _2, _3);
    grid->OnKeyUp = std::bind(&TEditForm::ProgrammlisteKeyUp, this, _1, _2, _3);
    grid->OnStartDrag = std::bind(&TEditForm::R_ProgrammlisteStartDrag, this, _1);
    grid->OnDragOver = std::bind(&TEditForm::R_ProgrammlisteDragOver, this, _1, _2, _3, _4, _5, _6);
    grid->OnEndDrag = std::bind(&TEditForm::R_ProgrammlisteEndDrag, this, _1, _2, _3, _4);
  }
  Programmliste->OnRowMoved = std::bind(&TEditForm::ProgrammlisteRowMoved, this, _1, _2, _3);
  R_Programmliste->OnRowMoved = std::bind(&TEditForm::R_ProgrammlisteRowMoved, this, _1, _2, _3);
  Programmliste->OnDrawCell = [this](TStringGrid& sender, QPainter& canvas, int col, int row,
                                     const QRect& rect, TGridDrawState state) {
    ProgrammlisteDrawCell(sender, canvas, col, row, rect, state);
  };
  R_Programmliste->OnDrawCell = [this](TStringGrid& sender, QPainter& canvas, int col, int row,
                                       const QRect& rect, TGridDrawState state) {
    R_ProgrammlisteDrawCell(sender, canvas, col, row, rect, state);
  };
}

void TEditForm::CreatePopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  auto add = [this](QAction*& item, const char* name, const char* caption,
                    void (TEditForm::*handler)(QObject*)) {
    item = PopupMenu1->addAction(AnsiToQString(caption));
    item->setObjectName(name);
    Bind(item, &QAction::triggered, this, handler);
  };
  add(Cut2, "Cut2", "Ausschneiden", &TEditForm::Cut2Click);
  add(Copy2, "Copy2", "Kopieren", &TEditForm::Copy2Click);
  add(Paste2, "Paste2", "Einf\xFCgen", &TEditForm::Paste2Click);
  add(Delete2, "Delete2", "L\xF6schen", &TEditForm::Delete2Click);
  Paste2->setEnabled(false);
}

TStringGrid* TEditForm::VisibleGrid() const {
  return ListKind == 2 ? R_Programmliste : Programmliste;
}

void TEditForm::RefreshSystemMenu() {
  // A child keeps its close, minimise and maximise buttons through every
  // state change; only put them back when something took them away.
  const Qt::WindowFlags wanted =
      Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  if ((windowFlags() & wanted) != wanted) setWindowFlags(windowFlags() | wanted);
}

void TEditForm::FormCreate(QObject*) {
  FrameForm->ShowListMenus(true);
  if (FrameForm->Language == 1) {
    SpeedBtDeu->SetDown(true);
  } else if (FrameForm->Language == 2) {
    SpeedBtEng->SetDown(true);
  }
  ListKind = 1;
  ColumnView = 1;
}

void TEditForm::FormActivate(QObject*) {
  RefreshSystemMenu();
  if (!isEnabled() || !isVisible()) return;
  for (QAction* item : FrameForm->WindowItems->actions()) {
    if (item->text() == MenuCaption) item->setChecked(true);
  }
  if (ListKind == 1 || ListKind == 2) {
    FrameForm->TV->setChecked(ListKind == 1);
    FrameForm->Radio->setChecked(ListKind == 2);
  }
  if (ColumnView == 1 || ColumnView == 2) {
    FrameForm->Longlist->setChecked(ColumnView == 1);
    FrameForm->Shortlist->setChecked(ColumnView == 2);
  }
  RefreshSystemMenu();
}

namespace {

// Message 2 with the caption in place of its "%s"; the caption goes in
// whole, and nothing in it is taken for a format.
std::string CloseQuestionText(int language, const std::string& caption) {
  std::string text = programlist::MessageText(language, 2);
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, caption);
  return text;
}

}  // namespace

void TEditForm::FormCloseQuery(QObject*, bool& canClose) {
  canClose = true;
  if (Tag != 1) return;
  const int language = FrameForm->Language;
  const int answer = Application->MessageBox(CloseQuestionText(language, QStringToAnsi(Caption())),
                                             programlist::MessageCaption(language, 2),
                                             MB_YESNOCANCEL | MB_ICONQUESTION);
  if (FrameForm->Einstellungenautomatischspeichern1->isChecked()) SaveSettings();
  if (answer == IDCANCEL) {
    canClose = false;
    return;
  }
  // Yes closes only once the list is in a file: a refused write, a cancelled
  // Save As or a failed write keeps the window open as after Cancel, so the
  // changes are not lost (and a shutdown stops here).
  if (answer == IDYES && !FrameForm->SaveWindow(this)) {
    canClose = false;
    return;
  }
  FrameForm->RemoveWindowMenuItems(MenuCaption);
}

void TEditForm::FormClose(QObject*, TCloseAction& action) {
  FrameForm->RemoveWindowMenuItems(MenuCaption);
  if (FrameForm->MDIClient->subWindowList().size() == 1) FrameForm->ShowListMenus(false);
  action = TCloseAction::caFree;
}

void TEditForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  if (!Application->HandleEvent([&] { FormCloseQuery(this, canClose); })) canClose = false;
  TCloseAction action = TCloseAction::caFree;
  if (canClose && !Application->HandleEvent([&] { FormClose(this, action); })) canClose = false;
  if (!canClose || action == TCloseAction::caNone) {
    event->ignore();
    return;
  }
  if (action == TCloseAction::caFree) setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow::closeEvent(event);
}

void TEditForm::contextMenuEvent(QContextMenuEvent* event) {
  // The title bar keeps its system menu; the window's own menu serves the
  // window's body and its grids.
  if (!widget()->geometry().contains(event->pos())) {
    QMdiSubWindow::contextMenuEvent(event);
    return;
  }
  PopupMenu1->popup(event->globalPos());
}

bool LoadListFile(TEditForm* window, const QString& path) {
  window->ListFileName = path;
  window->SetCaption(FileNamePart(path));
  ApplyTexts(SetGridHeadersGerman, SetGridHeadersEnglish);
  if (ReadProgramListOf(*window, path).cancelled) return false;
  FrameForm->MaximiseFrame();
  return true;
}

// Tool buttons and context menu: most hand over to the main window's commands.
void TEditForm::SpeedBtOpenClick(QObject*) {
  FrameForm->Open1Click(this);
}
void TEditForm::SpeedBtSaveClick(QObject*) {
  FrameForm->Saveas1Click(this);
}
void TEditForm::SpeedBtTVClick(QObject*) {
  FrameForm->TVClick(this);
}
void TEditForm::SpeedBtRClick(QObject*) {
  FrameForm->RadioClick(this);
}
void TEditForm::SpeedBtNSucheClick(QObject*) {
  FrameForm->NamesuchenClick(this);
}
void TEditForm::SpeedBtFSucheClick(QObject*) {
  FrameForm->FrequenzsuchenClick(this);
}
void TEditForm::SpeedBtSTBClick(QObject*) {
  FrameForm->RS_232Click(this);
}
void TEditForm::SpeedBtCopyClick(QObject*) {
  FrameForm->Copy1Click(this);
}
void TEditForm::Copy2Click(QObject*) {
  FrameForm->Copy1Click(this);
}
void TEditForm::SpeedBtCutClick(QObject*) {
  FrameForm->Cut1Click(this);
}
void TEditForm::Cut2Click(QObject*) {
  FrameForm->Cut1Click(this);
}
void TEditForm::SpeedBtPasteClick(QObject*) {
  FrameForm->Paste1Click(this);
}
void TEditForm::Paste2Click(QObject*) {
  FrameForm->Paste1Click(this);
}
void TEditForm::SpeedBtDeleteClick(QObject*) {
  FrameForm->Delete1Click(this);
}
void TEditForm::Delete2Click(QObject*) {
  FrameForm->Delete1Click(this);
}
void TEditForm::SpeedBtDeuClick(QObject*) {
  FrameForm->Deutsch2Click(this);
  RefreshSystemMenu();
}

void TEditForm::SpeedBtEngClick(QObject*) {
  FrameForm->Englisch2Click(this);
  RefreshSystemMenu();
}
