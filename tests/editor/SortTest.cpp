/*
 * Checks sorting of a program list. Each button of the sort dialog and each sortable grid header
 * puts the channels in order of one column, compared as text. Every cell of a row moves with it,
 * the number column is written afresh and the window's Tag becomes 1. The fixture makes German the
 * default locale before the base fixture builds its forms, restores the system locale after the
 * base tear-down and opens one list window. Its helpers fill rows whose cells name their own row
 * and column, so any moved cell shows where its row stood.
 */
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Sort.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace programlist;

// A row's cells, column 0 first.
using Cells = std::array<std::string, kChannelColumnCount>;

class SortTest : public EditorFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs, so the forms it creates already find German as the default;
    // the system locale comes back only after the base tear-down.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EditorFixture::SetUp();
    window_ = NewList();
    grid_ = window_->Programmliste;
  }
  void TearDown() override {
    EditorFixture::TearDown();
    QLocale::setDefault(QLocale::system());
  }

  // A complete channel in row of grid: every cell tells its row and column
  // ("r<row>c<col>"), the name as given.
  static void Fill(TStringGrid* grid, int row, const std::string& name) {
    // Column 0 is left untouched. The name cell is written last and replaces its "r<row>c<col>"
    // text, so an empty name gives a row that is full except for its name.
    for (int col = 1; col < kChannelColumnCount; ++col)
      grid->SetCells(col, row, "r" + std::to_string(row) + "c" + std::to_string(col));
    grid->SetCells(colName, row, name);
  }

  // The cells of a row as they stand numbered as row.
  static Cells Numbered(Cells cells, int row) {
    // A sort rewrites the number column with each row's new position: a row moving from row 1 to
    // row 2 must then read "2" there and keep all its other cells.
    cells[colNumber] = std::to_string(row);
    return cells;
  }

  static Cells RowOf(TStringGrid* grid, int row) {
    Cells cells;
    for (int col = 0; col < kChannelColumnCount; ++col) cells[col] = grid->Cells(col, row);
    return cells;
  }

  // Column col of rows 1 to count.
  static std::vector<std::string> Column(TStringGrid* grid, int col, int count) {
    std::vector<std::string> cells;
    for (int row = 1; row <= count; ++row) cells.push_back(grid->Cells(col, row));
    return cells;
  }

  // The mouse button pressed over the header of column from and released
  // over that of column to. Column 0's header is the corner above the row
  // numbers.
  static void ClickHeader(TStringGrid* grid, int from, int to) {
    // Press and release may land on different headers; the sort follows the header under the
    // release.
    const auto [pressed, pressedAt] = HeaderCell(grid, from);
    PressOn(pressed, Qt::LeftButton, {}, pressedAt);
    const auto [released, releasedAt] = HeaderCell(grid, to);
    ReleaseOn(released, Qt::LeftButton, {}, releasedAt);
    ProcessEvents();
  }

  // Clicks a button of the sort dialog, opened from the menu first when it
  // is not open.
  void SortBy(QPushButton* button) {
    // The menu command runs only while the dialog is hidden: a click leaves it open, and opening
    // it again writes its texts afresh in the current language.
    if (!Sortieren->isVisible()) Trigger("Sortierennach1");
    ClickOn(button);
    ProcessEvents();
  }

  TEditForm* window_ = nullptr;
  TStringGrid* grid_ = nullptr;
};

