/*
 * Checks the search dialog of the list editor. The name and frequency commands open it with a
 * title for their mode and the focus in the field. Enter or the search button selects the first
 * row, from the start row on, whose cell in the mode's column contains the term; the dialog then
 * hides and find next is enabled, which carries on below the hit in whatever grid is shown. An
 * empty term is refused, and at the end of the list a question asks whether to start over. The
 * fixture opens one list window, and its helpers type keys, run a search and read the single
 * selected row.
 */
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "editor/Suchen.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "programlist/ChannelColumn.h"
#include "programlist/MessageCatalogue.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

using programlist::colFrequency;
using programlist::colName;
using programlist::MessageCaption;
using programlist::MessageText;

class SearchTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    window_ = NewList();
    grid_ = window_->Programmliste;
  }

  // A key typed into the control that has the focus, as the keyboard sends it.
  static void Press(QWidget* target, int key, const QString& text = QString()) {
    // Sends key down and key up, each with the character text, then processes events, so the
    // dialog sees the key as it would come from a keyboard.
    KeyDown(target, key, {}, text);
    KeyUp(target, key, {}, text);
    ProcessEvents();
  }

  // Opens the dialog with command, types term and presses Enter.
  void SearchFor(const QString& command, const QString& term) {
    Trigger(command);
    Suchen_Form->SuchFeld->setText(term);
    Press(Suchen_Form->SuchFeld, Qt::Key_Return, "\r");
  }

  // The single selected row of a grid (0 when more than one is selected).
  static int SelectedRow(TStringGrid* grid) {
    const TGridRect rows = grid->Selection();
    // A selection of rows 3 to 3 with current row 3 gives 3; rows 3 to 5, or current row 4, give
    // 0.
    return rows.Top == rows.Bottom && grid->Row() == rows.Top ? rows.Top : 0;
  }

  TEditForm* window_ = nullptr;
  TStringGrid* grid_ = nullptr;
};

TEST_F(SearchTest, EachCommandTextsTheDialogForItsModeAndFocusesTheField) {
  struct Case {
    const char* languageItem;
    const char* command;
    QString title, search, exit, next;
  };
  const Case cases[] = {
      {"Deutsch2", "Namesuchen", "Name", "Suchen", "Abbrechen", "Weiter suchen"},
      {"Deutsch2", "Frequenzsuchen", "Frequenz", "Suchen", "Abbrechen", "Weiter suchen"},
      {"Englisch2", "Namesuchen", "Name", "Search", "Cancel", "Next search"},
      {"Englisch2", "Frequenzsuchen", "Frequency", "Search", "Cancel", "Next search"},
  };
  for (const Case& c : cases) {
    Trigger(c.languageItem);
    Trigger(c.command);
    SCOPED_TRACE(c.title.toStdString());
    ASSERT_TRUE(Suchen_Form->isVisible());
    EXPECT_EQ(Suchen_Form->windowTitle(), c.title);
    EXPECT_EQ(Suchen_Form->SuchButton->text(), c.search);
    EXPECT_EQ(Suchen_Form->ExitButton->text(), c.exit);
    EXPECT_EQ(Suchen_Form->WSuchButton->text(), c.next);
    EXPECT_EQ(Suchen_Form->focusWidget(), Suchen_Form->SuchFeld);
    // Escape typed in the field hides the dialog.
    Press(Suchen_Form->SuchFeld, Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(Suchen_Form->isVisible());
  }
}

TEST_F(SearchTest, FindNextLiesUnseenBeneathSearchAndTheTabKeyReachesIt) {
  Trigger("Namesuchen");
  TSuchen_Form* form = Suchen_Form;
  // Find next has the same geometry as search, and the widget found at their shared centre is
  // search, so find next stays hidden beneath it while Tab still reaches it after the field.
  EXPECT_EQ(form->WSuchButton->geometry(), form->SuchButton->geometry());
  EXPECT_EQ(form->childAt(form->SuchButton->geometry().center()), form->SuchButton);
  // The tab key's way through the controls, from the search button on.
  QList<QWidget*> tabOrder;
  for (QWidget* w = form->SuchButton; tabOrder.size() < 4; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) tabOrder.append(w);
  }
  EXPECT_EQ(tabOrder, (QList<QWidget*>{form->SuchButton, form->ExitButton, form->SuchFeld,
                                       form->WSuchButton}));
  EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(form->SuchFeld->validator(), nullptr);
}

