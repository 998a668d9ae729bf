// The channel properties dialog: filled by a double click on a row, its
// fields checked when left, and written back only into the row it came from.
#include "editor/Einprog.h"
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/MessageCatalogue.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/WindowInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace programlist;

class PropertiesDialog : public EditorFixture {
 protected:
  // A full channel in a row, told apart by its name and service ID.
  static void Channel(TStringGrid* grid, int row, const std::string& name, const char* fav = "ja",
                      const char* qiv = "nein") {
    SetChannel(grid, row, name);
    grid->SetCells(colServiceId, row, std::to_string(1000 + row));
    grid->SetCells(colFav, row, fav);
    grid->SetCells(colEpg, row, qiv);
  }
  // The user clicks a row twice: the dialog opens on it, active.
  static void DoubleClick(TStringGrid* grid, int row) {
    QWidget* area = grid->viewport();
    DoubleClickOn(area, Qt::LeftButton, {}, area->mapFrom(grid, grid->CellRect(2, row).center()));
    ProcessEvents();
    WaitUntilActive(Pr_Form);
  }
  // A window manager activates a new window when it pleases, and may take
  // the activation away again while it settles a window hidden just before.
  // Focus moves only reach the exit checks inside the active window.
  static void WaitUntilActive(QWidget* window) {
    if (!window->isActiveWindow()) window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // Moves the focus as a Tab press or a click on another control does, once
  // the control's window is active. The window manager may refuse a
  // program's request to activate it again, since no user input came in
  // since; a click into the window would settle it, as the fallback does.
  static void Focus(QWidget* control) {
    QWidget* window = control->window();
    int asked = 0;
    const bool active = QTest::qWaitFor([window, &asked] {
      if (window->isActiveWindow()) return true;
      if (++asked == 50) QApplication::setActiveWindow(window);
      window->activateWindow();
      return false;
    });
    EXPECT_TRUE(active) << control->objectName().toStdString();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  static std::string Text(const QLineEdit* field) { return QStringToAnsi(field->text()); }
  static std::string Text(const QComboBox* list) { return QStringToAnsi(list->currentText()); }
};

TEST_F(PropertiesDialog, ADoubleClickFillsEveryControlFromTheRow) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Channel(grid, 5, "Das Erste");
  DoubleClick(grid, 5);
  ASSERT_TRUE(Pr_Form->isVisible());
  EXPECT_FALSE(Pr_Form->isModal());
  EXPECT_EQ(Pr_Form->windowTitle(), "5:Das Erste");
  EXPECT_EQ(Text(Pr_Form->Edit1), "Das Erste");
  EXPECT_EQ(Text(Pr_Form->ComboBox1), "Astra 19,2\xB0 O");
  EXPECT_EQ(Text(Pr_Form->Edit3), "11836");
  EXPECT_EQ(Text(Pr_Form->ComboBox2), "horizontal");
  EXPECT_EQ(Text(Pr_Form->ComboBox3), "27500");
  EXPECT_EQ(Text(Pr_Form->ComboBox4), "3/4");
  EXPECT_EQ(Text(Pr_Form->Edit7), "1005");
  EXPECT_EQ(Text(Pr_Form->Edit8), "101");
  EXPECT_EQ(Text(Pr_Form->Edit9), "102");
  EXPECT_EQ(Text(Pr_Form->Edit10), "101");
  EXPECT_TRUE(Pr_Form->CheckBox1->isChecked());
  EXPECT_FALSE(Pr_Form->CheckBox2->isChecked());
  EXPECT_EQ(Text(Pr_Form->Edit11), "7");
  EXPECT_EQ(Text(Pr_Form->Edit12), "Paket A");
  EXPECT_TRUE(Pr_Form->Edit10->isEnabled());
  for (int col = colName; col <= colBouquetName; ++col) {
    EXPECT_EQ(Pr_Form->BackupRow()[static_cast<size_t>(col)], grid->Cells(col, 5)) << col;
  }
  EXPECT_EQ(window->Tag, 0);  // opening changes nothing

  // Lists: letter case is ignored; a text no item has selects nothing; the
  // last satellite item is a single blank. A radio channel's video PID is
  // not to be edited.
  grid->SetCells(colSatellite, 6, "astra 19,2\xB0 o");
  grid->SetCells(colFec, 6, "05");
  grid->SetCells(colPolarity, 6, "");
  grid->SetCells(colVideoPid, 6, "0");
  Channel(grid, 7, "Leer");
  grid->SetCells(colSatellite, 7, " ");
  DoubleClick(grid, 6);
  EXPECT_EQ(Pr_Form->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(Pr_Form->ComboBox4->currentIndex(), -1);
  EXPECT_EQ(Text(Pr_Form->ComboBox4), "");
  EXPECT_EQ(Pr_Form->ComboBox2->currentIndex(), -1);
  EXPECT_FALSE(Pr_Form->Edit10->isEnabled());
  EXPECT_FALSE(Pr_Form->Label10->isEnabled());
  DoubleClick(grid, 7);
  EXPECT_EQ(Pr_Form->ComboBox1->count(), 33);
  EXPECT_EQ(Pr_Form->ComboBox1->currentIndex(), 32);
  EXPECT_TRUE(Pr_Form->Edit10->isEnabled());

  // A cell longer than a field's typing limit is shown whole.
  const std::string longName(40, 'N');
  grid->SetCells(colName, 8, longName);
  DoubleClick(grid, 8);
  EXPECT_EQ(Text(Pr_Form->Edit1), longName);
}

TEST_F(PropertiesDialog, ItsTextsFollowTheLanguageEachTimeItIsFilled) {
  TEditForm* window = NewList();
  const char* const german[] = {"Programmname", "Satellit",  "Frequenz (MHz)", "Polarit\xE4t",
                                "Symbolrate",   "FEC",       "Service-ID",     "PCR-PID",
                                "Audio-PID",    "Video-PID", "Bouquetnum.",    "Bouquetname"};
  const char* const english[] = {"Channel name", "Satellite", "Frequency (MHz)", "Polarity",
                                 "Symbolrate",   "FEC",       "Service-ID",      "PCR-PID",
                                 "Audio-PID",    "Video-PID", "Bouquetno.",      "Bouquetname"};
  QLabel* labels[] = {Pr_Form->Label1, Pr_Form->Label2,  Pr_Form->Label3,  Pr_Form->Label4,
                      Pr_Form->Label5, Pr_Form->Label6,  Pr_Form->Label7,  Pr_Form->Label8,
                      Pr_Form->Label9, Pr_Form->Label10, Pr_Form->Label11, Pr_Form->Label12};
  struct Case {
    int language;
    const char* const* labels;
    std::vector<std::string> others;  // FAV, QIV, accept, cancel, reset
  } cases[] = {
      {2, english, {"FAV", "QIV", "Accept", "Break off", "Reset"}},
      {1,
       german,
       {"Benutzerliste", "QIV",
        "\xDC"
        "bernehmen",
        "Abbrechen",
        "Zur\xFC"
        "cksetzen"}},
  };
  for (const Case& c : cases) {
    FrameForm->Language = c.language;
    DoubleClick(window->Programmliste, 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(QStringToAnsi(labels[i]->text()), c.labels[i]) << i;
    EXPECT_EQ(QStringToAnsi(Pr_Form->CheckBox1->text()), c.others[0]);
    EXPECT_EQ(QStringToAnsi(Pr_Form->CheckBox2->text()), c.others[1]);
    EXPECT_EQ(QStringToAnsi(Pr_Form->Button1->text()), c.others[2]);
    EXPECT_EQ(QStringToAnsi(Pr_Form->Button2->text()), c.others[3]);
    EXPECT_EQ(QStringToAnsi(Pr_Form->Button3->text()), c.others[4]);
  }
}

TEST_F(PropertiesDialog, AcceptWritesTheFieldsIntoTheRowItWasFilledFromOnly) {
  TEditForm* first = NewList();
  TStringGrid* grid = first->Programmliste;
  for (int row = 1; row <= 9; ++row) Channel(grid, row, "K" + std::to_string(row));
  DoubleClick(grid, 5);
  Pr_Form->Edit1->setText("Neu");
  Pr_Form->ComboBox1->setCurrentIndex(32);  // the blank
  Pr_Form->Edit3->setText("12000");
  Pr_Form->ComboBox2->setCurrentIndex(-1);
  Pr_Form->ComboBox3->setEditText("22000");
  Pr_Form->Edit10->setText("");
  Pr_Form->Edit11->setText("3");
  Pr_Form->Edit12->setText("Paket B");
  // The user goes on elsewhere before accepting: another row, another window.
  grid->SetRow(9);
  TEditForm* second = NewList();
  Channel(second->Programmliste, 1, "Anderer");
  ClickOn(Pr_Form->Button1);
  EXPECT_FALSE(Pr_Form->isVisible());
  const std::vector<std::pair<int, std::string>> written = {{colNumber, "5"},
                                                            {colName, "Neu"},
                                                            {colSatellite, " "},
                                                            {colFrequency, "12000"},
                                                            {colPolarity, ""},
                                                            {colSymbolRate, "22000"},
                                                            {colFec, "3/4"},
                                                            {colServiceId, "1005"},
                                                            {colVideoPid, ""},
                                                            {colFav, "ja"},
                                                            {colEpg, "nein"},
                                                            {colBouquetNumber, "3"},
                                                            {colBouquetName, "Paket B"}};
  for (const auto& [col, text] : written) EXPECT_EQ(grid->Cells(col, 5), text) << col;
  EXPECT_EQ(grid->Cells(colName, 9), "K9");
  EXPECT_EQ(second->Programmliste->Cells(colName, 1), "Anderer");
  EXPECT_EQ(first->Tag, 1);
  EXPECT_EQ(second->Tag, 0);

  // Cancel writes nothing; accept marks the window even when nothing changed.
  first->Tag = 0;
  FrameForm->MDIClient->setActiveSubWindow(first);
  DoubleClick(grid, 4);
  Pr_Form->Edit1->setText("Weg");
  ClickOn(Pr_Form->Button2);
  EXPECT_FALSE(Pr_Form->isVisible());
  EXPECT_EQ(grid->Cells(colName, 4), "K4");
  EXPECT_EQ(first->Tag, 0);
  DoubleClick(grid, 4);
  ClickOn(Pr_Form->Button1);
  EXPECT_EQ(grid->Cells(colName, 4), "K4");
  EXPECT_EQ(first->Tag, 1);
}

TEST_F(PropertiesDialog, TheFlagBoxesAreCoupledAndWriteAtOnceMarkingTheWindow) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Channel(grid, 2, "Kein Favorit", "nein", "nein");
  Channel(grid, 3, "Leer");
  grid->SetCells(colFav, 3, "");
  grid->SetCells(colEpg, 3, "");
  DoubleClick(grid, 2);
  EXPECT_EQ(window->Tag, 0);
  ClickMark(Pr_Form->CheckBox2);  // QIV on sets FAV on
  EXPECT_TRUE(Pr_Form->CheckBox1->isChecked());
  EXPECT_EQ(grid->Cells(colFav, 2), "ja");
  EXPECT_EQ(grid->Cells(colEpg, 2), "ja");
  EXPECT_EQ(window->Tag, 1);
  ClickMark(Pr_Form->CheckBox1);  // FAV off sets QIV off
  EXPECT_FALSE(Pr_Form->CheckBox2->isChecked());
  EXPECT_EQ(grid->Cells(colFav, 2), "nein");
  EXPECT_EQ(grid->Cells(colEpg, 2), "nein");

  // Opening a row with empty flags after a favourite writes "nein" through
  // the boxes' handlers, and backs that up.
  ClickMark(Pr_Form->CheckBox1);
  DoubleClick(grid, 3);
  EXPECT_EQ(grid->Cells(colFav, 3), "nein");
  EXPECT_EQ(grid->Cells(colEpg, 3), "nein");
  EXPECT_EQ(Pr_Form->BackupRow()[colFav], "nein");
  EXPECT_EQ(Pr_Form->BackupRow()[colEpg], "nein");
}

TEST_F(PropertiesDialog, ResetBringsBackTheRowAsFilledWhateverTheClipboardDid) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  for (int row = 1; row <= 4; ++row) Channel(grid, row, "K" + std::to_string(row), "ja", "ja");
  DoubleClick(grid, 3);
  Pr_Form->Edit1->setText("Anders");
  ClickMark(Pr_Form->CheckBox1);
  EXPECT_EQ(grid->Cells(colFav, 3), "nein");
  // Rows copied meanwhile are the clipboard's, not the dialog's.
  grid->SetSelection({1, 2});
  Trigger("Copy1");
  ClickOn(Pr_Form->Button3);
  EXPECT_EQ(Text(Pr_Form->Edit1), "K3");
  EXPECT_TRUE(Pr_Form->CheckBox1->isChecked());
  EXPECT_TRUE(Pr_Form->CheckBox2->isChecked());
  EXPECT_EQ(grid->Cells(colFav, 3), "ja");
  EXPECT_EQ(grid->Cells(colEpg, 3), "ja");
  EXPECT_EQ(Pr_Form->windowTitle(), "3:K3");
  EXPECT_TRUE(Pr_Form->isVisible());
}

// The dialog never writes into a row that now holds another channel.
TEST_F(PropertiesDialog, ItClosesAsAfterCancelWhenItsRowsMoveOrItsWindowCloses) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  for (int row = 1; row <= 6; ++row) Channel(grid, row, "K" + std::to_string(row));
  DoubleClick(grid, 4);
  // Rows of the other grid may move.
  FrameForm->RadioClick(nullptr);
  window->R_Programmliste->SetSelection({1, 2});
  Trigger("Delete1");
  EXPECT_TRUE(Pr_Form->isVisible());
  FrameForm->TVClick(nullptr);
  // Rows of its own grid may not: a delete, a paste, a sort or a new list.
  grid->SetSelection({2, 2});
  Trigger("Delete1");
  EXPECT_FALSE(Pr_Form->isVisible());
  EXPECT_EQ(Pr_Form->TargetGrid(), nullptr);
  // Accept then writes nowhere; the boxes change only themselves. No user
  // reaches the hidden dialog: its handlers are run from here.
  const bool fav = Pr_Form->CheckBox1->isChecked();
  Pr_Form->CheckBox1->click();
  EXPECT_EQ(Pr_Form->CheckBox1->isChecked(), !fav);
  Pr_Form->Edit1->setText("Falsch");
  Pr_Form->Button1->click();
  for (int row = 1; row <= 6; ++row) EXPECT_NE(grid->Cells(colName, row), "Falsch") << row;
  EXPECT_EQ(grid->Cells(colFav, 3), "ja");

