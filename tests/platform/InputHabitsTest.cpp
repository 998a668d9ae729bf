#include "platform/EventBinding.h"
#include "platform/InputHabits.h"

#include "platform/Application.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A dialog with two checked fields, a number field, an editable and a fixed
// list and a check box, shown and active.
class InputHabitsTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&dialog_);
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(second_),
                       static_cast<QWidget*>(digits_), static_cast<QWidget*>(rate_),
                       static_cast<QWidget*>(list_), static_cast<QWidget*>(box_)}) {
      layout->addWidget(w);
    }
    rate_->setEditable(true);
    rate_->addItems({"27500", "22000"});
    list_->addItems({"horizontal", "vertikal"});
    dialog_.show();
    dialog_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
  }

  // Moves the focus as a Tab press or a click on another control does.
  static void MoveFocus(QWidget* to) {
    to->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  TestApplication app_;
  QDialog dialog_;
  QLineEdit* first_ = new QLineEdit(&dialog_);
  QLineEdit* second_ = new QLineEdit(&dialog_);
  QLineEdit* digits_ = new QLineEdit(&dialog_);
  QComboBox* rate_ = new QComboBox(&dialog_);
  QComboBox* list_ = new QComboBox(&dialog_);
  QCheckBox* box_ = new QCheckBox(&dialog_);
};

TEST_F(InputHabitsTest, ExitCheckRunsOnlyWhenTheFocusGoesToAnotherControlOfTheWindow) {
  int checks = 0;
  OnExit(first_, [&] { ++checks; });
  MoveFocus(first_);
  MoveFocus(second_);
  EXPECT_EQ(checks, 1);

  // Leaving the window, or opening a menu, is no exit.
  MoveFocus(first_);
  QDialog other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(checks, 1);
  other.hide();
  dialog_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
  EXPECT_EQ(QApplication::focusWidget(), first_);
  EXPECT_EQ(checks, 1);
  QMenu menu;
  menu.addAction("Eins");
  menu.popup(first_->mapToGlobal(first_->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&menu] { return QApplication::activePopupWidget() == &menu; }));
  PressKey(&menu, Qt::Key_Escape);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(checks, 1);
}

TEST_F(InputHabitsTest, RefusedFieldGetsTheFocusBackWithoutCheckingTheFieldOnTheWay) {
  std::vector<std::string> order;
  OnExit(first_, [&] {
    order.push_back("first");
    if (first_->text() != "ok") {
      Application->MessageBox("refused", "Hinweis", MB_ICONSTOP);
      GiveFocusBack(first_);
    }
  });
  OnExit(second_, [&] { order.push_back("second"); });
  MoveFocus(first_);
  first_->setText("bad");
  MoveFocus(second_);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), first_);
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  ASSERT_EQ(app_.Shown().size(), 1u);

  first_->setText("ok");
  MoveFocus(second_);
  MoveFocus(first_);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "second"}));
}

TEST_F(InputHabitsTest, AnExceptionInACheckIsShownAndTheFieldStaysUsable) {
  OnExit(first_, [] { throw std::runtime_error("kaputt"); });
  MoveFocus(first_);
  MoveFocus(second_);
  ASSERT_EQ(app_.Shown().size(), 1u);
  EXPECT_EQ(app_.Shown()[0].Kind, TShownKind::Exception);
  EXPECT_EQ(QApplication::focusWidget(), second_);
}

