// The print options dialog: what it starts with, its list choice, its row
// range fields with their key filter and exit checks, its texts in both
// languages, and closing it.
#include "printing/Druck_dialog.h"

#include "printing/Grid_drucken1.h"
#include "printing/Grid_drucken2.h"
#include "tests/printing/support/PrintingFixture.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using PrintDialogTest = PrintingFixture;

// Opening the dialog copies the shown list's selection into the range fields and names the list
// kind in Label2; the range fields and their label stay disabled until Zeilen is checked.
TEST_F(PrintDialogTest, OpensWithTheSelectionAsRangeAndTheListKind) {
  list_.ShowRadio(true);
  list_.R_Programmliste.SetSelection({5, 12});
  TDruckdialog* dialog = OpenDialog();
  EXPECT_EQ(dialog->Label2->text(), "Radio");
  EXPECT_EQ(dialog->Von_Zeile->text(), "5");
  EXPECT_EQ(dialog->Bis_Zeile->text(), "12");
  for (QWidget* w :
       {static_cast<QWidget*>(dialog->Von_Zeile), static_cast<QWidget*>(dialog->Bis_Zeile),
        static_cast<QWidget*>(dialog->Label1)}) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }
  // Checking Zeilen enables the fields without rewriting their texts.
  ClickMark(dialog->Zeilen);
  EXPECT_TRUE(dialog->Von_Zeile->isEnabled());
  EXPECT_TRUE(dialog->Bis_Zeile->isEnabled());
  EXPECT_TRUE(dialog->Label1->isEnabled());
  EXPECT_EQ(dialog->Von_Zeile->text(), "5");
  ClickMark(dialog->Zeilen);
  EXPECT_FALSE(dialog->Von_Zeile->isEnabled());
  EXPECT_EQ(dialog->Bis_Zeile->text(), "12");  // texts stay

  list_.ShowRadio(false);
  list_.Programmliste.SetSelection({1, 1});
  // Each OpenDialog yields a new dialog, and the global Druckdialog follows it; the TV grid's
  // selection {1, 1} fills both fields.
  TDruckdialog* second = OpenDialog();
  EXPECT_NE(second, dialog);
  EXPECT_EQ(Druckdialog, second);
  EXPECT_EQ(second->Label2->text(), "TV");
  EXPECT_EQ(second->Von_Zeile->text(), "1");
  EXPECT_EQ(second->Bis_Zeile->text(), "1");
}

TEST_F(PrintDialogTest, StartsAsDesignedWithPreviewFocusedAndItsTabOrder) {
  TDruckdialog* dialog = OpenDialog();
  // Modal, with a close box but no minimize or maximize box.
  EXPECT_TRUE(dialog->isModal());
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(dialog->windowIcon().isNull());
  EXPECT_TRUE(dialog->Lange_liste->isChecked());
  for (QCheckBox* box : {dialog->Kurze_liste, dialog->Zeilen, dialog->Gitter_an_aus,
                         dialog->Ueberschrift, dialog->Seiten, dialog->Dateiname}) {
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  }
  // Four digits are enough for the highest accepted row number, 2000.
  EXPECT_EQ(dialog->Von_Zeile->maxLength(), 4);
  EXPECT_EQ(dialog->Bis_Zeile->maxLength(), 4);
  EXPECT_EQ(QFont(dialog->Label2->font()).pointSize(), 14);
  EXPECT_TRUE(dialog->Label2->font().bold());

  dialog->activateWindow();
  // Focus is checked only once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  EXPECT_EQ(QApplication::focusWidget(), dialog->Preview);
  ClickMark(dialog->Zeilen);  // the range fields take part in the chain once enabled
  QStringList chain;
  QWidget* w = dialog->Preview;
  // Walks the focus chain from Preview, skipping disabled widgets and those without tab focus,
  // until it returns to Preview; the cap of 20 stops the walk if it never does.
  do {
    chain << w->objectName();
    w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()) w = w->nextInFocusChain();
  } while (w != dialog->Preview && chain.size() < 20);
  // Cancel comes between the range fields and the option boxes.
  EXPECT_EQ(chain, (QStringList{"Preview", "Kurze_liste", "Lange_liste", "Zeilen", "Von_Zeile",
                                "Bis_Zeile", "Cancel", "Gitter_an_aus", "Ueberschrift", "Seiten",
                                "Dateiname", "Print"}));
}