TEST_F(SortTest, TheDialogIsAColumnOfEightButtonsTextedWhenOpened) {
  Trigger("Sortierennach1");
  ASSERT_TRUE(Sortieren->isVisible());
  EXPECT_EQ(Sortieren->size(), QSize(124, 267));
  EXPECT_TRUE(Sortieren->windowTitle().isEmpty());
  EXPECT_TRUE(Sortieren->windowFlags() & Qt::WindowCloseButtonHint);
  const char* names[] = {"Satellit", "Progammname", "Frequenz", "ServiceID",
                         "FAV",      "EPG",         "BNum",     "BNam"};
  const QStringList german = {"Satellit", "Programmname", "Frequenz", "Service-ID",
                              "FAV",      "QIV",          "Bouq.nr.", "Bouq.name"};
  const QStringList english = {"Satellite", "Channel name", "Frequency", "Service-ID",
                               "FAV",       "QIV",          "Bouq.no.",  "Bouq.name"};
  int above = -1;
  for (int i = 0; i < 8; ++i) {
    auto* button = Sortieren->findChild<QPushButton*>(names[i]);
    ASSERT_NE(button, nullptr) << names[i];
    EXPECT_GT(button->y(), above) << names[i];  // top to bottom in this order
    above = button->y();
    EXPECT_EQ(button->text(), german[i]);
  }
  // The tab key's way differs from the column's order.
  QStringList tabOrder;
  // Follows the focus chain from the first button and keeps only widgets reachable by Tab until
  // eight are collected. ServiceID comes after FAV and EPG here, although it sits fourth in the
  // column.
  for (QWidget* w = Sortieren->Satellit; tabOrder.size() < 8; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) tabOrder.append(w->objectName());
  }
  EXPECT_EQ(tabOrder, (QStringList{"Satellit", "Progammname", "Frequenz", "FAV", "EPG", "ServiceID",
                                   "BNum", "BNam"}));

  // An open dialog keeps its texts over a language switch until opened again.
  Trigger("Englisch2");
  // After the switch to English the open dialog still shows German; only the reopening below gives
  // the English texts.
  EXPECT_EQ(Sortieren->Progammname->text(), "Programmname");
  Trigger("Sortierennach1");
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Sortieren->findChild<QPushButton*>(names[i])->text(), english[i]);
}

// Rows 2 and 5 have every cell but the name filled. After the sort only the three named rows
// remain, in the order a, b, C, and rows 4 to 1999 hold nothing but their numbers.
TEST_F(SortTest, ByNameTheChannelsCloseUpFromRowOneWithAllTheirCells) {
  Fill(grid_, 1, "b");
  Fill(grid_, 2, "");
  Fill(grid_, 3, "a");
  Fill(grid_, 4, "C");
  Fill(grid_, 5, "");
  const Cells a = RowOf(grid_, 3);
  const Cells b = RowOf(grid_, 1);
  const Cells c = RowOf(grid_, 4);
  Fill(window_->R_Programmliste, 2, "Radio");
  // Clearing a number in the radio grid shows that the TV sort writes the radio grid's numbers
  // afresh too.
  window_->R_Programmliste->SetCells(colNumber, 7, "");
  const Cells radio = RowOf(window_->R_Programmliste, 2);
  int rearranged = 0;
  QObject::connect(grid_, &TStringGrid::RowsRearranged, [&rearranged] { ++rearranged; });

  SortBy(Sortieren->Progammname);
  ProcessEvents();

  EXPECT_EQ(RowOf(grid_, 1), Numbered(a, 1));
  EXPECT_EQ(RowOf(grid_, 2), Numbered(b, 2));
  EXPECT_EQ(RowOf(grid_, 3), Numbered(c, 3));
  for (int row = 4; row <= 1999; ++row) ASSERT_EQ(RowOf(grid_, row), Numbered({}, row)) << row;
  // RowsRearranged is sent exactly once for the whole sort.
  EXPECT_EQ(rearranged, 1);
  // The radio grid keeps its rows; only its numbers are written afresh.
  EXPECT_EQ(RowOf(window_->R_Programmliste, 2), radio);
  for (int row = 1; row <= 1999; ++row)
    ASSERT_EQ(window_->R_Programmliste->Cells(colNumber, row), std::to_string(row));
  EXPECT_EQ(window_->Tag, 1);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone again
}