  DoubleClick(grid, 3);
  grid->RearrangedRows();  // as a sort or a download announces
  EXPECT_FALSE(Pr_Form->isVisible());

  DoubleClick(grid, 3);
  ASSERT_TRUE(Pr_Form->isVisible());
  app_.QueueAnswer(IDNO);  // the list changed: closed without saving
  Trigger("Close1");
  ProcessEvents();
  EXPECT_FALSE(Pr_Form->isVisible());
  EXPECT_EQ(Pr_Form->TargetGrid(), nullptr);
}

TEST_F(PropertiesDialog, ANumberFieldLeftOutOfBoundsIsRestoredAndGetsTheFocusBack) {
  TEditForm* window = NewList();
  Channel(window->Programmliste, 1, "Das Erste");
  DoubleClick(window->Programmliste, 1);
  struct Case {
    QWidget* control;
    const char* typed;
    bool accepted;
    const char* afterwards;  // the field's text once left
    const char* label;       // the caption the refusal begins with
  } cases[] = {
      {Pr_Form->Edit3, "10699", false, "11836", "Frequenz (MHz)"},
      {Pr_Form->Edit3, "10700", true, "10700", ""},
      {Pr_Form->Edit3, "12750", true, "12750", ""},
      {Pr_Form->Edit3, "12751", false, "11836", "Frequenz (MHz)"},
      {Pr_Form->Edit3, "", false, "11836", "Frequenz (MHz)"},
      {Pr_Form->ComboBox3, "999", false, "27500", "Symbolrate"},
      {Pr_Form->ComboBox3, "1000", true, "1000", ""},
      {Pr_Form->ComboBox3, "45000", true, "45000", ""},
      {Pr_Form->ComboBox3, "45001", false, "27500", "Symbolrate"},
      {Pr_Form->Edit7, "0", false, "1001", "Service-ID"},
      {Pr_Form->Edit7, "1", true, "1", ""},
      {Pr_Form->Edit7, "40000", true, "40000", ""},
      {Pr_Form->Edit7, "40001", false, "1001", "Service-ID"},
      {Pr_Form->Edit8, "9", false, "101", "PCR-PID"},
      {Pr_Form->Edit8, "10", true, "10", ""},
      {Pr_Form->Edit8, "20000", false, "101", "PCR-PID"},
      {Pr_Form->Edit9, "", false, "102", "Audio-PID"},
      {Pr_Form->Edit9, "19999", true, "19999", ""},
      {Pr_Form->Edit10, "", true, "", ""},
      {Pr_Form->Edit10, "0", true, "0", ""},
      {Pr_Form->Edit10, "20000", false, "101", "Video-PID"},
      {Pr_Form->Edit11, "", true, "0", ""},
      {Pr_Form->Edit11, "99999", true, "99999", ""},
  };
  for (const Case& c : cases) {
    auto* list = qobject_cast<QComboBox*>(c.control);
    QLineEdit* field = list != nullptr ? list->lineEdit() : static_cast<QLineEdit*>(c.control);
    app_.ClearRecords();
    Focus(c.control);
    field->setText(c.typed);
    Focus(Pr_Form->Edit1);
    QApplication::processEvents();
    const std::string name = c.control->objectName().toStdString() + " " + c.typed;
    EXPECT_EQ(Text(field), c.afterwards) << name;
    if (c.accepted) {
      EXPECT_TRUE(Boxes().empty()) << name;
      EXPECT_EQ(QApplication::focusWidget(), Pr_Form->Edit1) << name;
      continue;
    }
    ASSERT_EQ(Boxes().size(), 1u) << name;
    EXPECT_EQ(Boxes()[0].Text, std::string(c.label) + " ist ung\xFCltig!") << name;
    EXPECT_EQ(Boxes()[0].Caption, "Hinweis") << name;
    EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP) << name;
    EXPECT_EQ(QApplication::focusWidget(), c.control) << name;
  }
}