TEST_F(PrintDialogTest, ListChoicesExcludeEachOtherAndWithNeitherNothingRuns) {
  TDruckdialog* dialog = OpenDialog();
  ClickMark(dialog->Kurze_liste);
  EXPECT_TRUE(dialog->Kurze_liste->isChecked());
  EXPECT_FALSE(dialog->Lange_liste->isChecked());
  ClickMark(dialog->Lange_liste);
  EXPECT_TRUE(dialog->Lange_liste->isChecked());
  EXPECT_FALSE(dialog->Kurze_liste->isChecked());
  ClickMark(dialog->Lange_liste);  // unchecking checks nothing else
  EXPECT_FALSE(dialog->Lange_liste->isChecked());
  EXPECT_FALSE(dialog->Kurze_liste->isChecked());

  // With neither list chosen, Preview and Print build no report, open no preview, write no PDF,
  // show no message and leave the dialog open.
  ClickOn(dialog->Preview);
  ClickOn(dialog->Print);
  EXPECT_EQ(Griddrucken1, nullptr);
  EXPECT_EQ(Griddrucken2, nullptr);
  EXPECT_EQ(OpenPreview(), nullptr);
  EXPECT_FALSE(QFile::exists(pdf_));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PrintDialogTest, RangeFieldsTakeDigitsAndBackspaceOnly) {
  TDruckdialog* dialog = OpenDialog();
  // Zeilen is checked first, because the fields are disabled otherwise.
  ClickMark(dialog->Zeilen);
  QLineEdit* field = dialog->Von_Zeile;
  ClickOn(field);
  field->clear();
  // Letters, minus, space and point are dropped, and only the digits arrive.
  TypeKeys(field, "1a- 2.");
  EXPECT_EQ(field->text(), "12");
  QApplication::clipboard()->setText("99");
  // Pasting with Ctrl+V is refused too, so the text stays 12.
  PressKey(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "12");
  PressKey(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), "1");
  TypeKeys(field, "2345");
  EXPECT_EQ(field->text(), "1234");  // a fifth digit does not fit

  // Delete as X11 delivers it, with the character 0x7F in the event.
  field->setCursorPosition(0);
  KeyDown(field, Qt::Key_Delete, {}, QStringLiteral("\x7f"));
  KeyUp(field, Qt::Key_Delete, {}, QStringLiteral("\x7f"));
  // From 1234 with the cursor at 0, Delete removes the 1.
  EXPECT_EQ(field->text(), "234");

  ClickOn(dialog->Bis_Zeile);
  TypeKeys(dialog->Bis_Zeile, "x7");
  // The field already holds the opening selection's row, so only the typed end is checked.
  EXPECT_TRUE(dialog->Bis_Zeile->text().endsWith("7"));
  EXPECT_FALSE(dialog->Bis_Zeile->text().contains('x'));
}

TEST_F(PrintDialogTest, RangeFieldsAreCheckedWhenTheFocusLeavesThem) {
  TDruckdialog* dialog = OpenDialog();
  ClickMark(dialog->Zeilen);
  // The window is activated so that focus changes take effect.
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

  // Leaves field with its text for another control; gives its text after
  // the check and whether it took the focus back.
  auto leave = [&](QLineEdit* field, const QString& text) {
    // Focus goes into the field first, so that moving it to Gitter_an_aus afterwards counts as
    // leaving the field and runs its check.
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    field->setText(text);
    dialog->Gitter_an_aus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    return std::make_pair(field->text(), QApplication::focusWidget() == field);
  };
  struct Case {
    const char* first;  // Von_Zeile before Bis_Zeile is left ("" for none)
    QLineEdit* TDruckdialog::*field;
    const char* typed;
    bool kept;
  };
  // Von_Zeile takes 1 to 2000 and refuses empty text. Bis_Zeile takes values from Von_Zeile's
  // value up to 2000, and at least 1. So with Von_Zeile empty, 1 passes but 0 fails, and with 8 in
  // Von_Zeile, 7 fails.
  const Case cases[] = {
      {nullptr, &TDruckdialog::Von_Zeile, "0", false},
      {nullptr, &TDruckdialog::Von_Zeile, "2001", false},
      {nullptr, &TDruckdialog::Von_Zeile, "", false},
      {nullptr, &TDruckdialog::Von_Zeile, "1", true},
      {nullptr, &TDruckdialog::Von_Zeile, "2000", true},
      {"8", &TDruckdialog::Bis_Zeile, "7", false},
      {"8", &TDruckdialog::Bis_Zeile, "8", true},
      {"8", &TDruckdialog::Bis_Zeile, "2001", false},
      {"", &TDruckdialog::Bis_Zeile, "1", true},
      {"", &TDruckdialog::Bis_Zeile, "2000", true},
      {"", &TDruckdialog::Bis_Zeile, "0", false},
  };
  for (const Case& c : cases) {
    QLineEdit* field = dialog->*c.field;
    SCOPED_TRACE(field->objectName().toStdString() + " " + c.typed);
    // Von_Zeile is set by its text alone, as the lower bound for the Bis_Zeile cases.
    if (c.first != nullptr) dialog->Von_Zeile->setText(c.first);
    const auto [text, refocused] = leave(field, c.typed);
    // A refused text is cleared and the field takes the focus back; an accepted one stays and the
    // focus moves on.
    EXPECT_EQ(text, c.kept ? QString(c.typed) : QString());
    EXPECT_EQ(refocused, !c.kept);
  }
  EXPECT_TRUE(Boxes().empty());  // refusals say nothing
}

