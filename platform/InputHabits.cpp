#include "platform/InputHabits.h"

#include "platform/Application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include <optional>

namespace {

// True while a refused field waits for its focus to come back.
bool focusReturning = false;

// Marks a control as a way out of its window (see LeaveWithoutExitCheck).
const char kWayOut[] = "quorvandelWayOut";

bool IsWayOut(const QWidget* widget) {
  return widget != nullptr && widget->property(kWayOut).toBool();
}

// The exit check of a field left for a way out: it runs once the focus goes
// on from the way out to another control, unless the field gets the focus
// back first (it is checked when it is left again).
struct HeldCheck {
  QPointer<QWidget> field;
  std::function<void()> check;
};
std::optional<HeldCheck> heldCheck;

// Whether the focus change leaves control for another control of its window.
bool LeavesForSibling(QWidget* control, const QFocusEvent& event) {
  switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      break;
  }
  QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next == control || control->isAncestorOf(next)) return false;
  return next->window() == control->window();
}

class ExitFilter : public QObject {
 public:
  ExitFilter(QWidget* control, std::function<void()> check)
      : QObject(control), control_(control), check_(std::move(check)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && heldCheck && heldCheck->field == control_) {
      heldCheck.reset();
    } else if (event->type() == QEvent::FocusOut && !focusReturning &&
               LeavesForSibling(control_, *static_cast<QFocusEvent*>(event))) {
      if (IsWayOut(QApplication::focusWidget())) {
        heldCheck = HeldCheck{control_, check_};
      } else {
        Application->HandleEvent(check_);
      }
    }
    return false;
  }

 private:
  QWidget* control_;
  std::function<void()> check_;
};

// Runs the held check when the focus goes on from a way out to a control
// that is none.
class WayOutFilter : public QObject {
 public:
  explicit WayOutFilter(QWidget* control) : QObject(control), control_(control) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusOut || !heldCheck || focusReturning) return false;
    QWidget* next = QApplication::focusWidget();
    if (IsWayOut(next) || !LeavesForSibling(control_, *static_cast<QFocusEvent*>(event)))
      return false;
    const HeldCheck held = *heldCheck;
    heldCheck.reset();
    if (held.field && held.field->window() == control_->window() && held.field != next)
      Application->HandleEvent(held.check);
    return false;
  }

 private:
  QWidget* control_;
};

// What a typed character does to a filtered field.
enum class Typed { Passes, Dropped };

// Keys that move the cursor or delete at it rather than type. X11 puts the
// character 0x7F into Delete's event, which must not make it a typed one.
bool IsEditingKey(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The character a key press types, or 0 when it types none. Ctrl with a
// letter types that letter's control character (Ctrl+V is 22), whatever text
// the platform put into the event.
QChar TypedCharacter(const QKeyEvent& key) {
  if (IsEditingKey(key.key())) return QChar();
  const Qt::KeyboardModifiers mods = key.modifiers();
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key.key() >= Qt::Key_A &&
      key.key() <= Qt::Key_Z) {
    return QChar(key.key() - Qt::Key_A + 1);
  }
  const QString text = key.text();
  return text.isEmpty() ? QChar() : text.at(0);
}

class KeyFilter : public QObject {
 public:
  KeyFilter(QObject* owner, Typed (*rule)(QChar)) : QObject(owner), rule_(rule) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const QChar c = TypedCharacter(*static_cast<QKeyEvent*>(event));
    return !c.isNull() && rule_(c) == Typed::Dropped;
  }

 private:
  Typed (*rule_)(QChar);
};

Typed DigitOrBackspace(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8) ? Typed::Passes
                                                                           : Typed::Dropped;
}

Typed Nothing(QChar) {
  return Typed::Dropped;
}

// An open drop-down still needs Enter, Escape and the other control
// characters to choose or close; only what would search the items goes.
Typed NoSearchCharacter(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7F ? Typed::Passes : Typed::Dropped;
}

// Presses the focused button on Enter, as Space does.
class EnterPressesButtons : public QObject {
 public:
  explicit EnterPressesButtons(QObject* owner) : QObject(owner) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat()) {
      return false;
    }
    // Push buttons and tool buttons (the preview's bar); a check box keeps
    // Enter for its window.
    QAbstractButton* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr) button = qobject_cast<QToolButton*>(watched);
    if (button == nullptr || !button->isEnabled() || !button->hasFocus()) return false;
    Application->HandleEvent([button] { button->click(); });
    return true;
  }
};

void InstallKeyFilter(QWidget* control, Typed (*rule)(QChar)) {
  control->installEventFilter(new KeyFilter(control, rule));
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
    combo->lineEdit()->installEventFilter(new KeyFilter(combo->lineEdit(), rule));
  }
}

// Refuses an edit that leaves the text longer than the limit and longer
// than it was; Qt's own limit would cut a longer text set by code.
class LengthLimit : public QValidator {
 public:
  LengthLimit(QLineEdit* field, int maxLength)
      : QValidator(field), maxLength_(maxLength), before_(field->text()) {
    // Validation sees the edited text before textChanged reports it, so
    // before_ still holds the text as it was.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  }

  State validate(QString& input, int&) const override {
    if (input.size() <= maxLength_) return Acceptable;
    // Qt validates a text set by code too, and would refuse the next edit
    // of the user only while the text before it was taken.
    if (fromCode_ || input.size() <= before_.size()) return Intermediate;
    return Invalid;
  }

  bool fromCode_ = false;  // a text set by code is being taken

 private:
  int maxLength_;
  QString before_;
};

}  // namespace

void OnExit(QWidget* control, std::function<void()> check) {
  control->installEventFilter(new ExitFilter(control, std::move(check)));
}

void LeaveWithoutExitCheck(QWidget* control) {
  control->setProperty(kWayOut, true);
  control->installEventFilter(new WayOutFilter(control));
  // Taking the way out leaves nothing to check: the dialog is gone, or its
  // fields hold their stored values again.
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QObject::connect(button, &QAbstractButton::clicked, button, [] { heldCheck.reset(); });
}

void GiveFocusBack(QWidget* control) {
  focusReturning = true;
  QPointer<QWidget> field(control);
  QTimer::singleShot(0, [field] {
    if (field) field->setFocus(Qt::OtherFocusReason);
    focusReturning = false;
  });
}

void AcceptDigitsOnly(QWidget* control) {
  InstallKeyFilter(control, DigitOrBackspace);
}

void IgnoreTypedKeys(QComboBox* list) {
  InstallKeyFilter(list, Nothing);
  // The open list's view would otherwise jump to the item typed.
  list->view()->installEventFilter(new KeyFilter(list->view(), NoSearchCharacter));
}

void PressButtonsOnEnter(QObject* owner) {
  qApp->installEventFilter(new EnterPressesButtons(owner));
}

void LimitTypedLength(QLineEdit* field, int maxLength) {
  field->setValidator(new LengthLimit(field, maxLength));
}

void SetTextFromCode(QLineEdit* field, const QString& text) {
  auto* limit = dynamic_cast<LengthLimit*>(const_cast<QValidator*>(field->validator()));
  if (limit != nullptr) limit->fromCode_ = true;
  field->setText(text);
  if (limit != nullptr) limit->fromCode_ = false;
}