TEST_F(PropertiesDialog, ANameOfMoreThan32CharactersIsKeptAndGetsTheFocusBack) {
  TEditForm* window = NewList();
  FrameForm->Language = 2;
  DoubleClick(window->Programmliste, 1);
  for (QLineEdit* name : {Pr_Form->Edit1, Pr_Form->Edit12}) {
    QWidget* next = name == Pr_Form->Edit1 ? static_cast<QWidget*>(Pr_Form->ComboBox1)
                                           : static_cast<QWidget*>(Pr_Form->Button1);
    for (int length : {32, 33}) {
      app_.ClearRecords();
      Focus(name);
      name->clear();
      TypeKeys(name, QString(length + 5, 'x'));  // typing stops at 33
      EXPECT_EQ(name->text().size(), 33);
      name->setText(QString(length, 'x'));
      Focus(next);
      QApplication::processEvents();
      EXPECT_EQ(name->text().size(), length);
      if (length == 32) {
        EXPECT_TRUE(Boxes().empty());
        continue;
      }
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].Text, MessageText(2, 8));
      EXPECT_EQ(Boxes()[0].Caption, "Info");
      EXPECT_EQ(Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
      EXPECT_EQ(QApplication::focusWidget(), name);
      name->clear();  // so that leaving it for the next field passes
    }
  }
}