TEST_F(PrintDialogTest, ReadsRangeNumbersFromTheirLeadingDigits) {
  // Leading spaces are skipped, then an optional sign and the digits up to the first other
  // character are read. "1 2" gives 1, "- 4" gives 0 because no digit follows the sign, and a
  // value too large stops at 1000000000.
  const std::pair<const char*, int> cases[] = {
      {"12", 12},
      {"  12", 12},
      {"+7", 7},
      {"-3", -3},
      {"12ab", 12},
      {"", 0},
      {"ab", 0},
      {"- 4", 0},
      {"0012", 12},
      {"1 2", 1},
      {"99999999999999", 1000000000},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadRowNumber(text), value) << text;
}

TEST_F(PrintDialogTest, TextsFollowTheLanguageEachTimeItIsShown) {
  struct Row {
    const char* name;
    const char* german;
    const char* english;
  };
  const Row rows[] = {
      {"GroupBox1", "Liste", "List"},
      {"Lange_liste", "Komplette Liste", "Complete list"},
      {"Kurze_liste", "Kurze Liste", "Short list"},
      {"Zeilen", "Zeilen von:", "Lines from"},
      {"Label1", "bis", "to"},
      {"GroupBox2", "Optionen", "Options"},
      {"Gitter_an_aus", "Gitter an/aus", "Grid on/off"},
      {"Ueberschrift", "Überschrift an/aus", "Header on/off"},
      {"Seiten", "Seiten Nummer", "Page number"},
      {"Dateiname", "Dateiname", "File name"},
      {"Preview", "Vorschau", "Preview"},
      {"Print", "Drucken", "Print"},
      {"Cancel", "Abbrechen", "Cancel"},
  };
  auto textOf = [](TDruckdialog* dialog, const char* name) {
    // Group boxes give their title, buttons their text, and anything else is read as a label.
    if (auto* box = dialog->findChild<QGroupBox*>(name)) return box->title();
    if (auto* button = dialog->findChild<QAbstractButton*>(name)) return button->text();
    return dialog->findChild<QLabel*>(name)->text();
  };
  // Language 2 gives English texts, and they are set each time the dialog is shown.
  list_.Language = 2;
  TDruckdialog* dialog = OpenDialog();
  EXPECT_EQ(dialog->windowTitle(), "Printing options");
  for (const Row& row : rows) EXPECT_EQ(textOf(dialog, row.name), row.english) << row.name;

  dialog->hide();
  list_.Language = 1;
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), "Druck Einstellungen");
  for (const Row& row : rows) {
    EXPECT_EQ(textOf(dialog, row.name), QString::fromUtf8(row.german)) << row.name;
  }

  dialog->hide();
  list_.Language = 3;  // neither: the texts stay
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), "Druck Einstellungen");

  // After an English show, with texts no routine writes: a routine of either
  // language would replace them.
  dialog->hide();
  // The next show with Language 3 must leave both the hand-set texts and the earlier English ones
  // as they are.
  list_.Language = 2;
  dialog->show();
  dialog->hide();
  list_.Language = 3;
  dialog->setWindowTitle("Titel von Hand");
  dialog->Preview->setText("Von Hand");
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), "Titel von Hand");
  EXPECT_EQ(dialog->Preview->text(), "Von Hand");
  for (const Row& row : rows) {
    if (std::string(row.name) != "Preview") {
      EXPECT_EQ(textOf(dialog, row.name), row.english) << row.name;
    }
  }
}

TEST_F(PrintDialogTest, CancelAndTheCloseBoxCloseTheDialog) {
  TDruckdialog* dialog = OpenDialog();
  // Cancel hides the dialog, and the close box, through close(), does the same.
  ClickOn(dialog->Cancel);
  EXPECT_FALSE(dialog->isVisible());
  dialog = OpenDialog();
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
