// The properties dialog's checks: each field's check when it is left, the
// key filters, Enter moving on to the next control and Escape cancelling.
#include "editor/Einprog.h"

#include "editor/MDIFrame.h"
#include "platform/Application.h"
#include "platform/InputHabits.h"
#include "platform/Win1252.h"
#include "programlist/ChannelColumn.h"
#include "programlist/IntegerConversion.h"
#include "programlist/MessageCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace programlist;

namespace {

// Shows a refusal: text with the caption of kind 1 and the stop icon.
void Refuse(const std::string& text) {
  Application->MessageBox(text, MessageCaption(FrameForm->Language, 1), MB_OK | MB_ICONSTOP);
}

}  // namespace

void TPr_Form::BindChecks() {
  OnExit(Edit1, [this] { Edit1Exit(Edit1); });
  OnExit(Edit3, [this] { Edit3Exit(Edit3); });
  OnExit(ComboBox3, [this] { ComboBox3Exit(ComboBox3); });
  OnExit(Edit7, [this] { Edit7Exit(Edit7); });
  OnExit(Edit8, [this] { Edit8Exit(Edit8); });
  OnExit(Edit9, [this] { Edit9Exit(Edit9); });
  OnExit(Edit10, [this] { Edit10Exit(Edit10); });
  OnExit(Edit11, [this] { Edit11Exit(Edit11); });
  OnExit(Edit12, [this] { Edit12Exit(Edit12); });
  for (QWidget* field :
       {static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(Edit3),
        static_cast<QWidget*>(Edit7), static_cast<QWidget*>(Edit8), static_cast<QWidget*>(Edit9),
        static_cast<QWidget*>(Edit10), static_cast<QWidget*>(Edit11)}) {
    AcceptDigitsOnly(field);
  }
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox4}) IgnoreTypedKeys(list);
  // Cancel and Reset always work, whatever a field holds.
  LeaveWithoutExitCheck(Button2);
  LeaveWithoutExitCheck(Button3);
  // Installed after the fields' filters, so the form sees every key first.
  QWidget* controls[] = {Edit1,  ComboBox1, Edit3,   ComboBox2, ComboBox3, ComboBox4,
                         Edit7,  Edit8,     Edit9,   Edit10,    CheckBox1, CheckBox2,
                         Edit11, Edit12,    Button1, Button3,   Button2};
  for (QWidget* control : controls) control->installEventFilter(this);
}

bool TPr_Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* press = static_cast<QKeyEvent*>(event);
  // Escape cancels from every control alike; the number fields and lists
  // would otherwise swallow it as a typed character.
  if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
    Application->HandleEvent([&] { Button2Click(watched); });
    return true;
  }
  // A focused button takes Enter as its press.
  if (press->text().isEmpty() || qobject_cast<QPushButton*>(watched) != nullptr) return false;
  QChar key = press->text().at(0);
  Application->HandleEvent([&] { FormKeyPress(watched, key); });
  return key.isNull();
}

void TPr_Form::FormKeyPress(QObject*, QChar& key) {
  if (key != QChar(13)) return;
  key = QChar();
  focusNextChild();
}

bool TPr_Form::Untouched(const QLineEdit* field, int column) const {
  return QStringToAnsi(field->text()) == backup_[static_cast<size_t>(column)];
}

void TPr_Form::CheckNumber(QWidget* control, QLineEdit* field, int column, const QLabel* label,
                           int min, int max) {
  // A value the file held passes as it was filled in, even outside the
  // dialog's bounds: refusing it would restore it and refuse it again.
  if (Untouched(field, column)) return;
  const int32_t value = LeadingDigitsValue(QStringToAnsi(field->text()));
  if (value >= min && value <= max) return;
  SetTextFromCode(field, AnsiToQString(backup_[static_cast<size_t>(column)]));
  Refuse(QStringToAnsi(label->text()) + " " + MessageText(FrameForm->Language, 7));
  GiveFocusBack(control);
}

void TPr_Form::CheckName(QLineEdit* field, int column) {
  // A longer name read from a file stays acceptable until it is changed.
  if (Untouched(field, column) || QStringToAnsi(field->text()).size() <= 32) return;
  Refuse(MessageText(FrameForm->Language, 8));
  GiveFocusBack(field);
}

void TPr_Form::Edit1Exit(QObject*) {
  CheckName(Edit1, colName);
}

void TPr_Form::Edit3Exit(QObject*) {
  CheckNumber(Edit3, Edit3, colFrequency, Label3, 10700, 12750);
}

void TPr_Form::ComboBox3Exit(QObject*) {
  CheckNumber(ComboBox3, ComboBox3->lineEdit(), colSymbolRate, Label5, 1000, 45000);
}

void TPr_Form::Edit7Exit(QObject*) {
  CheckNumber(Edit7, Edit7, colServiceId, Label7, 1, 40000);
}

void TPr_Form::Edit8Exit(QObject*) {
  CheckNumber(Edit8, Edit8, colPcrPid, Label8, 10, 19999);
}

void TPr_Form::Edit9Exit(QObject*) {
  CheckNumber(Edit9, Edit9, colAudioPid, Label9, 1, 19999);
}

// An empty video PID counts as 0 and stays empty.
void TPr_Form::Edit10Exit(QObject*) {
  CheckNumber(Edit10, Edit10, colVideoPid, Label10, 0, 19999);
}

// An empty bouquet number becomes "0".
void TPr_Form::Edit11Exit(QObject*) {
  if (Edit11->text().isEmpty()) SetTextFromCode(Edit11, "0");
  CheckNumber(Edit11, Edit11, colBouquetNumber, Label11, 0, 99999);
}

void TPr_Form::Edit12Exit(QObject*) {
  CheckName(Edit12, colBouquetName);
}