// A name read from a file is longer than the dialog takes; once edited it
// would be refused when left. Cancel and Reset still work, by mouse and by
// key, and leaving for another control still checks.
TEST_F(PropertiesDialog, CancelAndResetWorkWhateverAFieldHolds) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  const std::string longName(40, 'N');
  Channel(grid, 1, longName);
  window->Tag = 0;
  // The user edits the name at its end, leaving 39 letters.
  auto openAndEdit = [&] {
    DoubleClick(grid, 1);
    Focus(Pr_Form->Edit3);
    Pr_Form->Edit3->setText("12000");
    Focus(Pr_Form->Edit1);
    PressKey(Pr_Form->Edit1, Qt::Key_End);
    PressKey(Pr_Form->Edit1, Qt::Key_Backspace);
    ASSERT_EQ(Pr_Form->Edit1->text().size(), 39);
    app_.ClearRecords();
  };
  const struct {
    const char* name;
    QPushButton* button;
    bool byKey;
    bool closes;
  } cases[] = {
      {"Abbrechen clicked", Pr_Form->Button2, false, true},
      {"Abbrechen by key", Pr_Form->Button2, true, true},
      {"Zuruecksetzen clicked", Pr_Form->Button3, false, false},
      {"Zuruecksetzen by key", Pr_Form->Button3, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openAndEdit();
    if (c.byKey) {
      // Shift+Tab goes from the name back to Abbrechen, then Zuruecksetzen.
      PressKey(Pr_Form->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
      if (c.button == Pr_Form->Button3)
        PressKey(Pr_Form->Button2, Qt::Key_Backtab, Qt::ShiftModifier);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), c.button);
      PressKey(c.button, Qt::Key_Space);
    } else {
      ClickOn(c.button);
    }
    QApplication::processEvents();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Pr_Form->isVisible(), !c.closes);
    EXPECT_EQ(grid->Cells(colName, 1), longName);
    EXPECT_EQ(grid->Cells(colFrequency, 1), "11836");
    EXPECT_EQ(window->Tag, 0);
    if (!c.closes) {
      EXPECT_EQ(Text(Pr_Form->Edit1), longName);  // every field as stored
      EXPECT_EQ(Text(Pr_Form->Edit3), "11836");
      // Nothing is left to check on the way on.
      PressKey(c.button, Qt::Key_Tab);
      PressKey(Pr_Form, Qt::Key_Tab);
      QApplication::processEvents();
      EXPECT_TRUE(Boxes().empty());
      ClickOn(Pr_Form->Button2);
    }
  }

  // The way past the buttons to a control that is no way out checks the
  // field that was left.
  openAndEdit();
  for (QWidget* from : {static_cast<QWidget*>(Pr_Form->Edit1),
                        static_cast<QWidget*>(Pr_Form->Button2),
                        static_cast<QWidget*>(Pr_Form->Button3)}) {
    EXPECT_TRUE(Boxes().empty());
    PressKey(from, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, MessageText(1, 8));
  EXPECT_EQ(QApplication::focusWidget(), Pr_Form->Edit1);
  // Accept takes the focus as a field does: the name is checked first.
  app_.ClearRecords();
  ClickOn(Pr_Form->Button1);
  QApplication::processEvents();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, MessageText(1, 8));
}

