// InputHabits: how the dialogs' fields take input, settled once.
//
// - An exit check runs when a field loses the focus to another control of its
//   own window; not when the window itself loses activation, nor when a menu
//   or a drop-down opens. A check that refuses the value gives the focus back
//   with GiveFocusBack; until the field has it again no other exit check runs,
//   so the control the user was heading for is not checked on the way back.
// - A dialog's ways out (Cancel, Reset) take the focus without checking the
//   field it leaves, so a refused value never blocks them. That field's
//   check waits: it runs when the focus goes on from the way out to another
//   control, unless the field is back in focus first or the way out is
//   pressed (the dialog gone, the fields refilled).
// - A number field takes only the digits 0 to 9 and backspace as typed
//   characters; every other character, control characters such as the
//   clipboard shortcuts included, is dropped. Editing keys (arrows, Delete,
//   Home, End, Tab) are never filtered, whatever character the platform puts
//   into their event (X11 gives Delete the character 0x7F).
// - A drop-down list ignores typed characters, closed or open, so typing
//   never changes the choice; the arrow keys and the mouse still do.
// - A focused push or tool button takes Enter as it takes Space, in every
//   window.
// - A field's length limit holds for what the user types or pastes; a text
//   set by code (SetTextFromCode) is kept whole, however long, and may be
//   shortened by hand but not lengthened.
//
// Each habit is an event filter owned by the control; it ends with it.
#pragma once

#include <functional>

class QComboBox;
class QLineEdit;
class QObject;
class QString;
class QWidget;

// Runs check (inside the application's exception display) whenever control
// loses the focus to another control of the same window.
void OnExit(QWidget* control, std::function<void()> check);

// Makes control a way out of its window: a field left for it is not
// checked until the focus moves on from it to a control that is no way out;
// pressing it (a button) drops that check.
void LeaveWithoutExitCheck(QWidget* control);

// Puts the focus back on control after a refused exit check. The focus moves
// once the check's handler has returned; exit checks are held until then.
void GiveFocusBack(QWidget* control);

// Lets only digits and backspace through as typed characters. For an
// editable combo box the filter covers its text field too.
void AcceptDigitsOnly(QWidget* control);

// Drops every typed character, so a drop-down list's choice never follows the
// keyboard's letters.
void IgnoreTypedKeys(QComboBox* list);

// Makes Enter press the focused push or tool button of any window, as Space
// does, for as long as owner lives.
void PressButtonsOnEnter(QObject* owner);

// Lets the user type at most maxLength characters into field; a longer text
// set with SetTextFromCode stays as it is.
void LimitTypedLength(QLineEdit* field, int maxLength);

// Sets a field's text from code, whole, whatever its typing limit.
void SetTextFromCode(QLineEdit* field, const QString& text);