// "zdf" hits row 3, not row 2. "Erste " misses because row 1's name ends after "Erste". "118"
// misses in name mode even though row 1's frequency holds it. In frequency mode "121" first
// matches 12188 in row 2, and "53" matches 11953 in row 6. Row 7's "?" is there so that a
// character turned into "?" would show up as a hit.
TEST_F(SearchTest, MatchesTheTypedBytesAnywhereInTheModesColumn) {
  const std::pair<std::string, std::string> channels[] = {
      {"Das Erste", "11836"},
      {"ZDF", "12188"},
      {"zdf info", "10744"},
      {"ARD ", "11494"},
      {"Sat.1", "12480"},
      {"\xDC"
       "bersee",
       "11953"},
      {"Frage?", "11720"},
  };
  for (int row = 1; row <= 7; ++row) {
    grid_->SetCells(colName, row, channels[row - 1].first);
    grid_->SetCells(colFrequency, row, channels[row - 1].second);
  }
  struct Case {
    const char* command;
    QString term;
    int hit;  // 0: none up to the end of the list
  };
  const Case cases[] = {
      {"Namesuchen", "zdf", 3},  // letter case counts
      {"Namesuchen", "ZDF", 2},
      {"Namesuchen", "s E", 1},   // any contiguous part
      {"Namesuchen", "ARD ", 4},  // a trailing blank is part of the term
      {"Namesuchen", "Erste ", 0},
      {"Namesuchen", QString::fromUtf8("\u00DCber"), 6},
      {"Namesuchen", QString::fromUtf8("\u0141"), 0},  // no cell can hold it, not even "?"
      {"Namesuchen", "118", 0},                        // the name column only
      {"Frequenzsuchen", "121", 2},                    // the first digits of a frequency
      {"Frequenzsuchen", "53", 6},
      {"Frequenzsuchen", "Sat", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term.toStdString());
    app_.ClearRecords();
    // Cancel to the end-of-list question closes it without starting over.
    app_.QueueAnswer(IDCANCEL);  // taken only by the end-of-list question
    SearchFor(c.command, c.term);
    EXPECT_FALSE(Suchen_Form->isVisible());
    if (c.hit != 0) {
      EXPECT_EQ(SelectedRow(grid_), c.hit);
      // The next search starts one row below the hit.
      EXPECT_EQ(Suchen_Form->SearchStartRow, c.hit + 1);
      EXPECT_TRUE(FrameForm->Weitersuchen->isEnabled());
      EXPECT_TRUE(Boxes().empty());
    } else {
      ASSERT_EQ(Boxes().size(), 1u);
      // Without a hit, the single box is the end-of-list question.
      EXPECT_EQ(Boxes()[0].Text, MessageText(1, 6));
    }
  }
}

// The search button with an empty field shows an error box with OK and the stop icon. The dialog
// stays open with the focus back in the field, and find next stays disabled.
TEST_F(SearchTest, AnEmptyTermIsRefusedAndTheDialogStaysOpen) {
  Trigger("Englisch2");
  Trigger("Namesuchen");
  ClickOn(Suchen_Form->SuchButton);
  ProcessEvents();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, MessageText(2, 5));
  EXPECT_EQ(Boxes()[0].Caption, MessageCaption(2, 1));
  EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_TRUE(Suchen_Form->isVisible());
  EXPECT_EQ(Suchen_Form->focusWidget(), Suchen_Form->SuchFeld);
  EXPECT_FALSE(FrameForm->Weitersuchen->isEnabled());
}

TEST_F(SearchTest, TypedKeysGoIntoTheFieldExceptEnterAndEscape) {
  grid_->SetCells(colName, 4, "Kika");
  Trigger("Namesuchen");
  Press(Suchen_Form->SuchFeld, Qt::Key_K, "K");
  Press(Suchen_Form->SuchFeld, Qt::Key_I, "i");
  EXPECT_EQ(Suchen_Form->SuchFeld->text(), "Ki");
  // Back to the search button: Escape there does nothing.
  for (QWidget* from : {static_cast<QWidget*>(Suchen_Form->SuchFeld),
                        static_cast<QWidget*>(Suchen_Form->ExitButton)}) {
    // Shift-Tab goes from the field to the exit button and from there to the search button, where
    // Escape must leave the dialog open.
    Press(from, Qt::Key_Backtab);
  }
  Press(Suchen_Form->SuchButton, Qt::Key_Escape, "\x1b");
  EXPECT_TRUE(Suchen_Form->isVisible());
  for (QWidget* from : {static_cast<QWidget*>(Suchen_Form->SuchButton),
                        static_cast<QWidget*>(Suchen_Form->ExitButton)}) {
    // Tab twice leads back to the field, where Enter searches for "Ki" and hits "Kika" in row 4.
    Press(from, Qt::Key_Tab);
  }
  Press(Suchen_Form->SuchFeld, Qt::Key_Enter, "\r");
  EXPECT_EQ(SelectedRow(grid_), 4);
  EXPECT_FALSE(Suchen_Form->isVisible());
}

