/*
 * Builds the sort dialog, a fixed-size column of eight buttons, and runs its sorts. A click maps
 * its button to a key column, and ColumnsFor moves that key to the front of the name-first column
 * order by swapping it with the name column. SortByColumn then reorders the visible grid of the
 * active list window while only renumbering the hidden one, and SortAndMark sets the window's Tag.
 * The constructor stores itself in Sortieren, which the caption setters use, so the dialog must be
 * built before they run.
 */
#include "editor/Sort.h"

#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Collation.h"
#include "platform/EventBinding.h"
#include "platform/StringGrid.h"
#include "platform/LanguageTexts.h"
#include "platform/Win1252.h"
#include "programlist/SortRecords.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <utility>

TSortieren* Sortieren = nullptr;

namespace {

// The last button's top is 8 + 7 * 32 = 232, so its bottom at 257 stays inside the 267-pixel
// height.
const QSize kClientSize(124, 267);
constexpr int kButtonLeft = 8;
constexpr int kButtonWidth = 108;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 8;
constexpr int kButtonStep = 32;

// The sortable columns in the order a sort record takes them when sorting by
// name; any other key swaps places with the name.
constexpr programlist::SortColumns kNameFirst = {1, 2, 3, 7, 11, 12, 13, 14};

// The key must be one of the eight columns. Key 3 gives {3, 2, 1, 7, 11, 12, 13, 14}; key 1 swaps
// with itself and keeps the name-first order.
programlist::SortColumns ColumnsFor(int key) {
  programlist::SortColumns columns = kNameFirst;
  std::swap(*std::find(columns.begin(), columns.end(), key), columns[0]);
  return columns;
}

// The hourglass for as long as a sort runs, however it ends.
class WaitCursor {
 public:
  // The destructor restores the cursor, so a sort that returns early or throws does not leave the
  // hourglass up; copying is forbidden so the restore happens once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Button captions, top to bottom.
const TCaption kSortCaptions[] = {
    {"Satellit", {"Satellit", "Satellite"}},
    {"Progammname", {"Programmname", "Channel name"}},
    {"Frequenz", {"Frequenz", "Frequency"}},
    {"ServiceID", {"Service-ID", "Service-ID"}},
    {"FAV", {"FAV", "FAV"}},
    {"EPG", {"QIV", "QIV"}},
    {"BNum", {"Bouq.nr.", "Bouq.no."}},
    {"BNam", {"Bouq.name", "Bouq.name"}},
};

void SetSortTexts(int language) {
  SetCaptions(*Sortieren, kSortCaptions, language);
}

}  // namespace

TSortieren::TSortieren(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  Sortieren = this;
  setObjectName("Sortieren");
  setModal(false);
  setFixedSize(kClientSize);
  Satellit = NewButton("Satellit", 0);
  Progammname = NewButton("Progammname", 1);
  Frequenz = NewButton("Frequenz", 2);
  ServiceID = NewButton("ServiceID", 3);
  FAV = NewButton("FAV", 4);
  EPG = NewButton("EPG", 5);
  BNum = NewButton("BNum", 6);
  BNam = NewButton("BNam", 7);
  // The tab order differs from the top-to-bottom layout: ServiceID is reached after EPG.
  for (auto [from, to] : {std::pair{Satellit, Progammname},
                          {Progammname, Frequenz},
                          {Frequenz, FAV},
                          {FAV, EPG},
                          {EPG, ServiceID},
                          {ServiceID, BNum},
                          {BNum, BNam}}) {
    setTabOrder(from, to);
  }
  BindClick(Satellit, this, &TSortieren::SatellitClick);
  BindClick(Progammname, this, &TSortieren::ProgammnameClick);
  BindClick(Frequenz, this, &TSortieren::FrequenzClick);
  BindClick(ServiceID, this, &TSortieren::ServiceIDClick);
  BindClick(FAV, this, &TSortieren::FAVClick);
  BindClick(EPG, this, &TSortieren::EPGClick);
  BindClick(BNum, this, &TSortieren::BNumClick);
  BindClick(BNam, this, &TSortieren::BNamClick);
}

// A button of the column, designed with its own name as caption.
QPushButton* TSortieren::NewButton(const char* name, int top) {
  auto* button = new QPushButton(QString::fromLatin1(name), this);
  button->setObjectName(name);
  // Without auto-default, a focused button does not become the dialog's default, so Enter alone
  // starts no sort.
  button->setAutoDefault(false);
  // top is the slot index: slot 2 lands at y = 8 + 2 * 32 = 72.
  button->setGeometry(kButtonLeft, kButtonTop + top * kButtonStep, kButtonWidth, kButtonHeight);
  return button;
}

void TSortieren::SortAndMark(int key) {
  const programlist::SortColumns c = ColumnsFor(key);
  SortByColumn(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
  // Tag is set whether or not any row moved.
  if (TEditForm* window = FrameForm->ActiveEditor()) window->Tag = 1;
}

void TSortieren::SatellitClick(QObject*) {
  // Sorts by column 2, then by name, frequency and the rest: {2, 1, 3, 7, 11, 12, 13, 14}.
  SortAndMark(2);
}
void TSortieren::ProgammnameClick(QObject*) {
  SortAndMark(1);
}
void TSortieren::FrequenzClick(QObject*) {
  SortAndMark(3);
}
void TSortieren::ServiceIDClick(QObject*) {
  SortAndMark(7);
}
void TSortieren::FAVClick(QObject*) {
  SortAndMark(11);
}
void TSortieren::EPGClick(QObject*) {
  SortAndMark(12);
}
void TSortieren::BNumClick(QObject*) {
  SortAndMark(13);
}
void TSortieren::BNamClick(QObject*) {
  SortAndMark(14);
}

void SortByColumn(int key, int second, int third, int fourth, int fifth, int sixth, int seventh,
                  int eighth) {
  // Made before the check for an active window, so even that early return shows the hourglass and
  // then clears it.
  const WaitCursor hourglass;
  TEditForm* window = FrameForm->ActiveEditor();
  if (window == nullptr) return;
  const programlist::SortColumns columns = {key,   second, third,   fourth,
                                            fifth, sixth,  seventh, eighth};
  for (TStringGrid* grid : {window->Programmliste, window->R_Programmliste}) {
    // A hidden grid keeps its order; only its row numbers are rewritten, and it is redrawn.
    if (grid->isHidden()) {
      programlist::RenumberRows(grid->Grid());
      grid->Refresh();
      continue;
    }
    programlist::CellGrid& cells = grid->Grid();
    // SortedRows computes the order from the columns and CollationOrder; ArrangeRows applies it to
    // the cells before the grid is told.
    programlist::ArrangeRows(cells, programlist::SortedRows(cells, columns, CollationOrder));
    grid->RearrangedRows();
  }
}

void SetSortTextsGerman() {
  // Language 1 is German and 2 English, as in the pairs of kSortCaptions.
  SetSortTexts(1);
}
void SetSortTextsEnglish() {
  SetSortTexts(2);
}