// Values the file allows but the dialog would refuse as new input.
TEST_F(PropertiesDialog, AStoredValueOutsideTheBoundsPassesUntilTheUserChangesIt) {
  TEditForm* window = NewList();
  TStringGrid* grid = window->Programmliste;
  Channel(grid, 1, std::string(49, 'N'));
  grid->SetCells(colFrequency, 1, "13000");
  grid->SetCells(colServiceId, 1, "50000");
  grid->SetCells(colBouquetName, 1, std::string(40, 'B'));
  window->Tag = 0;
  DoubleClick(grid, 1);
  // Walking through every field untouched refuses nothing.
  QWidget* walk[] = {Pr_Form->Edit1,     Pr_Form->ComboBox1, Pr_Form->Edit3,
                     Pr_Form->ComboBox2, Pr_Form->Edit7,     Pr_Form->Edit8,
                     Pr_Form->Edit11,    Pr_Form->Edit12,    Pr_Form->Button1};
  for (QWidget* control : walk) {
    Focus(control);
    EXPECT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
  }
  EXPECT_TRUE(Boxes().empty());
  // A change of another field is accepted with the stored ones as they are.
  Focus(Pr_Form->Edit3);
  Pr_Form->Edit3->setText("11000");
  Focus(Pr_Form->ComboBox2);
  EXPECT_TRUE(Boxes().empty());
  ClickOn(Pr_Form->Button1);
  EXPECT_FALSE(Pr_Form->isVisible());
  EXPECT_EQ(grid->Cells(colName, 1), std::string(49, 'N'));
  EXPECT_EQ(grid->Cells(colFrequency, 1), "11000");
  EXPECT_EQ(grid->Cells(colServiceId, 1), "50000");
  EXPECT_EQ(grid->Cells(colBouquetName, 1), std::string(40, 'B'));
  EXPECT_EQ(window->Tag, 1);

  // New input keeps the bounds: a changed name, or a number typed anew.
  DoubleClick(grid, 1);
  const struct {
    QLineEdit* field;
    QWidget* next;
    std::string typed;
    std::string afterwards;
    std::string message;
  } refused[] = {
      {Pr_Form->Edit1, Pr_Form->ComboBox1, std::string(48, 'N'), std::string(48, 'N'),
       MessageText(1, 8)},
      {Pr_Form->Edit7, Pr_Form->Edit8, "50001", "50000", "Service-ID " + MessageText(1, 7)},
      {Pr_Form->Edit3, Pr_Form->ComboBox2, "13000", "11000", "Frequenz (MHz) " + MessageText(1, 7)},
  };
  for (const auto& c : refused) {
    const std::string name = c.field->objectName().toStdString();
    app_.ClearRecords();
    Focus(c.field);
    c.field->setText(AnsiToQString(c.typed));
    Focus(c.next);
    ASSERT_EQ(Boxes().size(), 1u) << name;
    EXPECT_EQ(Boxes()[0].Text, c.message) << name;
    EXPECT_EQ(Text(c.field), c.afterwards) << name;
    EXPECT_EQ(QApplication::focusWidget(), c.field) << name;
    // Back to the stored text, the field passes again.
    app_.ClearRecords();
    c.field->setText(
        AnsiToQString(c.field == Pr_Form->Edit1 ? std::string(49, 'N') : c.afterwards));
    Focus(c.next);
    EXPECT_TRUE(Boxes().empty()) << name;
    EXPECT_EQ(QApplication::focusWidget(), c.next) << name;
  }
}