// The hits lie at rows 3, 8, 40 and 45. The first search stops at row 3. Find next reaches row 8
// with the count at 8 and row 1 still at the top. The next find next examines 32 more rows to
// reach row 40, scrolls it to the top and resets the count to 0. Five rows later, row 45 is
// selected in place with the count at 5.
TEST_F(SearchTest, FindNextGoesOnBelowTheHitAndScrollsOnlyAfterTwentyRows) {
  for (int row : {3, 8, 40, 45}) grid_->SetCells(colName, row, "K" + std::to_string(row));
  SearchFor("Namesuchen", "K");
  EXPECT_EQ(SelectedRow(grid_), 3);
  Trigger("Weitersuchen");
  EXPECT_EQ(SelectedRow(grid_), 8);
  EXPECT_EQ(grid_->TopRow(), 1);
  EXPECT_EQ(Suchen_Form->ScannedRowCount, 8);
  Trigger("Weitersuchen");  // 32 more rows examined: the hit goes to the top
  EXPECT_EQ(SelectedRow(grid_), 40);
  EXPECT_EQ(grid_->TopRow(), 40);
  EXPECT_EQ(Suchen_Form->ScannedRowCount, 0);
  Trigger("Weitersuchen");  // five rows on: selected where it stands
  EXPECT_EQ(SelectedRow(grid_), 45);
  EXPECT_EQ(grid_->TopRow(), 40);
  EXPECT_EQ(Suchen_Form->ScannedRowCount, 5);

  // Exit shows the last hit at the top and ends find next; the count stays.
  Trigger("Namesuchen");
  Press(Suchen_Form->SuchFeld, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(grid_->TopRow(), 1);  // showing the dialog started over at row 1
  EXPECT_FALSE(FrameForm->Weitersuchen->isEnabled());
  EXPECT_EQ(Suchen_Form->ScannedRowCount, 5);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SearchTest, ExitAfterAHitShowsItAtTheTop) {
  grid_->SetCells(colName, 12, "Arte");
  SearchFor("Namesuchen", "Arte");
  ASSERT_EQ(grid_->TopRow(), 1);
  // Called directly, with the exit button as sender, after a hit at row 12 that left row 1 at the
  // top.
  Suchen_Form->ExitButtonClick(Suchen_Form->ExitButton);
  EXPECT_EQ(grid_->TopRow(), 12);
  EXPECT_EQ(SelectedRow(grid_), 12);
  EXPECT_EQ(Suchen_Form->SearchStartRow, 1);
  EXPECT_TRUE(Suchen_Form->SuchFeld->text().isEmpty());
}

// Find next continues from the stored start row 11 in the new window, so its row 5 is skipped and
// row 12 is hit; that window becomes the current editor. In the radio grid the search goes on from
// row 13, so row 11 is skipped and row 20 is hit.
TEST_F(SearchTest, FindNextContinuesAtTheSameRowInWhateverGridIsShown) {
  grid_->SetCells(colName, 10, "Kanal");
  SearchFor("Namesuchen", "Kanal");
  ASSERT_EQ(SelectedRow(grid_), 10);

  TEditForm* other = NewList();
  for (int row : {5, 12}) other->Programmliste->SetCells(colName, row, "Kanal");
  Trigger("Weitersuchen");
  EXPECT_EQ(SelectedRow(other->Programmliste), 12);
  EXPECT_EQ(FrameForm->CurrentEditor, other);

  for (int row : {11, 20}) other->R_Programmliste->SetCells(colName, row, "Kanal");
  Trigger("Radio");
  Trigger("Weitersuchen");
  EXPECT_EQ(SelectedRow(other->R_Programmliste), 20);
}

TEST_F(SearchTest, AtTheEndOkStartsANewSearchFromTheTopInTheSameMode) {
  grid_->SetCells(colFrequency, 30, "11836");
  SearchFor("Frequenzsuchen", "118");
  ASSERT_EQ(SelectedRow(grid_), 30);
  app_.QueueAnswer(IDOK);
  // Nothing lies below row 30. The end-of-list question answered with OK reopens the dialog in
  // frequency mode with an empty field, row 1 at the top and selected, and find next disabled.
  Trigger("Weitersuchen");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, MessageText(1, 6));
  EXPECT_EQ(Boxes()[0].Caption, MessageCaption(1, 1));
  EXPECT_EQ(Boxes()[0].Flags, MB_OKCANCEL | MB_ICONINFORMATION);
  EXPECT_TRUE(Suchen_Form->isVisible());
  EXPECT_EQ(Suchen_Form->windowTitle(), "Frequenz");
  EXPECT_TRUE(Suchen_Form->SuchFeld->text().isEmpty());
  EXPECT_EQ(grid_->TopRow(), 1);
  EXPECT_EQ(SelectedRow(grid_), 1);
  EXPECT_EQ(Suchen_Form->SearchStartRow, 1);
  EXPECT_FALSE(FrameForm->Weitersuchen->isEnabled());
}