// Each case fills a fresh window with the names n1, n2, … and the given key cells, then clicks
// that column's header. Keys compare as text: ServiceID "100" precedes "20", which precedes "3",
// giving {2, 1, 3}. Letter case does not decide, since "astra 19,2…" comes before "Astra 23,5…".
// Equal keys keep their order, as the FAV rows show. Empty bouquet names go after the filled ones.
TEST_F(SortTest, EachSortableHeaderSortsByItsColumnAsText) {
  struct Case {
    int col;
    std::vector<std::string> values;  // the key cells of rows 1 up
    std::vector<int> expected;        // where the rows stood before
  };
  const Case cases[] = {
      {colName, {"ZDF", "\xC4rzte TV", "arte", "Bibel TV"}, {3, 2, 4, 1}},
      {colSatellite, {"Hotbird 13,0\xB0 O", "Astra 23,5\xB0 O", "astra 19,2\xB0 O"}, {3, 2, 1}},
      {colFrequency, {"12188", "10714", "11836"}, {2, 3, 1}},
      {colServiceId, {"20", "100", "3"}, {2, 1, 3}},
      {colFav, {"nein", "ja", "nein", "ja"}, {2, 4, 1, 3}},
      {colEpg, {"ja", "nein", "ja"}, {1, 3, 2}},
      {colBouquetNumber, {"7", "0", "12"}, {2, 3, 1}},
      {colBouquetName, {"Sonstige", "", "ARD", ""}, {3, 1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    TEditForm* window = NewList();
    TStringGrid* grid = window->Programmliste;
    const int count = static_cast<int>(c.values.size());
    for (int row = 1; row <= count; ++row) {
      Fill(grid, row, "n" + std::to_string(row));
      grid->SetCells(c.col, row, c.values[row - 1]);
    }
    ClickHeader(grid, c.col, c.col);
    std::vector<std::string> expected;  // the polarity cell tells each row's origin
    // Fill wrote "r<row>c4" into the polarity column, which no case sorts by, so after the sort it
    // names each row's origin.
    for (int row : c.expected) expected.push_back("r" + std::to_string(row) + "c4");
    EXPECT_EQ(Column(grid, colPolarity, count), expected);
    EXPECT_EQ(window->Tag, 1);
  }
}

// Headers 0, 4, 5, 6, 8, 9 and 10 leave both the rows and Tag alone. A press on the satellite
// header released on the frequency header sorts by frequency, so 10714 in row 2 comes first.
TEST_F(SortTest, TheReleaseDecidesAndOtherHeadersSortNothing) {
  const char* frequencies[] = {"12188", "10714"};
  for (int row = 1; row <= 2; ++row) {
    Fill(grid_, row, "n" + std::to_string(row));
    grid_->SetCells(colFrequency, row, frequencies[row - 1]);
  }
  for (int col : {0, 4, 5, 6, 8, 9, 10}) ClickHeader(grid_, col, col);
  EXPECT_EQ(Column(grid_, colName, 2), (std::vector<std::string>{"n1", "n2"}));
  EXPECT_EQ(window_->Tag, 0);
  ClickHeader(grid_, colSatellite, colFrequency);
  EXPECT_EQ(Column(grid_, colName, 2), (std::vector<std::string>{"n2", "n1"}));
}

// Three names differing only in case, in rows 3, 5 and 7, close up to rows 1 to 3 in the order
// they stood. The frequency cell "r3c3" in row 1 shows that row 3 moved whole.
TEST_F(SortTest, NamesDifferingInCaseKeepTheirOrder) {
  Fill(grid_, 3, "SPORT1");
  Fill(grid_, 5, "sport1");
  Fill(grid_, 7, "Sport1");
  SortBy(Sortieren->Progammname);
  EXPECT_EQ(Column(grid_, colName, 3), (std::vector<std::string>{"SPORT1", "sport1", "Sport1"}));
  EXPECT_EQ(grid_->Cells(colFrequency, 1), "r3c3");
}

// Sorting by frequency first keeps the order, since "r1c3" precedes "r2c3". The name sort then
// puts "A" first and moves the tabbed row to row 2, with every cell still in its own column.
TEST_F(SortTest, ACellHoldingATabComesBackIntoItsOwnColumn) {
  Fill(grid_, 1, "B\tzwei");
  grid_->SetCells(colBouquetName, 1, "\tPaket\t");
  Fill(grid_, 2, "A");
  const Cells tabbed = RowOf(grid_, 1);
  SortBy(Sortieren->Frequenz);  // r1c3 before r2c3
  SortBy(Sortieren->Progammname);
  EXPECT_EQ(RowOf(grid_, 2), Numbered(tabbed, 2));
}

// With the radio grid shown, its header sorts only that grid: rows 1 and 3 close up with "Radio A"
// first, and the TV grid keeps "Zeta" above "Alpha".
TEST_F(SortTest, TheRadioGridIsSortedWhenItIsShown) {
  Fill(grid_, 1, "Zeta");
  Fill(grid_, 2, "Alpha");
  Fill(window_->R_Programmliste, 1, "Radio Z");
  Fill(window_->R_Programmliste, 3, "Radio A");
  Trigger("Radio");
  ClickHeader(window_->R_Programmliste, colName, colName);
  EXPECT_EQ(Column(window_->R_Programmliste, colName, 3),
            (std::vector<std::string>{"Radio A", "Radio Z", ""}));
  EXPECT_EQ(Column(grid_, colName, 2), (std::vector<std::string>{"Zeta", "Alpha"}));
}

TEST_F(SortTest, AnEmptyListIsStillMarkedAndNoWindowMeansNoSort) {
  Trigger("Sortierennach1");
  SortBy(Sortieren->BNam);
  EXPECT_EQ(window_->Tag, 1);
  EXPECT_EQ(grid_->Cells(colNumber, 1999), "1999");

  // Tag 1 makes closing ask whether to save; the queued IDNO answers that question.
  app_.QueueAnswer(IDNO);  // the list was modified: do not save
  Trigger("Close1");
  ASSERT_EQ(FrameForm->ActiveEditor(), nullptr);
  EXPECT_TRUE(Sortieren->isVisible());  // the dialog stays open
  app_.ClearRecords();
  SortBy(Sortieren->Satellit);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(app_.Shown().empty());

  // A list window behind an active window that is none: no button sorts it,
  // marks it or says anything.
  TEditForm* behind = NewList();
  Fill(behind->Programmliste, 1, "Zeta");
  Fill(behind->Programmliste, 2, "Alpha");
  behind->Tag = 0;
  // An active subwindow holding a plain widget makes ActiveEditor null, although a list window
  // lies behind it.
  QMdiSubWindow* other = FrameForm->MDIClient->addSubWindow(new QWidget);
  other->show();
  FrameForm->MDIClient->setActiveSubWindow(other);
  ASSERT_EQ(FrameForm->ActiveEditor(), nullptr);
  for (QPushButton* button : Sortieren->findChildren<QPushButton*>()) {
    ClickOn(button);
    const std::string name = button->objectName().toStdString();
    EXPECT_EQ(behind->Tag, 0) << name;
    EXPECT_EQ(Column(behind->Programmliste, colName, 2),
              (std::vector<std::string>{"Zeta", "Alpha"}))
        << name;
  }
  EXPECT_TRUE(app_.Shown().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  delete other;
}

TEST_F(SortTest, AFocusedButtonTakesEnterAsItTakesSpace) {
  Fill(grid_, 1, "Zeta");
  Fill(grid_, 2, "Alpha");
  Trigger("Sortierennach1");
  Sortieren->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Sortieren));
  const struct {
    QPushButton* button;
    Qt::Key key;
    std::vector<std::string> names;
  } presses[] = {
      {Sortieren->Progammname, Qt::Key_Return, {"Alpha", "Zeta"}},
      {Sortieren->Frequenz, Qt::Key_Enter, {"Zeta", "Alpha"}},  // r1c3 before r2c3
      {Sortieren->Progammname, Qt::Key_Space, {"Alpha", "Zeta"}},
  };
  for (const auto& p : presses) {
    const std::string name = p.button->objectName().toStdString();
    // Reset before each press, so each key has to mark the list again.
    window_->Tag = 0;
    p.button->setFocus(Qt::TabFocusReason);
    // The focus may arrive only through the window system, so the test waits until the button
    // really has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == p.button; })) << name;
    PressKey(p.button, p.key);
    EXPECT_EQ(Column(grid_, colName, 2), p.names) << name;
    EXPECT_EQ(window_->Tag, 1) << name;
  }
}

}  // namespace
