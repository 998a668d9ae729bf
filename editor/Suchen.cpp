/*
 * Runs the modeless search dialog, which looks in the grid the active list window shows for cells
 * of one column that contain the typed text. The window title, set by the name or frequency
 * caption table, chooses that column. SearchStartRow and ScannedRowCount persist between clicks,
 * so Search and Next search go on below the last hit. FormShow and ExitButtonClick start again
 * from row 1. Return and Escape in the field reach SuchFeldKeyPress through eventFilter, while the
 * window manager's close and Escape elsewhere are refused.
 */
#include "editor/Suchen.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/LanguageTexts.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/MessageCatalogue.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <optional>
#include <string>

TSuchen_Form* Suchen_Form = nullptr;

namespace {

// Search and Next search share one rectangle and so lie on top of each other.
const QSize kClientSize(281, 89);
const QRect kFieldRect(16, 16, 249, 23);
const QRect kSearchRect(16, 52, 90, 25);
const QRect kExitRect(175, 52, 90, 25);

// Rows examined before a hit is scrolled to the top of the grid.
constexpr int kRowsBeforeScrolling = 20;

// Return and Escape as character codes, the form SuchFeldKeyPress takes.
constexpr char kEnter = 13;
constexpr char kEscape = 27;

using programlist::MessageCaption;
using programlist::MessageText;

// The search text as the cells spell it; none when it holds a character the
// code page cannot spell, which no cell can then contain.
std::optional<std::string> CellBytesOf(const QString& text) {
  // A round trip through the code page: a character it lacks comes back different, and the
  // comparison then gives none.
  std::string bytes = QStringToAnsi(text);
  if (AnsiToQString(bytes) != text) return std::nullopt;
  return bytes;
}

// The mode (the title) and the button captions of each mode.
const TCaption kNameTexts[] = {
    {"Suchen_Form", {"Name", "Name"}},
    {"SuchButton", {"Suchen", "Search"}},
    {"ExitButton", {"Abbrechen", "Cancel"}},
    {"WSuchButton", {"Weiter suchen", "Next search"}},
};
// The name table's title is Name in both languages, while the frequency table's differs;
// SearchedColumn accepts both spellings.
const TCaption kFrequencyTexts[] = {
    {"Suchen_Form", {"Frequenz", "Frequency"}},
    {"SuchButton", {"Suchen", "Search"}},
    {"ExitButton", {"Abbrechen", "Cancel"}},
    {"WSuchButton", {"Weiter suchen", "Next search"}},
};

}  // namespace

TSuchen_Form::TSuchen_Form(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Suchen_Form = this;
  setObjectName("Suchen_Form");
  setModal(false);
  setFixedSize(kClientSize);
  SuchFeld = new QLineEdit(this);
  SuchFeld->setObjectName("SuchFeld");
  SuchFeld->setGeometry(kFieldRect);
  SuchFeld->installEventFilter(this);
  // Made before the search button, so that it lies beneath it.
  WSuchButton = new QPushButton("Weiter suchen", this);
  WSuchButton->setObjectName("WSuchButton");
  WSuchButton->setGeometry(kSearchRect);
  SuchButton = new QPushButton("Suchen", this);
  SuchButton->setObjectName("SuchButton");
  SuchButton->setGeometry(kSearchRect);
  ExitButton = new QPushButton("Abbrechen", this);
  ExitButton->setObjectName("ExitButton");
  ExitButton->setGeometry(kExitRect);
  setTabOrder(SuchButton, ExitButton);
  setTabOrder(ExitButton, SuchFeld);
  setTabOrder(SuchFeld, WSuchButton);
  BindClick(SuchButton, this, &TSuchen_Form::SuchButtonClick);
  BindClick(WSuchButton, this, &TSuchen_Form::WSuchButtonClick);
  BindClick(ExitButton, this, &TSuchen_Form::ExitButtonClick);
}

// Title Name picks the name column, and Frenquenz or Frequency the frequency column. Any other
// title gives 0, which SuchButtonClick never matches.
int TSuchen_Form::SearchedColumn() const {
  const QString mode = windowTitle();
  if (mode == QLatin1String("Name")) return programlist::colName;
  if (mode == QLatin1String("Frequenz") || mode == QLatin1String("Frequency"))
    return programlist::colFrequency;
  return 0;
}

void TSuchen_Form::ReopenInMode() {
  switch (SearchedColumn()) {
    case programlist::colName:
      // Calls the frame's handler for the current mode, so a new search runs in the same mode.
      FrameForm->NamesuchenClick(this);
      break;
    case programlist::colFrequency:
      FrameForm->FrequenzsuchenClick(this);
      break;
    default:
      break;
  }
}