TEST_F(SearchTest, AtTheEndCancelShowsRowOneAndKeepsTheLastHitSelected) {
  grid_->SetCells(colName, 30, "Phoenix");
  SearchFor("Namesuchen", "Phoenix");
  // The hit at row 30 came after more than twenty rows were examined, so it already stands at the
  // top. Cancel then shows row 1 at the top but keeps row 30 selected.
  ASSERT_EQ(grid_->TopRow(), 30);
  app_.QueueAnswer(IDCANCEL);
  Trigger("Weitersuchen");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(Suchen_Form->isVisible());
  EXPECT_EQ(grid_->TopRow(), 1);
  EXPECT_EQ(SelectedRow(grid_), 30);
  EXPECT_EQ(Suchen_Form->SearchStartRow, 1);
  EXPECT_FALSE(FrameForm->Weitersuchen->isEnabled());
  EXPECT_TRUE(Suchen_Form->SuchFeld->text().isEmpty());
}

TEST_F(SearchTest, AHitOnTheLastRowLeavesNothingForFindNext) {
  grid_->SetCells(colName, 1999, "Letzter");
  SearchFor("Namesuchen", "Letzter");
  EXPECT_EQ(SelectedRow(grid_), 1999);
  // Start row 2000 lies past the last row, so find next examines no row and goes straight to the
  // end-of-list question.
  EXPECT_EQ(Suchen_Form->SearchStartRow, 2000);
  const int scanned = Suchen_Form->ScannedRowCount;
  app_.QueueAnswer(IDCANCEL);
  Trigger("Weitersuchen");
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Suchen_Form->ScannedRowCount, scanned);  // no row examined
}

TEST_F(SearchTest, TheOtherModeWhileOpenSwitchesTheColumnWithoutStartingOver) {
  grid_->SetCells(colName, 3, "12188");
  grid_->SetCells(colFrequency, 9, "12188");
  Trigger("Namesuchen");
  grid_->SetRow(7);  // the user clicks a row while the dialog is open
  // The frequency command while the dialog is open changes the title and column without showing
  // the dialog afresh, so row 7 stays selected. Row 3's name cell "12188" is then not hit; row 9's
  // frequency is.
  Trigger("Frequenzsuchen");
  EXPECT_EQ(SelectedRow(grid_), 7);  // not shown afresh: row 1 is not selected
  EXPECT_EQ(Suchen_Form->windowTitle(), "Frequenz");
  Suchen_Form->SuchFeld->setText("12188");
  ClickOn(Suchen_Form->SuchButton);
  ProcessEvents();
  EXPECT_EQ(SelectedRow(grid_), 9);
}

// With no list window, search and find next do nothing and show no box. Exit hides the dialog and
// sets the start row to 1, but unlike an exit after a hit it keeps the typed text.
TEST_F(SearchTest, WithoutAListWindowSearchDoesNothingAndExitOnlyHides) {
  Trigger("Namesuchen");
  Trigger("Close1");
  ASSERT_EQ(FrameForm->ActiveEditor(), nullptr);
  Suchen_Form->SuchFeld->setText("ARD");
  ClickOn(Suchen_Form->SuchButton);
  // Find next lies beneath search: only the tab key reaches it.
  Suchen_Form->SuchFeld->setFocus();
  Press(Suchen_Form->SuchFeld, Qt::Key_Tab);
  Press(Suchen_Form->WSuchButton, Qt::Key_Space, " ");
  ProcessEvents();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Suchen_Form->isVisible());
  ClickOn(Suchen_Form->ExitButton);
  ProcessEvents();
  EXPECT_FALSE(Suchen_Form->isVisible());
  EXPECT_EQ(Suchen_Form->SearchStartRow, 1);
  EXPECT_EQ(Suchen_Form->SuchFeld->text(), "ARD");
}

}  // namespace