// Delete as X11 delivers it (with the character 0x7F) and letters typed
// into an open list.
TEST_F(PropertiesDialog, DeleteWorksInNumberFieldsAndAnOpenListIgnoresLetters) {
  TEditForm* window = NewList();
  Channel(window->Programmliste, 1, "Das Erste");
  DoubleClick(window->Programmliste, 1);
  for (QWidget* control :
       {static_cast<QWidget*>(Pr_Form->Edit3), static_cast<QWidget*>(Pr_Form->ComboBox3),
        static_cast<QWidget*>(Pr_Form->Edit11)}) {
    auto* list = qobject_cast<QComboBox*>(control);
    QLineEdit* field = list != nullptr ? list->lineEdit() : static_cast<QLineEdit*>(control);
    Focus(control);
    field->setText("12345");
    field->setCursorPosition(0);
    KeyDown(control, Qt::Key_Delete, {}, QStringLiteral("\x7f"));
    KeyUp(control, Qt::Key_Delete, {}, QStringLiteral("\x7f"));
    EXPECT_EQ(Text(field), "2345") << control->objectName().toStdString();
    field->setText("12000");  // within every bound, so the field may be left
  }
  for (QComboBox* list : {Pr_Form->ComboBox1, Pr_Form->ComboBox2, Pr_Form->ComboBox4}) {
    Focus(list);
    const int chosen = list->currentIndex();
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    TypeKeys(list->view(), "tvEa5");
    PressKey(list->view(), Qt::Key_Return);
    EXPECT_EQ(list->currentIndex(), chosen) << list->objectName().toStdString();
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PropertiesDialog, NumberFieldsTakeDigitsListsIgnoreKeysAndEnterMovesOn) {
  TEditForm* window = NewList();
  Channel(window->Programmliste, 1, "Das Erste");
  DoubleClick(window->Programmliste, 1);
  Focus(Pr_Form->Edit7);
  Pr_Form->Edit7->clear();
  TypeKeys(Pr_Form->Edit7, "12a-3 4567");
  EXPECT_EQ(Text(Pr_Form->Edit7), "12345");  // digits only, five at most
  Focus(Pr_Form->ComboBox1);
  TypeKeys(Pr_Form->ComboBox1, "Eu");
  EXPECT_EQ(Pr_Form->ComboBox1->currentIndex(), 0);

  // Enter moves along the tab order and types nothing.
  Focus(Pr_Form->Edit1);
  PressKey(Pr_Form->Edit1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Pr_Form->ComboBox1);
  PressKey(Pr_Form->ComboBox1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Pr_Form->Edit3);
  Focus(Pr_Form->Edit10);
  PressKey(Pr_Form->Edit10, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), Pr_Form->CheckBox1);
  Focus(Pr_Form->Edit12);
  PressKey(Pr_Form->Edit12, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Pr_Form->Button1);
  EXPECT_TRUE(Pr_Form->isVisible());
  EXPECT_EQ(window->Tag, 0);
  // A focused button is pressed by Enter.
  Focus(Pr_Form->Button2);
  PressKey(Pr_Form->Button2, Qt::Key_Return);
  EXPECT_FALSE(Pr_Form->isVisible());
  EXPECT_EQ(window->Tag, 0);

  // Escape cancels, also from a number field.
  DoubleClick(window->Programmliste, 1);
  Focus(Pr_Form->Edit8);
  TypeKeys(Pr_Form->Edit8, "7");
  PressKey(Pr_Form->Edit8, Qt::Key_Escape);
  EXPECT_FALSE(Pr_Form->isVisible());
  EXPECT_EQ(window->Programmliste->Cells(colPcrPid, 1), "101");
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