TEST_F(InputHabitsTest, NumberFieldsTakeDigitsAndBackspaceOnly) {
  AcceptDigitsOnly(digits_);
  AcceptDigitsOnly(rate_);
  for (QWidget* field : {static_cast<QWidget*>(digits_), static_cast<QWidget*>(rate_)}) {
    auto* edit = field == digits_ ? digits_ : rate_->lineEdit();
    edit->clear();
    MoveFocus(field);
    TypeKeys(field, "1a2 -3.x");
    EXPECT_EQ(edit->text(), "123");
    PressKey(field, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12");
    // Keys that type no character keep working.
    PressKey(field, Qt::Key_Home);
    PressKey(field, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "2");
    // The clipboard shortcuts are characters here, and dropped.
    QApplication::clipboard()->setText("99");
    PressKey(field, Qt::Key_V, Qt::ControlModifier);
    PressKey(field, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "2");
  }
}

// Key events as X11 delivers them: Delete carries the character 0x7F, the
// arrows, Home and End none. Test tools synthesise Delete without text.
TEST_F(InputHabitsTest, EditingKeysAreNeverFilteredWhateverCharacterTheirEventCarries) {
  AcceptDigitsOnly(digits_);
  AcceptDigitsOnly(rate_);
  const struct {
    Qt::Key key;
    const char* text;  // what the event carries
    int cursorBefore;
    const char* after;
    int cursorAfter;
  } cases[] = {
      {Qt::Key_Delete, "\x7f", 1, "134", 1}, {Qt::Key_Delete, "", 0, "234", 0},
      {Qt::Key_Left, "", 2, "1234", 1},      {Qt::Key_Right, "", 2, "1234", 3},
      {Qt::Key_Home, "", 3, "1234", 0},      {Qt::Key_End, "", 1, "1234", 4},
  };
  for (QWidget* field : {static_cast<QWidget*>(digits_), static_cast<QWidget*>(rate_)}) {
    auto* edit = field == digits_ ? digits_ : rate_->lineEdit();
    MoveFocus(field);
    for (const auto& c : cases) {
      const std::string name = field->objectName().toStdString() + " key " + std::to_string(c.key) +
                               " text " + std::to_string(c.text[0]);
      edit->setText("1234");
      edit->setCursorPosition(c.cursorBefore);
      KeyDown(field, c.key, {}, QString::fromLatin1(c.text));
      KeyUp(field, c.key, {}, QString::fromLatin1(c.text));
      EXPECT_EQ(edit->text(), c.after) << name;
      EXPECT_EQ(edit->cursorPosition(), c.cursorAfter) << name;
    }
  }
}

TEST_F(InputHabitsTest, AnOpenDropDownListIgnoresTypedKeysButTakesEnterAndEscape) {
  IgnoreTypedKeys(list_);
  list_->addItem("waagerecht");
  MoveFocus(list_);
  list_->setCurrentIndex(0);
  QAbstractItemView* view = list_->view();
  // Letters that begin other items; Enter then takes the item still marked.
  list_->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  TypeKeys(view, "vw");
  EXPECT_EQ(view->currentIndex().row(), 0);
  PressKey(view, Qt::Key_Return);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(list_->currentIndex(), 0);
  // The arrows still move the mark, and Enter takes it.
  list_->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  PressKey(view, Qt::Key_Down);
  PressKey(view, Qt::Key_Enter);
  EXPECT_EQ(list_->currentIndex(), 1);
  // Escape closes it without a change.
  list_->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  PressKey(view, Qt::Key_Down);
  PressKey(view, Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(list_->currentIndex(), 1);
}

TEST_F(InputHabitsTest, EnterPressesTheFocusedButtonAsSpaceDoes) {
  QObject owner;
  PressButtonsOnEnter(&owner);
  auto* plain = new QPushButton("plain", &dialog_);
  plain->setAutoDefault(false);  // Qt itself would give such a button nothing on Enter
  auto* dialogDefault = new QPushButton("default", &dialog_);
  dialog_.layout()->addWidget(plain);
  dialog_.layout()->addWidget(dialogDefault);
  int plainClicks = 0;
  int defaultClicks = 0;
  QObject::connect(plain, &QPushButton::clicked, [&] { ++plainClicks; });
  QObject::connect(dialogDefault, &QPushButton::clicked, [&] { ++defaultClicks; });
  MoveFocus(plain);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) PressKey(plain, key);
  EXPECT_EQ(plainClicks, 3);
  MoveFocus(dialogDefault);
  PressKey(dialogDefault, Qt::Key_Return);  // once, not also as the dialog's default
  EXPECT_EQ(defaultClicks, 1);
  EXPECT_EQ(plainClicks, 3);
  // A tool button, as on the preview's bar, likewise.
  auto* tool = new QToolButton(&dialog_);
  tool->setFocusPolicy(Qt::StrongFocus);
  dialog_.layout()->addWidget(tool);
  int toolClicks = 0;
  QObject::connect(tool, &QToolButton::clicked, [&] { ++toolClicks; });
  MoveFocus(tool);
  PressKey(tool, Qt::Key_Return);
  EXPECT_EQ(toolClicks, 1);
  // A button disabled while it has the focus, and a check box, take nothing
  // from Enter.
  MoveFocus(plain);
  plain->setEnabled(false);
  PressKey(&dialog_, Qt::Key_Return);
  EXPECT_EQ(plainClicks, 3);
  MoveFocus(box_);
  PressKey(box_, Qt::Key_Return);
  EXPECT_FALSE(box_->isChecked());
}

TEST_F(InputHabitsTest, DropDownListsIgnoreTypedKeysButFollowTheArrows) {
  IgnoreTypedKeys(list_);
  MoveFocus(list_);
  list_->setCurrentIndex(0);
  TypeKeys(list_, "v");
  EXPECT_EQ(list_->currentIndex(), 0);
  PressKey(list_, Qt::Key_Down);
  EXPECT_EQ(list_->currentIndex(), 1);
}

TEST_F(InputHabitsTest, ALengthLimitHoldsForTypingButKeepsALongerTextSetByCode) {
  LimitTypedLength(first_, 5);
  LimitTypedLength(rate_->lineEdit(), 3);
  MoveFocus(first_);
  TypeKeys(first_, "abcdefg");
  EXPECT_EQ(first_->text(), "abcde");
  QApplication::clipboard()->setText("xy");
  PressKey(first_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first_->text(), "abcde");

  // A longer text from code stays whole; it can shrink but not grow.
  SetTextFromCode(first_, "Das Erste HD");
  EXPECT_EQ(first_->text(), "Das Erste HD");
  PressKey(first_, Qt::Key_End);
  TypeKeys(first_, "X");
  EXPECT_EQ(first_->text(), "Das Erste HD");
  PressKey(first_, Qt::Key_Backspace);
  EXPECT_EQ(first_->text(), "Das Erste H");

  rate_->setCompleter(nullptr);  // typed digits stay as typed
  MoveFocus(rate_);
  rate_->lineEdit()->clear();
  TypeKeys(rate_, "27500");
  EXPECT_EQ(rate_->lineEdit()->text(), "275");
}

// A receiver with a handler of the forms' shape.
class Form : public QObject {
 public:
  void Click(QObject* sender) { senders.push_back(sender); }
  std::vector<QObject*> senders;
};

TEST_F(InputHabitsTest, BoundHandlersGetTheirSenderAndRunInsideTheExceptionDisplay) {
  Form form;
  QPushButton button;
  Bind(&button, &QPushButton::clicked, &form, &Form::Click);
  button.click();
  ASSERT_EQ(form.senders.size(), 1u);
  EXPECT_EQ(form.senders[0], &button);

  QPushButton failing;
  Bind(&failing, &QPushButton::clicked, &form, [] { throw std::runtime_error("weg"); });
  failing.click();
  ASSERT_EQ(app_.Shown().size(), 1u);
  EXPECT_EQ(app_.Shown()[0].Text, "weg");
}

TEST_F(InputHabitsTest, CheckBoxStateSetFromCodeRunsItsClickHandlerWhenItChanges) {
  Form form;
  BindClick(box_, &form, &Form::Click);
  box_->setChecked(true);  // from code
  box_->setChecked(true);  // no change, no click
  ClickMark(box_);         // by the user
  EXPECT_FALSE(box_->isChecked());
  EXPECT_EQ(form.senders.size(), 2u);

  // A plain button's OnClick is its click.
  QPushButton button;
  BindClick(&button, &form, &Form::Click);
  button.click();
  EXPECT_EQ(form.senders.size(), 3u);
}

}  // namespace