void TSuchen_Form::SuchButtonClick(QObject*) {
  TEditForm* window = FrameForm->ActiveEditor();
  if (window == nullptr) return;
  const int language = FrameForm->Language;
  // An empty field is refused with message 5, and the dialog stays open with the focus back in the
  // field.
  if (SuchFeld->text().isEmpty()) {
    Application->MessageBox(MessageText(language, 5), MessageCaption(language, 1),
                            MB_OK | MB_ICONSTOP);
    SuchFeld->setFocus();
    return;
  }
  hide();
  FrameForm->CurrentEditor = window;
  FrameForm->Weitersuchen->setEnabled(true);

  TStringGrid* grid = window->VisibleGrid();
  const int col = SearchedColumn();
  const std::optional<std::string> term = CellBytesOf(SuchFeld->text());
  int hit = 0;
  // Stops at the first row whose cell contains the term. ScannedRowCount adds up across searches:
  // starting from 0, hits at rows 5, 12 and 30 bring it to 5, 12 and 30. Only the third hit
  // scrolls, putting row 30 at the top and resetting the count.
  for (int row = SearchStartRow; row < grid->RowCount() && hit == 0; ++row) {
    ++ScannedRowCount;
    // Without a known column or a term the code page can spell, no row matches and the search ends
    // as not found.
    if (col != 0 && term && grid->Cells(col, row).find(*term) != std::string::npos) hit = row;
  }
  if (hit != 0) {
    grid->SelectInPlace({hit, hit});
    SearchStartRow = hit + 1;
  }
  if (ScannedRowCount >= kRowsBeforeScrolling) {
    ScannedRowCount = 0;
    if (hit != 0) grid->SetTopRow(hit);
  }
  if (hit != 0) return;

  // Not found: the search is reset first, then message 6 asks whether to search again. OK scrolls
  // back to row 1 and reopens in the same mode; Cancel resets once more, leaving row 1 at the top.
  ExitButtonClick(this);
  const int answer = Application->MessageBox(MessageText(language, 6), MessageCaption(language, 1),
                                             MB_OKCANCEL | MB_ICONINFORMATION);
  if (answer == IDOK) {
    grid->SetTopRow(1);
    ReopenInMode();
  } else {
    ExitButtonClick(this);
  }
}

// Same handler; it goes on from SearchStartRow, which the last hit advanced.
void TSuchen_Form::WSuchButtonClick(QObject* sender) {
  SuchButtonClick(sender);
}

void TSuchen_Form::ExitButtonClick(QObject*) {
  hide();
  TEditForm* window = FrameForm->ActiveEditor();
  if (window != nullptr)
    window->VisibleGrid()->SetTopRow(SearchStartRow > 1 ? SearchStartRow - 1 : 1);
  SearchStartRow = 1;
  if (window == nullptr) return;
  FrameForm->CurrentEditor = window;
  FrameForm->Weitersuchen->setEnabled(false);
  SuchFeld->clear();
}

void TSuchen_Form::SuchFeldKeyPress(QObject*, char& key) {
  if (key == kEnter) {
    key = 0;
    SuchButtonClick(this);
  } else if (key == kEscape) {
    key = 0;
    ExitButtonClick(this);
  }
}

// Each show starts over at row 1, with row 1 selected and Next search disabled.
void TSuchen_Form::FormShow(QObject*) {
  SearchStartRow = 1;
  TEditForm* window = FrameForm->ActiveEditor();
  if (window == nullptr) return;
  TStringGrid* grid = window->VisibleGrid();
  grid->SetTopRow(1);
  grid->SelectInPlace({1, 1});
  FrameForm->CurrentEditor = window;
  FrameForm->Weitersuchen->setEnabled(false);
  SuchFeld->clear();
}

bool TSuchen_Form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SuchFeld && event->type() == QEvent::KeyPress) {
    // The two characters the field's key press takes; every other key types.
    const int code = static_cast<QKeyEvent*>(event)->key();
    char key = 0;
    if (code == Qt::Key_Return || code == Qt::Key_Enter) key = kEnter;
    if (code == Qt::Key_Escape) key = kEscape;
    if (key != 0) {
      // Return, Enter and Escape are consumed here, so the field never receives them.
      Application->HandleEvent([this, &key] { SuchFeldKeyPress(SuchFeld, key); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TSuchen_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows the program asks for run FormShow, not ones the window system reports.
  if (!event->spontaneous()) Application->HandleEvent([this] { FormShow(this); });
}

void TSuchen_Form::closeEvent(QCloseEvent* event) {
  // No close box: the window manager's close (Alt+F4) leaves it open.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  // A close the program itself asks for goes through.
  QDialog::closeEvent(event);
}

void TSuchen_Form::keyPressEvent(QKeyEvent* event) {
  // Escape away from the field: the dialog has no cancel button to press.
  if (event->key() == Qt::Key_Escape) {
    // Accepted without passing it on, so QDialog's own Escape handling, which would reject and
    // hide the dialog, never runs.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void SetNameSearchTextsGerman() {
  // Needs Suchen_Form built; 1 is German and 2 English.
  SetCaptions(*Suchen_Form, kNameTexts, 1);
}
void SetNameSearchTextsEnglish() {
  SetCaptions(*Suchen_Form, kNameTexts, 2);
}
void SetFrequencySearchTextsGerman() {
  SetCaptions(*Suchen_Form, kFrequencyTexts, 1);
}
void SetFrequencySearchTextsEnglish() {
  SetCaptions(*Suchen_Form, kFrequencyTexts, 2);
}
